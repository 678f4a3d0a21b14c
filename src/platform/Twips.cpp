/*
 * Converts between twips and pixels through the primary screen's logical DPI, read again at each
 * conversion, and applies the conversions to a widget's position and size inside its parent.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace Twips {
namespace {
double Dpi(bool x) {
  // Without a GUI application, without a primary screen, or with a DPI that is not positive, 96 is
  // used, which gives 15 twips per pixel.
  QScreen* s = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
  if (!s) return 96.0;
  const double dpi = x ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
  return dpi > 0 ? dpi : 96.0;
}
}  // namespace

double PerPixelX() { return 1440.0 / Dpi(true); }
double PerPixelY() { return 1440.0 / Dpi(false); }
// Rounds to the nearest pixel: at 144 dpi (10 twips per pixel), 1505 twips become 151 pixels.
int ToPixelsX(double twips) { return static_cast<int>(std::lround(twips / PerPixelX())); }
int ToPixelsY(double twips) { return static_cast<int>(std::lround(twips / PerPixelY())); }
double FromPixelsX(double pixels) { return pixels * PerPixelX(); }
double FromPixelsY(double pixels) { return pixels * PerPixelY(); }

double Left(const QWidget* w) { return FromPixelsX(w->x()); }
double Top(const QWidget* w) { return FromPixelsY(w->y()); }
double Width(const QWidget* w) { return FromPixelsX(w->width()); }
double Height(const QWidget* w) { return FromPixelsY(w->height()); }
void Move(QWidget* w, double left, double top) { w->move(ToPixelsX(left), ToPixelsY(top)); }
void Resize(QWidget* w, double width, double height) {
  // Negative sizes become 0 pixels.
  w->resize(std::max(0, ToPixelsX(width)), std::max(0, ToPixelsY(height)));
}
void SetGeometry(QWidget* w, double left, double top, double width, double height) {
  w->setGeometry(ToPixelsX(left), ToPixelsY(top), std::max(0, ToPixelsX(width)), std::max(0, ToPixelsY(height)));
}

}  // namespace Twips
