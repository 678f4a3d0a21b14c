/*
 * Implements the test surface: every drawing primitive becomes a Call pushed onto the public calls
 * log, stamped by Make with the pen, fill, font and page in force at that moment. Text metrics
 * come from a character count rather than a real font. NewPage, EndDoc and Abandon are logged too
 * and move the page counter and print position, so a test can check both what was drawn and where
 * the next output lands. CallsOf and Texts filter the finished log.
 */
#include "platform/RecordingSurface.h"

#include <utility>

namespace {
// Characters of a UTF-8 text (continuation bytes are not counted).
double CharCount(const std::string& s) {
  // Counts every byte that is not a 10xxxxxx continuation byte, so each UTF-8 sequence counts
  // once: "é" (two bytes) counts 1.
  double n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

// Paper starts at 10 points and a screen at 8.25, so a character measures 100 twips on paper but
// 82.5 on a screen until the font size is set.
RecordingSurface::RecordingSurface(double scaleWidth, double scaleHeight, bool paper)
    : Surface(paper ? "Arial" : "MS Sans Serif", paper ? 10 : 8.25),
      width_(scaleWidth),
      height_(scaleHeight),
      paper_(paper) {}

// Width and height are kept in portrait; on paper landscape swaps them, so 12000 x 9000 reads as
// ScaleWidth 9000, ScaleHeight 12000.
double RecordingSurface::ScaleWidth() const {
  return paper_ && orientation_ == kLandscape ? height_ : width_;
}
double RecordingSurface::ScaleHeight() const {
  return paper_ && orientation_ == kLandscape ? width_ : height_;
}
void RecordingSurface::setScaleSize(double width, double height) {
  width_ = width;
  height_ = height;
}

void RecordingSurface::setOrientation(int orientation) {
  // Any other value is ignored and the orientation stays as it was.
  if (orientation == kPortrait || orientation == kLandscape) orientation_ = orientation;
}

// Copies the state by value, so later setter calls never alter entries already logged.
RecordingSurface::Call RecordingSurface::Make(const std::string& op, long color) const {
  Call c;
  c.op = op;
  c.color = color;
  c.drawWidth = DrawWidth();
  c.drawStyle = DrawStyle();
  c.fillStyle = FillStyle();
  c.fillColor = FillColor();
  c.fontName = FontName();
  c.fontSize = FontSize();
  c.fontBold = FontBold();
  c.page = page_;
  return c;
}

void RecordingSurface::NewPage() {
  // The entry carries the page being ended; the counter advances only afterwards.
  calls.push_back(Make("NewPage", ForeColor()));
  ++page_;
  setCurrentX(0);
  setCurrentY(0);
}

void RecordingSurface::EndDoc() {
  calls.push_back(Make("EndDoc", ForeColor()));
  // Only EndDoc is counted; both EndDoc and Abandon put the next document back on page 1 at 0, 0.
  ++endDocs_;
  page_ = 1;
  setCurrentX(0);
  setCurrentY(0);
}

void RecordingSurface::Abandon() {
  calls.push_back(Make("Abandon", ForeColor()));
  page_ = 1;
  setCurrentX(0);
  setCurrentY(0);
}

std::vector<RecordingSurface::Call> RecordingSurface::CallsOf(const std::string& op) const {
  std::vector<Call> out;
  for (const auto& c : calls)
    if (c.op == op) out.push_back(c);
  return out;
}

std::vector<std::string> RecordingSurface::Texts() const {
  std::vector<std::string> out;
  for (const auto& c : calls)
    if (c.op == "Text") out.push_back(c.text);
  return out;
}

void RecordingSurface::DrawTextAt(double x, double y, const std::string& line) {
  Call c = Make("Text", ForeColor());
  c.x1 = x;
  c.y1 = y;
  c.text = line;
  calls.push_back(std::move(c));
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2, long color) {
  Call c = Make("Line", color);
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  calls.push_back(std::move(c));
}

void RecordingSurface::DrawBox(double x1, double y1, double x2, double y2, long color, bool solidColorFill) {
  Call c = Make(solidColorFill ? "BoxFilled" : "Box", color);
  c.x1 = x1;
  c.y1 = y1;
  c.x2 = x2;
  c.y2 = y2;
  calls.push_back(std::move(c));
}

void RecordingSurface::DrawCircle(double x, double y, double radius, long color, bool full, double start, double end,
                                  bool pieStart, bool pieEnd) {
  Call c = Make(full ? "Circle" : "Arc", color);
  c.x1 = x;
  c.y1 = y;
  c.x2 = radius;
  // Folds each pie flag back into the sign, so the log holds the angle as the caller passed it: a
  // pie end at 1.5 is recorded as -1.5.
  c.start = pieStart ? -start : start;
  c.end = pieEnd ? -end : end;
  calls.push_back(std::move(c));
}

void RecordingSurface::ClearDrawing() { calls.push_back(Make("Cls", ForeColor())); }

double RecordingSurface::MeasureWidth(const std::string& line) const {
  // At 11 points "abc" measures 100 * 3 * 11 / 10 = 330 twips.
  return 100.0 * CharCount(line) * FontSize() / 10.0;
}

// At 12 points one line is 240 * 12 / 10 = 288 twips.
double RecordingSurface::LineHeight() const { return 240.0 * FontSize() / 10.0; }
