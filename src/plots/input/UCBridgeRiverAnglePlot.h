#pragma once
// The bridge skew sketch on screen (see SkewSketch): the whole picture is its box.
#include <string>

#include "plots/PlotControl.h"

class UCBridgeRiverAnglePlot : public PlotControl {
  Q_OBJECT
 public:
  explicit UCBridgeRiverAnglePlot(QWidget* parent = nullptr);

  // Clears the picture, keeps the trimmed angle text, checks it (an invalid
  // angle shows its message and leaves the picture empty) and draws.
  void PlotTheData2(const std::string& sAngleDegrees);

  // True with the message when the kept text is not a valid angle; otherwise
  // stores the angle in degrees and radians.
  bool bIsAngleError(std::string& sErrMsg);

  const std::string& AngleText() const { return angleText_; }
  double AngleDegrees() const { return degrees_; }
  double AngleRadians() const { return radians_; }

 private:
  std::string angleText_;
  double degrees_ = 0, radians_ = 0;
};
