#pragma once
// A bridge opening cut out of a valley section by two sloped abutment lines:
// from each abutment's top point a line runs down at its angle from the
// vertical until it meets the ground. The opening polygon runs from the left
// top point down to the ground, along the ground, and up to the right top point.
#include <array>
#include <memory>

#include "runtime/List1.h"

class cXSectionData;

class cBridgeOpening {
 public:
  // x and y of the first end, then of the second end.
  using Line = std::array<double, 4>;

  // Abutment i: 0 left, 1 right; the angle is from the vertical, in degrees.
  void SetAbutment(long i, double XTop, double YTop, double AngleDegree);
  // Where Line2 meets Line1. lHitLoc: 0 at Line2's first end, 2 at its second
  // end, 1 between them.
  void FindIntercept(const Line& Line1, const Line& Line2, bool& IsHit, long& lHitLoc, double& Xhit,
                     double& YHit) const;
  const std::shared_ptr<cXSectionData>& XSection() const { return xSection_; }
  void setXSection(std::shared_ptr<cXSectionData> v) { xSection_ = std::move(v); }
  // Builds the opening polygon against the processed section. An abutment line
  // that never meets the ground fails with Invalid procedure call.
  void FindBridgeOpeningPoints();
  double Xmin() const { return xMin_; }
  double Xmax() const { return xMax_; }
  double Ymin() const { return yMin_; }
  double Ymax() const { return yMax_; }
  // The section's extents, Ymax raised to the polygon's end points.
  void SetDataRange();
  long NumBridgeOpeningPoints() const { return points_.Count(); }
  double BridgeOpeningPointX(long i) const { return points_[i].x; }
  double BridgeOpeningPointY(long i) const { return points_[i].y; }
  // Flow area inside the polygon below dWSElev.
  void FindBOWettedArea(double dWSElev, double& dWettedArea);
  // Where polygon segment lSecNum (points lSecNum, lSecNum + 1) meets dWSElev.
  void FindBOWSIntersect(double dWSElev, long lSecNum, double& dXi, double& dYi) const;

 private:
  struct Abutment {
    double xTop = 0, yTop = 0, angleDeg = 0, angleRad = 0;
  };
  struct Point {
    double x = 0, y = 0;
  };
  struct Segment {
    long low = 0, high = 0;
  };
  struct WetSegment {
    bool wet = false;
    double area = 0;
    double wetLength = 0;
    double xi = 0, yi = 0;
    long replacedEnd = 0;  // 0 none, 1 the first end, 2 the second end
  };
  struct Hit {
    bool found = false;
    long segment = 0;
    long loc = 0;
    double x = 0, y = 0;
  };
  const cXSectionData& Section() const;
  Hit NearestHit(const Abutment& a, double xEnd, bool fromLeft) const;

  std::array<Abutment, 2> abut_{};
  std::shared_ptr<cXSectionData> xSection_;
  rt::List1<Point> points_;
  rt::List1<Segment> segments_;
  rt::List1<WetSegment> wet_;
  double xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = 0;
};
