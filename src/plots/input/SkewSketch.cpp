/*
 * Checks a typed skew angle and draws the skew sketch on any Surface. The `paper` flag picks line
 * widths, styles and colours for print or for screen. IsSkewAngleError turns trimmed text into
 * degrees and radians, or into a message. Draw takes only values that passed that check.
 * PrintSkewSketch sets a plain pen, trims, checks and draws, in that order; UCBridgeRiverAnglePlot
 * runs the same check and Draw for the screen. Every position comes from the box's centre and
 * size, in the surface's y-down units.
 */
#include "plots/input/SkewSketch.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/cBridgePlotPoints.h"
#include "platform/Surface.h"
#include "plots/PlotFrame.h"
#include "runtime/Angles.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"
#include "runtime/Text.h"

namespace SkewSketch {

namespace {
// On the arc, a quarter turn is the upward river direction; the arc spans from there to the normal
// by the angle's size.
constexpr double kHalfPi = 1.570796326794895;
}

// The tests run in order: empty, then not a number, then out of range. The range is strict, so
// "90" and "-90" fail and "89.9" passes. `degrees` and `radians` are written only on success.
bool IsSkewAngleError(const std::string& text, double& degrees, double& radians, std::string& sErrMsg) {
  if (text.empty()) {
    sErrMsg = "Please enter a value for the Bridge Skew Angle.";
    return true;
  }
  const auto value = rt::ParseNumber(text);
  if (!value) {
    sErrMsg = "Value for the Bridge Skew angle cannot be evaluated as a number. Please re-enter.";
    return true;
  }
  // The negated form also rejects any value that compares false both ways.
  if (!(*value > -90 && *value < 90)) {
    sErrMsg = "The Bridge Skew Angle must be between -90 and 90 degrees.";
    return true;
  }
  degrees = *value;
  radians = rt::DegToRad(degrees);
  return false;
}

void Draw(Surface& s, const Box& box, const std::string& text, double degrees, double radians, bool paper) {
  const double xc = (box.left + box.right) / 2;
  const double yc = (box.top + box.bottom) / 2;
  const double wb = box.right - box.left;
  const double hb = box.bottom - box.top;
  // Only the size of the angle drives the trigonometry; the sign is handled by `positive`, which
  // mirrors the endpoints.
  const double a = std::fabs(radians);
  const double sn = std::sin(a), cs = std::cos(a);

  // "RIVER" and the arrow down the middle.
  const std::string river = "RIVER";
  if (!paper) s.setForeColor(PlotColor::kBlue);
  s.setCurrentX(xc - s.TextWidth(river) / 2);
  // On paper the label sits half a text height lower than on screen.
  s.setCurrentY(box.top + (paper ? 1.5 : 1.0) * s.TextHeight(river));
  s.Print(river, true);
  // The arrow shaft starts 100 units below where the label's print left the cursor. The normal and
  // the arc are also sized from this point.
  const double ya = s.CurrentY() + 100;
  s.setDrawStyle(Surface::kSolid);
  s.setDrawWidth(paper ? 4 : 2);
  const double tip = box.bottom - 200;
  s.Line(xc, ya, xc, tip);
  // The arrowhead is two strokes, each 200 across and 200 back from the tip.
  s.Line(xc, tip, xc - 200, box.bottom - 400);
  s.Line(xc, tip, xc + 200, box.bottom - 400);
  // Only paper repeats "RIVER" just below the arrow tip.
  if (paper) {
    s.setCurrentX(xc - s.TextWidth(river) / 2);
    s.setCurrentY(tip + s.TextHeight(river) / 2);
    s.Print(river, true);
  }
  s.setForeColor(PlotColor::kBlack);

  // Half the length of the bridge centre line: it stays inside the box.
  double lb = (wb / 2) / cs;
  // The half length is limited by the half width and, unless the skew is zero, by the half height.
  // Example: wb 4000, hb 3000 at 30°: 2000/0.866 = 2309 and 1500/0.5 = 3000; the smaller, less
  // 100, gives 2209.
  if (sn > 0) lb = std::min(lb, (hb / 2) / sn);
  lb -= 100;
  // A zero angle draws as positive.
  const bool positive = degrees >= 0;

  // A box too small for the sketch leaves out what would have no length.
  if (lb > 0) {
    s.setDrawWidth(paper ? 3 : 1);
    s.setDrawStyle(paper ? Surface::kSolid : Surface::kDashDot);
    // With y downwards, a positive angle runs the centre line from lower right to upper left; a
    // negative one mirrors it about the vertical.
    if (positive)
      s.Line(xc + lb * cs, yc + lb * sn, xc - lb * cs, yc - lb * sn);
    else
      s.Line(xc + lb * cs, yc - lb * sn, xc - lb * cs, yc + lb * sn);
  }

  // The normal has length f, from the centre up to the arrow's start. Its direction (sn, -cs) is
  // perpendicular to the bridge line's (cs, sn).
  const double f = yc - ya;
  s.setDrawWidth(1);
  s.setDrawStyle(paper ? Surface::kSolid : Surface::kDot);
  s.Line(xc, yc, positive ? xc + f * sn : xc - f * sn, yc - f * cs);

  // The arc lies 100 inside the normal's end. It is skipped for a zero angle or when the box
  // leaves no radius.
  const double r = f - 100;
  if (degrees != 0 && r > 0) {
    if (positive)
      s.Circle(xc, yc, r, PlotColor::kRed, kHalfPi - radians, kHalfPi);
    else
      s.Circle(xc, yc, r, PlotColor::kRed, kHalfPi, kHalfPi + a);
    s.setForeColor(PlotColor::kBlack);
    // The text is centred at the arc's mid angle. Example: at 30° it sits r·sin 15° to the side
    // and r·cos 15° above the centre.
    const double along = r * std::sin(a / 2);
    s.setCurrentX((positive ? xc + along : xc - along) - s.TextWidth(text) / 2);
    s.setCurrentY(yc - r * std::cos(a / 2));
    s.Print(text, true);
  }

  s.setDrawStyle(Surface::kSolid);
  s.setDrawWidth(1);
  if (lb > 0) {
    // A fresh outline is computed for each side, first false, then true. Each uses half of lb for
    // both lengths and a width of 400.
    for (bool leftSide : {false, true}) {
      cBridgePlotPoints outline;
      outline.setthetarad(radians);
      outline.setXStart(xc);
      outline.setYStart(yc);
      outline.setL1(lb / 2);
      outline.setL2(lb / 2);
      outline.setBWidth(400);
      outline.setAbutRiverAlign(true);
      outline.setLeftSide(leftSide);
      outline.Compute();
      // The outline's y runs upwards.
      for (long i = 1; i <= outline.NumOfLines(); ++i)
        s.Line(outline.LineX1(i), 2 * yc - outline.LineY1(i), outline.LineX2(i), 2 * yc - outline.LineY2(i),
               PlotColor::kBlack);
    }
  }
}

// Pen settings come before the check, so an invalid angle still leaves the printer with a solid
// width-1 pen.
void PrintSkewSketch(Surface& printer, const Box& box, const std::string& sAngleDegrees) {
  printer.setDrawWidth(1);
  printer.setDrawStyle(Surface::kSolid);
  const std::string text = rt::Trim(sAngleDegrees);
  double degrees = 0, radians = 0;
  std::string message;
  if (IsSkewAngleError(text, degrees, radians, message)) {
    rt::ShowMessage(message, "");
    return;
  }
  Draw(printer, box, text, degrees, radians, true);
}

}  // namespace SkewSketch
