/*
 * Screen control for the skew sketch. PlotTheData2 clears the picture, keeps the trimmed text and
 * checks it through SkewSketch::IsSkewAngleError. It then hands the stored angle to
 * SkewSketch::Draw, with the picture's whole twip extent as the box. The accessors report what the
 * last call kept.
 */
#include "plots/input/UCBridgeRiverAnglePlot.h"

#include <cmath>

#include "platform/Surface.h"
#include "plots/input/SkewSketch.h"
#include "runtime/Notifier.h"
#include "runtime/Text.h"

UCBridgeRiverAnglePlot::UCBridgeRiverAnglePlot(QWidget* parent) : PlotControl(parent) {}

// On failure degrees_ and radians_ keep their earlier values; only a passing check replaces them.
bool UCBridgeRiverAnglePlot::bIsAngleError(std::string& sErrMsg) {
  double degrees = 0, radians = 0;
  if (SkewSketch::IsSkewAngleError(angleText_, degrees, radians, sErrMsg)) return true;
  degrees_ = degrees;
  radians_ = radians;
  return false;
}

void UCBridgeRiverAnglePlot::PlotTheData2(const std::string& sAngleDegrees) {
  Surface& s = ScreenTarget();
  s.Cls();
  angleText_ = rt::Trim(sAngleDegrees);
  std::string message;
  if (bIsAngleError(message)) {
    rt::ShowMessage(message, "");
    return;
  }
  // Twips are set before the extent is read. fabs guards against a negative scale, and the box's
  // left and top stay 0.
  s.setScaleMode(Surface::kTwips);
  SkewSketch::Box box;
  box.right = std::fabs(s.ScaleWidth());
  box.bottom = std::fabs(s.ScaleHeight());
  SkewSketch::Draw(s, box, angleText_, degrees_, radians_, false);
}
