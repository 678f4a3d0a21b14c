/*
 * Builds the opening polygon from two abutment lines and the section's ground points, then
 * measures the flow under a water surface. SetAbutment and setXSection must come before
 * FindBridgeOpeningPoints. That call finds where each abutment line first meets the ground,
 * strings the polygon through the ground points between the two hits, and records each segment's
 * lower and higher end. FindBOWettedArea reads those segments and keeps per-segment results in
 * wet_, so it needs a built polygon.
 */
#include "model/cBridgeOpening.h"

#include <cmath>

#include "model/cCoordSys.h"
#include "model/cXSectionData.h"
#include "model/modMath.h"
#include "runtime/Angles.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace {
// A distance in the rotated frame below this counts as lying on Line1.
constexpr double kOnLine = 1e-6;
}  // namespace

// Storing the angle in radians as well spares FindBridgeOpeningPoints the conversion on every
// build.
void cBridgeOpening::SetAbutment(long i, double XTop, double YTop, double AngleDegree) {
  if (i < 0 || i > 1) rt::Fail(rt::kSubscriptOutOfRange);
  Abutment& a = abut_[static_cast<size_t>(i)];
  a.xTop = XTop;
  a.yTop = YTop;
  a.angleDeg = AngleDegree;
  a.angleRad = rt::DegToRad(AngleDegree);
}

const cXSectionData& cBridgeOpening::Section() const {
  if (!xSection_) rt::Fail(rt::kObjectNotSet);
  return *xSection_;
}

void cBridgeOpening::FindIntercept(const Line& Line1, const Line& Line2, bool& IsHit, long& lHitLoc, double& Xhit,
                                   double& YHit) const {
  // The tests below take Line1 as running along the x axis from 0 to len in the rotated frame;
  // Line2's ends are moved into that frame.
  IsHit = false;
  cCoordSys frame;
  frame.setx1(Line1[0]);
  frame.sety1(Line1[1]);
  frame.setx2(Line1[2]);
  frame.sety2(Line1[3]);
  frame.Rotate();
  const double len = modMath::Distance(Line1[0], Line1[1], Line1[2], Line1[3]);
  double xa = 0, ya = 0, xb = 0, yb = 0;
  frame.RotatePointForward(Line2[0], Line2[1], xa, ya);
  frame.RotatePointForward(Line2[2], Line2[3], xb, yb);

  // No hit when Line2 lies wholly before Line1's start, wholly past its end, or strictly on one
  // side of it.
  if (xa < 0 && xb < 0) return;
  if (xa > len && xb > len) return;
  if ((ya < 0 && yb < 0) || (ya > 0 && yb > 0)) return;

  double x = 0;
  long loc = 1;
  if (std::fabs(ya) < kOnLine && std::fabs(yb) < kOnLine) {
    // Line2 lies along Line1: the hit is its end nearer the start of Line1.
    if (xa <= xb) {
      x = xa;
      loc = 0;
    } else {
      x = xb;
      loc = 2;
    }
    // A collinear Line2 that starts before Line1 is clipped to Line1's start and reported as an
    // in-between hit.
    if (x < 0) {
      x = 0;
      loc = 1;
    }
  } else if (std::fabs(ya) < kOnLine && xa > 0 && xa < len) {
    x = xa;
    loc = 0;
  } else if (std::fabs(yb) < kOnLine && xb > 0 && xb < len) {
    x = xb;
    loc = 2;
  } else {
    // Where Line2 crosses y = 0: with xa = 2, ya = -1, xb = 6 and yb = 3, x = 2 + 4 x 0.25 = 3.
    x = xa + (xb - xa) * rt::Divide(-ya, yb - ya);
    // The crossing must lie strictly inside Line1; a crossing at either end of Line1 is not a hit.
    if (!(x > 0 && x < len)) return;
    loc = 1;
  }
  IsHit = true;
  lHitLoc = loc;
  // The hit is turned back into the section's coordinates before it is returned.
  frame.RotatePointBack(x, 0, Xhit, YHit);
}

cBridgeOpening::Hit cBridgeOpening::NearestHit(const Abutment& a, double xEnd, bool fromLeft) const {
  const cXSectionData& xs = Section();
  // The abutment line ends 1000 below the top point, long enough to reach ground below the top in
  // most sections.
  const Line abutLine = {a.xTop, a.yTop, xEnd, a.yTop - 1000};
  Hit best;
  double bestDistance = 0;
  const long lastSeg = xs.NumDataPoints() - 1;
  // Every segment is tested, and the hit closest to the top point is kept. The strict < lets scan
  // order settle ties: the leftmost segment wins for the left abutment, the rightmost for the
  // right.
  for (long k = 0; k <= lastSeg; ++k) {
    const long i = fromLeft ? k : lastSeg - k;
    const Line seg = {xs.GetPointX(i), xs.GetPointY(i), xs.GetPointX(i + 1), xs.GetPointY(i + 1)};
    bool isHit = false;
    long loc = 0;
    double x = 0, y = 0;
    FindIntercept(abutLine, seg, isHit, loc, x, y);
    if (!isHit) continue;
    const double d = modMath::Distance(a.xTop, a.yTop, x, y);
    if (!best.found || d < bestDistance) {
      best = {true, i, loc, x, y};
      bestDistance = d;
    }
  }
  if (!best.found) rt::Fail(rt::kInvalidProcedureCall);
  return best;
}

void cBridgeOpening::FindBridgeOpeningPoints() {
  const cXSectionData& xs = Section();
  const Abutment& l = abut_[0];
  const Abutment& r = abut_[1];
  const Hit left = NearestHit(l, l.xTop + 1000 * std::tan(l.angleRad), true);
  const Hit right = NearestHit(r, r.xTop - 1000 * std::tan(r.angleRad), false);

  points_.Clear();
  points_.Add({l.xTop, l.yTop});
  points_.Add({left.x, left.y});
  // When both hits fall within 0.001 of each other, the opening has no ground between them and
  // only the two hits and top points are kept.
  if (modMath::Distance(left.x, left.y, right.x, right.y) >= 0.001) {
    // A left hit at its segment's second end already equals that ground point, so the copy starts
    // one point further on.
    const long from = left.loc == 2 ? left.segment + 2 : left.segment + 1;
    for (long i = from; i <= right.segment; ++i) points_.Add({xs.GetPointX(i), xs.GetPointY(i)});
    // A right hit at its segment's first end is the ground point just added, so it is not
    // repeated.
    if (right.loc != 0) points_.Add({right.x, right.y});
  }
  points_.Add({r.xTop, r.yTop});

  const long n = points_.Count();
  segments_.Clear();
  // Each segment records which end is lower; on equal elevations the first point counts as the low
  // end.
  for (long i = 1; i <= n - 1; ++i) {
    if (points_[i].y > points_[i + 1].y)
      segments_.Add({i + 1, i});
    else
      segments_.Add({i, i + 1});
  }
  SetDataRange();
}

void cBridgeOpening::SetDataRange() {
  const cXSectionData& xs = Section();
  xMin_ = xs.Xmin();
  xMax_ = xs.Xmax();
  yMin_ = xs.Ymin();
  yMax_ = xs.Ymax();
  const long n = points_.Count();
  // Points 1 and n are the abutment tops, which may stand above the highest ground point.
  if (points_[1].y > yMax_) yMax_ = points_[1].y;
  if (points_[n].y > yMax_) yMax_ = points_[n].y;
}

void cBridgeOpening::FindBOWSIntersect(double dWSElev, long lSecNum, double& dXi, double& dYi) const {
  const Point& a = points_[lSecNum];
  const Point& b = points_[lSecNum + 1];
  // t is the fraction along the segment at which it reaches dWSElev. For ends at 2 and 6 and a
  // surface at 3, t = 0.25.
  double t = rt::Divide(dWSElev - a.y, b.y - a.y);
  if (t < 0 || t > 1) {
    rt::ShowMessage("Warning: Bridge Opening, Alpha = " + rt::FormatGeneral(t) + ", out of range for segment " +
                    rt::FormatInt(lSecNum) + ".");
    // A surface outside the segment's span is reported and the point is clamped to the nearer end.
    t = t < 0 ? 0 : 1;
  }
  dXi = a.x + t * (b.x - a.x);
  dYi = a.y + t * (b.y - a.y);
}

void cBridgeOpening::FindBOWettedArea(double dWSElev, double& dWettedArea) {
  dWettedArea = 0;
  const long nSeg = segments_.Count();
  wet_.Clear();
  wet_.Resize(nSeg);
  for (long i = 1; i <= nSeg; ++i) {
    const Segment& s = segments_[i];
    WetSegment& w = wet_[i];
    // A segment whose low end is at or above the surface carries no flow and keeps its default
    // WetSegment.
    if (!(dWSElev > points_[s.low].y)) continue;
    double x1 = points_[i].x, y1 = points_[i].y, x2 = points_[i + 1].x, y2 = points_[i + 1].y;
    // When the surface lies below the high end, the segment is only partly wet, and its higher end
    // is replaced by the crossing point.
    if (!(dWSElev > points_[s.high].y)) {
      FindBOWSIntersect(dWSElev, i, w.xi, w.yi);
      if (points_[i + 1].y >= points_[i].y) {
        x2 = w.xi;
        y2 = w.yi;
        w.replacedEnd = 2;
      } else {
        x1 = w.xi;
        y1 = w.yi;
        w.replacedEnd = 1;
      }
    }
    w.wet = true;
    w.wetLength = modMath::Distance(x1, y1, x2, y2);
    // A trapezoid between the segment and the surface, signed by x2 - x1, so a segment running
    // leftward subtracts. For ends (0, 0) and (2, 1) under a surface at 3, the area is 2 x (3 + 2)
    // / 2 = 5.
    w.area = (x2 - x1) * ((dWSElev - y1) + (dWSElev - y2)) / 2;
    dWettedArea = dWettedArea + w.area;
  }
  rt::Finite(dWettedArea);
}
