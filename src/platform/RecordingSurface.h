#pragma once
// A surface for tests: fixed text metrics and a log of every drawing call with
// the pen, fill, font and colour in force, so a test can check exact positions.
//
// Metrics: TextWidth = 100 twips per character at 10 points, scaled by the font
// size (at 11 points a character is 110 twips); TextHeight = 240 twips per line
// at 10 points, scaled the same way. Bold does not change them.
#include <string>
#include <vector>

#include "platform/Surface.h"

class RecordingSurface : public Surface {
 public:
  struct Call {
    std::string op;  // "Text", "Line", "Box", "BoxFilled", "Circle", "Arc", "Cls", "NewPage", "EndDoc", "Abandon"
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Text: x1,y1 its top-left; Circle/Arc: centre, x2 radius
    double start = 0, end = 0;              // Arc angles as given (sign kept)
    std::string text;
    long color = 0;  // the colour the line or text is drawn in
    int drawWidth = 1, drawStyle = 0, fillStyle = 1;
    long fillColor = 0;
    std::string fontName;
    double fontSize = 0;
    bool fontBold = false;
    int page = 1;  // paper: 1 for the first page
  };

  // paper: behave as paper (orientation, pages); the default is a screen picture.
  explicit RecordingSurface(double scaleWidth = 12000, double scaleHeight = 9000, bool paper = false);

  double ScaleWidth() const override;
  double ScaleHeight() const override;
  void setScaleSize(double width, double height);

  bool IsPaper() const override { return paper_; }
  int Orientation() const override { return orientation_; }
  // On paper, landscape swaps the scale size (set in portrait).
  void setOrientation(int orientation) override;
  void NewPage() override;
  void EndDoc() override;
  void Abandon() override;

  std::vector<Call> calls;
  // Only the calls of one kind ("Text", "Line", ...).
  std::vector<Call> CallsOf(const std::string& op) const;
  // The texts printed, in order.
  std::vector<std::string> Texts() const;
  int Page() const { return page_; }
  int EndDocs() const { return endDocs_; }

 protected:
  void DrawTextAt(double x, double y, const std::string& line) override;
  void DrawLine(double x1, double y1, double x2, double y2, long color) override;
  void DrawBox(double x1, double y1, double x2, double y2, long color, bool solidColorFill) override;
  void DrawCircle(double x, double y, double radius, long color, bool full, double start, double end,
                  bool pieStart, bool pieEnd) override;
  void ClearDrawing() override;
  double MeasureWidth(const std::string& line) const override;
  double LineHeight() const override;

 private:
  Call Make(const std::string& op, long color) const;
  double width_, height_;
  bool paper_;
  int orientation_ = kPortrait;
  int page_ = 1;
  int endDocs_ = 0;
};
