/*
 * Carries out the Surface drawing calls with a QPainter: twip coordinates are multiplied by the
 * device-per-twip factors, colours arrive as 0xBBGGRR longs, and pen and brush follow DrawStyle,
 * DrawWidth, FillStyle and FillColor. Fonts and their metrics come from a cache built on the
 * measuring device, so text is measured and drawn in the same font. Each drawing call returns at
 * once when Painter gives null, and calls Drawn once it has drawn.
 */
#include "platform/PainterSurface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

// Red sits in the low byte: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor ColorFromBGR(long bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

long BGRFromColor(const QColor& c) {
  return static_cast<long>(c.red()) | (static_cast<long>(c.green()) << 8) | (static_cast<long>(c.blue()) << 16);
}

namespace {
constexpr double kPi = 3.14159265358979;

// Any value not listed, solid included, draws a solid line.
Qt::PenStyle PenStyleOf(int drawStyle) {
  switch (drawStyle) {
    case Surface::kDash: return Qt::DashLine;
    case Surface::kDot: return Qt::DotLine;
    case Surface::kDashDot: return Qt::DashDotLine;
    case Surface::kDashDotDot: return Qt::DashDotDotLine;
    case Surface::kInvisible: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

// Any other fill style, transparent included, gives no brush, so only the outline is drawn.
Qt::BrushStyle BrushStyleOf(int fillStyle) {
  switch (fillStyle) {
    case Surface::kFillSolid: return Qt::SolidPattern;
    case Surface::kFillHorizontalLine: return Qt::HorPattern;
    case Surface::kFillVerticalLine: return Qt::VerPattern;
    // Upward diagonal: lines rising to the right ("///"); downward: "\\\".
    case Surface::kFillUpwardDiagonal: return Qt::BDiagPattern;
    case Surface::kFillDownwardDiagonal: return Qt::FDiagPattern;
    case Surface::kFillCross: return Qt::CrossPattern;
    case Surface::kFillDiagonalCross: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}
}  // namespace

// The cache stands only while name, size, boldness, device and both DPI values all match; any
// change rebuilds font and metrics and forgets the last width, which was measured in the old font.
const PainterSurface::FontCache& PainterSurface::Font() const {
  const QPaintDevice& device = MetricsDevice();
  FontCache& c = font_;
  if (c.font && c.name == FontName() && c.size == FontSize() && c.bold == FontBold() && c.device == &device &&
      c.dpiX == device.logicalDpiX() && c.dpiY == device.logicalDpiY())
    return c;
  QFont f(QString::fromStdString(FontName()));
  f.setPointSizeF(FontSize());
  f.setBold(FontBold());
  f.setStyleStrategy(QFont::PreferOutline);
  c.name = FontName();
  c.size = FontSize();
  c.bold = FontBold();
  c.device = &device;
  c.dpiX = device.logicalDpiX();
  c.dpiY = device.logicalDpiY();
  c.metrics.emplace(f, &device);
  c.font = std::move(f);
  c.lastText.clear();
  c.lastWidth = -1;
  return c;
}

QFont PainterSurface::CurrentFont() const { return *Font().font; }

// Flat caps and mitre joins keep line ends and box corners at the given points instead of
// extending them by half the pen width.
void PainterSurface::SetPen(QPainter& p, long color) const {
  QPen pen(ColorFromBGR(color));
  pen.setWidthF(PenWidth());
  pen.setStyle(PenStyleOf(DrawStyle()));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p.setPen(pen);
}

// A solid colour fill uses the drawing colour itself; otherwise FillColor in the FillStyle
// pattern, whose hatching alone is scaled by HatchScale.
void PainterSurface::SetBrush(QPainter& p, bool solidColorFill, long color) const {
  if (solidColorFill) {
    p.setBrush(QBrush(ColorFromBGR(color)));
    return;
  }
  QBrush brush(ColorFromBGR(FillColor()), BrushStyleOf(FillStyle()));
  const double s = HatchScale();
  if (s != 1.0 && brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
    brush.setTransform(QTransform::fromScale(s, s));
  p.setBrush(brush);
}

void PainterSurface::DrawTextAt(double x, double y, const std::string& line) {
  QPainter* p = Painter();
  if (!p) return;
  const FontCache& f = Font();
  p->setFont(*f.font);
  p->setPen(ColorFromBGR(ForeColor()));
  // The y given is the top of the line while drawText takes the baseline, so the font's ascent is
  // added.
  p->drawText(QPointF(x * DevicePerTwipX(), y * DevicePerTwipY() + f.metrics->ascent()), QString::fromStdString(line));
  Drawn();
}

void PainterSurface::DrawLine(double x1, double y1, double x2, double y2, long color) {
  QPainter* p = Painter();
  if (!p) return;
  SetPen(*p, color);
  p->drawLine(QPointF(x1 * DevicePerTwipX(), y1 * DevicePerTwipY()), QPointF(x2 * DevicePerTwipX(), y2 * DevicePerTwipY()));
  Drawn();
}

void PainterSurface::DrawBox(double x1, double y1, double x2, double y2, long color, bool solidColorFill) {
  QPainter* p = Painter();
  if (!p) return;
  SetPen(*p, color);
  SetBrush(*p, solidColorFill, color);
  // Normalising makes corners given in any order draw the same box.
  const QRectF r = QRectF(QPointF(x1 * DevicePerTwipX(), y1 * DevicePerTwipY()),
                          QPointF(x2 * DevicePerTwipX(), y2 * DevicePerTwipY()))
                       .normalized();
  p->drawRect(r);
  // The fill is cleared so nothing drawn afterwards inherits it.
  p->setBrush(Qt::NoBrush);
  Drawn();
}

void PainterSurface::DrawCircle(double x, double y, double radius, long color, bool full, double start, double end,
                                bool pieStart, bool pieEnd) {
  QPainter* p = Painter();
  if (!p) return;
  SetPen(*p, color);
  const double rx = radius * DevicePerTwipX();
  const double ry = radius * DevicePerTwipX();  // the radius is measured along x
  const QPointF c(x * DevicePerTwipX(), y * DevicePerTwipY());
  const QRectF r(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
  if (full) {
    SetBrush(*p, false, color);
    p->drawEllipse(r);
  } else {
    // Angles are radians counter-clockwise; a span of zero or less wraps by a full turn, so start
    // 5.5 and end 0.5 give a span of about 1.28 through zero. Qt counts sixteenths of a degree:
    // π/2 becomes 1440.
    double span = end - start;
    if (span <= 0) span += 2 * kPi;
    const int a16 = static_cast<int>(std::lround(start * 180.0 / kPi * 16.0));
    const int s16 = static_cast<int>(std::lround(span * 180.0 / kPi * 16.0));
    // Only with both ends joined to the centre is the shape filled as a pie; with one, the arc is
    // drawn unfilled plus that single radius.
    if (pieStart && pieEnd) {
      SetBrush(*p, false, color);
      p->drawPie(r, a16, s16);
    } else {
      p->setBrush(Qt::NoBrush);
      p->drawArc(r, a16, s16);
      // Screen y grows downwards, so a counter-clockwise angle a points to (cos a, -sin a).
      if (pieStart) p->drawLine(c, c + QPointF(rx * std::cos(start), -ry * std::sin(start)));
      if (pieEnd) p->drawLine(c, c + QPointF(rx * std::cos(end), -ry * std::sin(end)));
    }
  }
  p->setBrush(Qt::NoBrush);
  Drawn();
}

// Placing a text and then moving past it measures it twice; the second time reuses the cached
// width. The width is kept in device units and converted on return: 75 pixels at 1/15 device unit
// per twip is 1125 twips.
double PainterSurface::MeasureWidth(const std::string& line) const {
  const FontCache& f = Font();
  if (f.lastWidth < 0 || f.lastText != line) {
    font_.lastWidth = f.metrics->horizontalAdvance(QString::fromStdString(line));
    font_.lastText = line;
  }
  return f.lastWidth / DevicePerTwipX();
}

double PainterSurface::LineHeight() const { return Font().metrics->lineSpacing() / DevicePerTwipY(); }
