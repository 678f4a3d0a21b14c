#pragma once
// The drawing shared by the screen and paper surfaces: Surface calls carried out
// with a QPainter on a paint device whose unit is a fixed number of device
// units per twip (1 on paper at 1440 dpi, 1/15 on a 96-dpi screen).
#include <QFont>
#include <QFontMetricsF>
#include <optional>
#include <string>

#include "platform/Surface.h"

class QPainter;
class QPaintDevice;

class PainterSurface : public Surface {
 protected:
  PainterSurface(std::string fontName, double fontSize) : Surface(std::move(fontName), fontSize) {}

  // The painter to draw with, or null when the drawing goes nowhere (a
  // dropped print job).
  virtual QPainter* Painter() = 0;
  // The device text is measured on (valid before any drawing).
  virtual const QPaintDevice& MetricsDevice() const = 0;
  virtual double DevicePerTwipX() const = 0;
  virtual double DevicePerTwipY() const = 0;
  // The pen width in device units for the current DrawWidth.
  virtual double PenWidth() const = 0;
  // Scale of hatch patterns, so that they look alike on screen and paper.
  virtual double HatchScale() const = 0;
  // Called after each drawing call (the picture box repaints).
  virtual void Drawn() {}

  QFont CurrentFont() const;

  void DrawTextAt(double x, double y, const std::string& line) override;
  void DrawLine(double x1, double y1, double x2, double y2, long color) override;
  void DrawBox(double x1, double y1, double x2, double y2, long color, bool solidColorFill) override;
  void DrawCircle(double x, double y, double radius, long color, bool full, double start, double end,
                  bool pieStart, bool pieEnd) override;
  double MeasureWidth(const std::string& line) const override;
  double LineHeight() const override;

 private:
  // The font in force and its metrics on the measuring device, made again only
  // when the font or the device changes: a long report measures and prints
  // tens of thousands of texts in one font. The last width measured is kept
  // too, as a text is measured to place it and again to move past it.
  struct FontCache {
    std::string name;
    double size = 0;
    bool bold = false;
    const QPaintDevice* device = nullptr;
    int dpiX = 0, dpiY = 0;
    std::optional<QFont> font;
    std::optional<QFontMetricsF> metrics;
    std::string lastText;
    double lastWidth = -1;  // device units
  };
  const FontCache& Font() const;
  mutable FontCache font_;

  void SetPen(QPainter& p, long color) const;
  void SetBrush(QPainter& p, bool solidColorFill, long color) const;
};

// A 0xBBGGRR colour as a QColor (and back).
class QColor;
QColor ColorFromBGR(long bgr);
long BGRFromColor(const QColor& c);
