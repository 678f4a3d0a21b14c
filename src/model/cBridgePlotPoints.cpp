#include "model/cBridgePlotPoints.h"

#include <array>
#include <cmath>

#include "runtime/RuntimeFailure.h"

void cBridgePlotPoints::Compute() {
  const double B = bWidth_;
  const double th = theta_;
  points_.Clear();
  points_.Resize(4);

  if (th == 0) {
    points_[1] = {l1_ + l2_, B};
    points_[2] = {l1_, B};
    points_[3] = {l1_, -B};
    points_[4] = {l1_ + l2_, -B};
    if (leftSide_)
      for (long k = 1; k <= 4; ++k) points_[k].x = -points_[k].x;
  } else {
    // The right-side outline for th = 0 turned clockwise by |th|; with the face
    // along the river, the face ends sit where the edges meet the line parallel
    // to the river through the centre-line point at L1.
    const double c = std::cos(std::fabs(th));
    const double s = std::sin(std::fabs(th));
    const double L = l1_ + l2_;
    std::array<Point, 5> q{};
    q[1] = {L * c + B * s, -L * s + B * c};
    q[4] = {L * c - B * s, -L * s - B * c};
    if (abutRiverAlign_) {
      q[2] = {l1_ * c, -l1_ * s + rt::Divide(B, c)};
      q[3] = {l1_ * c, -l1_ * s - rt::Divide(B, c)};
    } else {
      q[2] = {l1_ * c + B * s, -l1_ * s + B * c};
      q[3] = {l1_ * c - B * s, -l1_ * s - B * c};
    }
    for (long k = 1; k <= 4; ++k) {
      const size_t ks = static_cast<size_t>(k);
      if (!leftSide_ && th > 0)
        points_[k] = q[ks];
      else if (!leftSide_)
        points_[k] = {q[ks].x, -q[ks].y};
      else if (th > 0)
        points_[k] = {-q[5 - ks].x, -q[5 - ks].y};
      else
        points_[k] = {-q[ks].x, q[ks].y};
    }
  }
  BuildLines();
}

void cBridgePlotPoints::BuildLines() {
  for (long k = 1; k <= 4; ++k) {
    points_[k].x = points_[k].x + xStart_;
    points_[k].y = points_[k].y + yStart_;
  }
  lines_.Clear();
  for (long k = 1; k <= 3; ++k) lines_.Add({points_[k].x, points_[k].y, points_[k + 1].x, points_[k + 1].y});
}
