/*
 * Implements the shared drawing front end: each public call validates its arguments, calls
 * BeforeOutput so a printer can begin its document, passes colours masked to 24 bits to the
 * subclass's Draw hooks, then moves the print position. Print, TextWidth and TextHeight all split
 * text with the same Lines helper and measure through the subclass's MeasureWidth and LineHeight.
 * Setters reject out-of-range values with failure 380, and font setters call FontChanged.
 */
#include "platform/Surface.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/RuntimeFailure.h"

namespace {

[[noreturn]] void InvalidValue() { throw rt::RuntimeFailure(380, "Invalid property value"); }

// The lines of a text: CRLF, LF and CR each end a line.
std::vector<std::string> Lines(const std::string& text) {
  // Starts with one empty line so "" gives one line; a trailing break adds an empty one: "a\r\n"
  // gives {"a", ""}.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // A CR followed by LF is one break; "\n\r" counts as two.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

}  // namespace

Surface::Surface(std::string fontName, double fontSize) : fontName_(std::move(fontName)), fontSize_(fontSize) {}

void Surface::setScaleMode(int mode) {
  if (mode != kTwips) InvalidValue();
}

void Surface::Print(const std::string& text, bool endLine) {
  // Called even for a bare Print(), so a line end alone starts a printer document.
  BeforeOutput();
  const auto lines = Lines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    // Empty lines draw nothing yet still move the position. With 100-twip characters and 240-twip
    // lines, Print("ab\ncd", false) at (0, 0) draws "ab", moves to (0, 240), draws "cd" and leaves
    // CurrentX at 200.
    if (!lines[i].empty()) DrawTextAt(currentX_, currentY_, lines[i]);
    const bool last = i + 1 == lines.size();
    if (last && !endLine) {
      currentX_ += MeasureWidth(lines[i]);
    } else {
      currentX_ = 0;
      currentY_ += LineHeight();
    }
  }
}

double Surface::TextWidth(const std::string& text) const {
  double w = 0;
  for (const auto& line : Lines(text)) w = std::max(w, MeasureWidth(line));
  return w;
}

double Surface::TextHeight(const std::string& text) const {
  return LineHeight() * static_cast<double>(Lines(text).size());
}

void Surface::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }

void Surface::Line(double x1, double y1, double x2, double y2, long color) {
  BeforeOutput();
  // The high byte is stripped, so 0x01FF0000 draws as 0xFF0000.
  DrawLine(x1, y1, x2, y2, color & 0xFFFFFF);
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, foreColor_); }

void Surface::Box(double x1, double y1, double x2, double y2, long color) {
  BeforeOutput();
  DrawBox(x1, y1, x2, y2, color & 0xFFFFFF, false);
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::BoxFilled(double x1, double y1, double x2, double y2, long color) {
  BeforeOutput();
  DrawBox(x1, y1, x2, y2, color & 0xFFFFFF, true);
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::Circle(double x, double y, double radius) { Circle(x, y, radius, foreColor_); }

void Surface::Circle(double x, double y, double radius, long color) {
  BeforeOutput();
  // A negative radius draws as its magnitude.
  DrawCircle(x, y, std::fabs(radius), color & 0xFFFFFF, true, 0, 0, false, false);
  currentX_ = x;
  currentY_ = y;
}

void Surface::Circle(double x, double y, double radius, long color, double start, double end) {
  const double kTwoPi = 2 * 3.14159265358979;
  // Angles beyond 2π (with a small tolerance) raise failure 5 before BeforeOutput, so a rejected
  // arc never starts a document.
  if (std::fabs(start) > kTwoPi + 1e-9 || std::fabs(end) > kTwoPi + 1e-9) throw rt::RuntimeFailure(5, rt::FailureDescription(5));
  BeforeOutput();
  // The sign becomes the pie flag: start -0.5 draws from 0.5 radians with the radius drawn at that
  // end.
  DrawCircle(x, y, std::fabs(radius), color & 0xFFFFFF, false, std::fabs(start), std::fabs(end), start < 0, end < 0);
  currentX_ = x;
  currentY_ = y;
}

void Surface::setDrawWidth(int width) {
  if (width < 1 || width > 32767) InvalidValue();
  drawWidth_ = width;
}

void Surface::setDrawStyle(int style) {
  if (style < 0 || style > 6) InvalidValue();
  drawStyle_ = style;
}

void Surface::setFillStyle(int style) {
  if (style < 0 || style > 7) InvalidValue();
  fillStyle_ = style;
}

void Surface::setFontName(const std::string& name) {
  fontName_ = name;
  FontChanged();
}

void Surface::setFontSize(double points) {
  // Written as !(points > 0) so NaN is rejected along with zero and negatives.
  if (!(points > 0) || points > 2048) InvalidValue();
  fontSize_ = points;
  FontChanged();
}

void Surface::setFontBold(bool bold) {
  fontBold_ = bold;
  FontChanged();
}

void Surface::Cls() {
  // Does not call BeforeOutput, so Cls alone never starts a printer document.
  ClearDrawing();
  currentX_ = 0;
  currentY_ = 0;
}
