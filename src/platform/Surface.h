#pragma once
// One drawing interface for the screen (PictureBox), paper (PrinterSurface)
// and tests (RecordingSurface). Every plot and report draws through it, so one
// routine serves screen and paper.
//
// Coordinates are twips with the origin at the top-left corner of the drawing
// area (of the printable area on paper) and y growing downwards.
//
// The print position (CurrentX, CurrentY) is the top-left corner of the next
// text:
//   - Print(text, true) draws the text there, then sets CurrentX to 0 and moves
//     CurrentY down by one TextHeight of the current font (a line end);
//   - Print(text, false) draws the text and advances CurrentX by its TextWidth,
//     CurrentY unchanged (the text stays on the line);
//   - Print() alone is a bare line end; a text holding line breaks prints
//     each of its lines in turn with a line end between them;
//   - Line and Box leave the position at their second point; Circle at its centre;
//   - Cls clears the drawing and sets the position to 0, 0.
//
// Colours are 0xBBGGRR values (black 0, red 0xFF, blue 0xFF0000, white 0xFFFFFF).
// Lines and texts without a colour of their own take ForeColor. DrawWidth is in
// pixels on the screen and in 1/300 inch on paper.
#include <exception>
#include <string>

class Surface {
 public:
  enum DrawStyles { kSolid = 0, kDash = 1, kDot = 2, kDashDot = 3, kDashDotDot = 4, kInvisible = 5, kInsideSolid = 6 };
  enum FillStyles {
    kFillSolid = 0,
    kFillTransparent = 1,
    kFillHorizontalLine = 2,
    kFillVerticalLine = 3,
    kFillUpwardDiagonal = 4,
    kFillDownwardDiagonal = 5,
    kFillCross = 6,
    kFillDiagonalCross = 7
  };
  enum Orientations { kPortrait = 1, kLandscape = 2 };
  enum ScaleModes { kTwips = 1 };

  virtual ~Surface() = default;

  // Size of the drawing area in twips (on paper: the printable area of the
  // current orientation, known before the document starts).
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;
  // Only twips (1) exist; setting another mode raises Invalid property value (380).
  int ScaleMode() const { return kTwips; }
  void setScaleMode(int mode);

  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void setCurrentX(double x) { currentX_ = x; }
  void setCurrentY(double y) { currentY_ = y; }

  void Print(const std::string& text = "", bool endLine = true);
  // Width of the text in the current font; the widest line for several lines.
  double TextWidth(const std::string& text) const;
  // Height of one line of the current font times the number of lines of the
  // text ("" and a one-line text are one line).
  double TextHeight(const std::string& text = "") const;

  // Line from (x1, y1) to (x2, y2) in ForeColor, or in a colour of its own.
  void Line(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2, long color);
  // Rectangle with corners (x1, y1) and (x2, y2): outline in ForeColor (or the
  // colour given), inside filled as FillStyle and FillColor say.
  void Box(double x1, double y1, double x2, double y2);
  void Box(double x1, double y1, double x2, double y2, long color);
  // Rectangle filled solid with the colour given (outline the same colour).
  void BoxFilled(double x1, double y1, double x2, double y2, long color);
  // Circle of the radius (twips along x) centred at (x, y), outline in
  // ForeColor or the colour given, inside as FillStyle says.
  void Circle(double x, double y, double radius);
  void Circle(double x, double y, double radius, long color);
  // Arc from angle `start` to angle `end`, radians counter-clockwise from
  // 3 o'clock. A negative angle also draws the radius to that end (its
  // magnitude is the angle), which makes a pie slice.
  void Circle(double x, double y, double radius, long color, double start, double end);

  int DrawWidth() const { return drawWidth_; }
  void setDrawWidth(int width);  // 1..32767, else Invalid property value (380)
  int DrawStyle() const { return drawStyle_; }
  void setDrawStyle(int style);  // 0..6
  int FillStyle() const { return fillStyle_; }
  void setFillStyle(int style);  // 0..7; 1 transparent at creation
  long FillColor() const { return fillColor_; }
  void setFillColor(long color) { fillColor_ = color & 0xFFFFFF; }
  long ForeColor() const { return foreColor_; }
  void setForeColor(long color) { foreColor_ = color & 0xFFFFFF; }

  std::string FontName() const { return fontName_; }
  void setFontName(const std::string& name);
  double FontSize() const { return fontSize_; }
  void setFontSize(double points);  // > 0, else Invalid property value (380)
  bool FontBold() const { return fontBold_; }
  void setFontBold(bool bold);

  // Clears the drawing (a printer ignores it) and sets the position to 0, 0.
  virtual void Cls();

  // Paper only; on a screen surface they do nothing (Orientation reads portrait).
  virtual bool IsPaper() const { return false; }
  virtual int Orientation() const { return kPortrait; }
  virtual void setOrientation(int /*orientation*/) {}
  virtual void NewPage() {}
  virtual void EndDoc() {}
  virtual void Abandon() {}

 protected:
  Surface(std::string fontName, double fontSize);

  // What each surface draws; every position is in twips. Called with the
  // state (pen, fill, font, colours) already set on the surface.
  virtual void DrawTextAt(double x, double y, const std::string& line) = 0;
  virtual void DrawLine(double x1, double y1, double x2, double y2, long color) = 0;
  // solidColorFill: "BoxFilled"; otherwise fill by FillStyle/FillColor.
  virtual void DrawBox(double x1, double y1, double x2, double y2, long color, bool solidColorFill) = 0;
  // full: a whole circle (start/end ignored); else an arc from start to end
  // (radians, magnitudes) with the radii drawn where pieStart/pieEnd.
  virtual void DrawCircle(double x, double y, double radius, long color, bool full, double start, double end,
                          bool pieStart, bool pieEnd) = 0;
  virtual void ClearDrawing() = 0;
  // Width of one line of text and height of one line, in twips, in the current font.
  virtual double MeasureWidth(const std::string& line) const = 0;
  virtual double LineHeight() const = 0;
  // A font property changed.
  virtual void FontChanged() {}
  // A drawing call is about to be made (the printer starts its document here).
  virtual void BeforeOutput() {}

 private:
  double currentX_ = 0, currentY_ = 0;
  int drawWidth_ = 1;
  int drawStyle_ = kSolid;
  int fillStyle_ = kFillTransparent;
  long fillColor_ = 0;
  long foreColor_ = 0;
  std::string fontName_;
  double fontSize_;
  bool fontBold_ = false;
};

// Abandons the surface's document when the scope is left by a failure, so a
// print that fails half-way is never left open (and a partial PDF is deleted):
//
//   { AbandonOnFailure guard(Printer()); DrawThePage(Printer()); }   // ends with EndDoc
class AbandonOnFailure {
 public:
  explicit AbandonOnFailure(Surface& surface) : surface_(surface), failures_(std::uncaught_exceptions()) {}
  ~AbandonOnFailure() {
    if (std::uncaught_exceptions() > failures_) {
      try {
        surface_.Abandon();
      } catch (...) {
      }
    }
  }
  AbandonOnFailure(const AbandonOnFailure&) = delete;
  AbandonOnFailure& operator=(const AbandonOnFailure&) = delete;

 private:
  Surface& surface_;
  int failures_;
};
