#pragma once
// Twips (1/1440 inch) are the program's unit for every size and place on the
// screen. They are converted through the screen's logical DPI, so a 96-dpi
// screen has 15 twips per pixel.
class QWidget;

namespace Twips {

double PerPixelX();  // 1440 / logical DPI of the primary screen (15 when there is none)
double PerPixelY();

int ToPixelsX(double twips);  // rounded to the nearest pixel
int ToPixelsY(double twips);
double FromPixelsX(double pixels);
double FromPixelsY(double pixels);

// A widget's place and size inside its parent, in twips.
double Left(const QWidget* w);
double Top(const QWidget* w);
double Width(const QWidget* w);
double Height(const QWidget* w);
void Move(QWidget* w, double left, double top);
void Resize(QWidget* w, double width, double height);
void SetGeometry(QWidget* w, double left, double top, double width, double height);

}  // namespace Twips
