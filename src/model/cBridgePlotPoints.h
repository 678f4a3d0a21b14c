#pragma once
// The plan outline of the roadway embankment and abutment on one side of the
// river, as three lines, for the bridge skew sketch: the river runs along the
// vertical axis and the bridge centre line crosses it at the skew angle.
// x to the right, y upwards, in the caller's plot units.
#include "runtime/List1.h"

class cBridgePlotPoints {
 public:
  // 0 before the first Compute, 3 after.
  long NumOfLines() const { return lines_.Count(); }
  double LineX1(long i) const { return lines_[i].x1; }
  double LineY1(long i) const { return lines_[i].y1; }
  double LineX2(long i) const { return lines_[i].x2; }
  double LineY2(long i) const { return lines_[i].y2; }

  double XStart() const { return xStart_; }
  void setXStart(double v) { xStart_ = v; }
  double YStart() const { return yStart_; }
  void setYStart(double v) { yStart_ = v; }
  double thetarad() const { return theta_; }
  void setthetarad(double v) { theta_ = v; }
  double BWidth() const { return bWidth_; }
  void setBWidth(double v) { bWidth_ = v; }
  double L1() const { return l1_; }
  void setL1(double v) { l1_ = v; }
  double L2() const { return l2_; }
  void setL2(double v) { l2_ = v; }
  bool AbutRiverAlign() const { return abutRiverAlign_; }
  void setAbutRiverAlign(bool v) { abutRiverAlign_ = v; }
  bool LeftSide() const { return leftSide_; }
  void setLeftSide(bool v) { leftSide_ = v; }

  // Rebuilds the four outline points and the three lines from the inputs.
  void Compute();

 private:
  struct Point {
    double x = 0, y = 0;
  };
  struct Line {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
  void BuildLines();

  double xStart_ = 0, yStart_ = 0, theta_ = 0, bWidth_ = 0, l1_ = 0, l2_ = 0;
  bool abutRiverAlign_ = false, leftSide_ = false;
  rt::List1<Point> points_;
  rt::List1<Line> lines_;
};
