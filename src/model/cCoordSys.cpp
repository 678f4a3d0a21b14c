/*
 * Rotate puts the origin at (x1,y1) and keeps the line's unit direction; forward gives distance
 * along and left of the line, back undoes it. For the line (0,0)-(0,2), the point (-1,0) gives XN
 * 0, YN 1.
 */
#include "model/cCoordSys.h"

#include <cmath>

#include "runtime/RuntimeFailure.h"

void cCoordSys::Rotate() {
  x0_ = x1_;
  y0_ = y1_;
  const double dx = x2_ - x1_;
  const double dy = y2_ - y1_;
  length_ = std::sqrt(dx * dx + dy * dy);
  cos_ = rt::Divide(dx, length_);
  sin_ = rt::Divide(dy, length_);
}

void cCoordSys::RotatePointForward(double x1, double y1, double& XN, double& YN) const {
  XN = (x1 - x0_) * cos_ + (y1 - y0_) * sin_;
  YN = -(x1 - x0_) * sin_ + (y1 - y0_) * cos_;
}

void cCoordSys::RotatePointBack(double XN, double YN, double& x1, double& y1) const {
  x1 = XN * cos_ - YN * sin_ + x0_;
  y1 = XN * sin_ + YN * cos_ + y0_;
}
