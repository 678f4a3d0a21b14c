/*
 * Holds the road crest profile of one overbank and computes, at a water level, a free-weir
 * integral, a submerged weir flow, a flow area and the wet stretches for plotting. Points come
 * from AddDataPoint or GetDataFromGrid. CheckData validates and parses them, and ProcessRawData
 * then closes them with walls and cuts them into segments. Every flow, area and plot method walks
 * those segments, so it relies on ProcessRawData having run since the last point was added. The
 * weir flow is scaled by the cosine of the checked skew.
 */
#include "compute/cRoadGradeProfile.h"

#include <algorithm>
#include <cmath>

#include "compute/modWeir.h"
#include "model/modMath.h"
#include "runtime/Angles.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/StepSearch.h"
#include "runtime/Text.h"

cRoadGradeProfile::cRoadGradeProfile() { ResetClass(); }

void cRoadGradeProfile::ResetClass() {
  // Slot 0 is an empty placeholder, so entered points start at index 1.
  points_.assign(1, RoadGradePointRecord{});
  segments_.clear();
  n_ = 0;
  lastPoint_ = 0;
}

void cRoadGradeProfile::AddDataPoint(const std::string& sStation, const std::string& sElevation, long lrow) {
  RoadGradePointRecord p;
  p.sX = sStation;
  p.sY = sElevation;
  p.Row = lrow;
  // A processed profile gets its points back without the right wall.
  points_.resize(static_cast<size_t>(n_) + 1);
  points_.push_back(std::move(p));
  ++n_;
  // Adding a point discards the segments, so the profile must be processed again before any flow
  // call. lastPoint_ 0 makes NumDataPoints report zero until then.
  segments_.clear();
  lastPoint_ = 0;
}

void cRoadGradeProfile::GetDataFromGrid(const rt::TextGrid& grd, const std::string& sFlowSkew) {
  ResetClass();
  const long rows = grd.Rows();
  const long cols = grd.Cols();
  // Rows and columns are read from index 1, so row 0 and column 0 never become points. A row with
  // any non-empty cell becomes a point even if its station or elevation is empty, and CheckData
  // then reports it.
  for (long r = 1; r <= rows - 1; ++r) {
    std::vector<std::string> texts;
    bool any = false;
    for (long c = 1; c <= cols - 1; ++c) {
      texts.push_back(rt::Trim(grd.TextMatrix(r, c)));
      if (!texts.back().empty()) any = true;
    }
    if (!any) continue;
    AddDataPoint(texts.size() > 0 ? texts[0] : std::string(), texts.size() > 1 ? texts[1] : std::string(), r);
  }
  skewText_ = sFlowSkew;
}

void cRoadGradeProfile::setFlowSkewBox(std::function<void(const std::string&)> writeSkewText) {
  writeSkewBox_ = std::move(writeSkewText);
}

bool cRoadGradeProfile::CheckData(std::string& sErrMsg) {
  // Messages name a point by its grid row, not by its index in the list.
  const auto pointNo = [this](long i) { return rt::FormatInt(points_[static_cast<size_t>(i)].Row); };
  if (n_ <= 0) {
    sErrMsg = "There are no data points in the cross-section.";
    return true;
  }
  // Every text is checked for presence before any is parsed, so a missing value is reported ahead
  // of an unparsable one at an earlier point.
  for (long i = 1; i <= n_; ++i) {
    const auto& p = points_[static_cast<size_t>(i)];
    if (p.sX.empty()) {
      sErrMsg = "You are missing a value for the \"Station\" for Point " + pointNo(i);
      return true;
    }
    if (p.sY.empty()) {
      sErrMsg = "You are missing a value for the \"Elevation\" for Point " + pointNo(i);
      return true;
    }
  }
  for (long i = 1; i <= n_; ++i) {
    auto& p = points_[static_cast<size_t>(i)];
    const auto x = rt::ParseNumber(p.sX);
    if (!x) {
      sErrMsg = "The value entered for \"Station\" for Point " + pointNo(i) +
                " can not be evaluated as a number. Please re-enter.";
      return true;
    }
    p.X = *x;
    const auto y = rt::ParseNumber(p.sY);
    if (!y) {
      sErrMsg = "The value entered for \"Elevation\" for Point " + pointNo(i) +
                " can not be evaluated as a number. Please re-enter.";
      return true;
    }
    p.Y = *y;
  }
  // Equal stations are allowed and make a vertical step, which every piece method treats as
  // carrying no flow and no area.
  for (long k = 2; k <= n_; ++k) {
    if (points_[static_cast<size_t>(k)].X < points_[static_cast<size_t>(k - 1)].X) {
      sErrMsg =
          "\"Station\" values can not decrease (although they can be equal). Check the \"Station\" values for Point " +
          pointNo(k - 1) + " and Point " + pointNo(k) + ".";
      return true;
    }
  }
  // The skew is zeroed first, so a failed check leaves skew 0. cosSkew_ is set only when the whole
  // check passes.
  skewDeg_ = 0;
  skewRad_ = 0;
  // An empty skew is taken as 0 and written back to the skew box, if one was set.
  if (skewText_.empty()) {
    skewText_ = "0";
    if (writeSkewBox_) writeSkewBox_("0");
  }
  const auto skew = rt::ParseNumber(skewText_);
  if (!skew) {
    sErrMsg = "\"FLOW SKEW\" value can not be evaluated as a number. Please re-enter.";
    return true;
  }
  skewDeg_ = *skew;
  // The range is written as a negated test, so any value that fails both comparisons is refused.
  if (!(skewDeg_ > -90 && skewDeg_ < 90)) {
    sErrMsg = "\"FLOW SKEW\" value must be greater than -90 degrees and less than 90 degrees.";
    return true;
  }
  skewRad_ = rt::DegToRad(skewDeg_);
  // The cosine scales every weir flow. For example, 30 degrees gives 0.866, so the flow is 86.6%
  // of the unskewed flow.
  cosSkew_ = std::cos(skewRad_);
  return false;
}

void cRoadGradeProfile::FindMaxRealDataElevation(double& dMaxRealElevation) const {
  // With no points, Point(1) raises Subscript out of range, because the list then holds only slot
  // 0.
  dMaxRealElevation = Point(1).Y;
  for (long i = 2; i <= n_; ++i)
    if (Point(i).Y > dMaxRealElevation) dMaxRealElevation = Point(i).Y;
}

void cRoadGradeProfile::ProcessRawData() {
  if (n_ < 1) rt::Fail(rt::kSubscriptOutOfRange);
  double maxY = 0;
  FindMaxRealDataElevation(maxY);
  points_.resize(static_cast<size_t>(n_) + 2);
  // The walls rise 1000 ft above the highest entered point, so a practical water level stays
  // inside the profile.
  const double wallTop = rt::Finite(maxY + 1000);
  // Each wall takes the station of the end point it closes, so its segment is vertical and carries
  // nothing.
  points_[static_cast<size_t>(n_) + 1] = RoadGradePointRecord{points_[static_cast<size_t>(n_)].X, "", wallTop, "", 0};
  points_[0] = RoadGradePointRecord{points_[1].X, "", wallTop, "", 0};
  lastPoint_ = n_ + 1;

  // Segment k records which end is lower. For example, point k at 105 and point k + 1 at 102 give
  // low = k + 1 and high = k. Equal ends are treated as rising.
  segments_.assign(static_cast<size_t>(n_) + 1, RoadGradeSegmentRecord{});
  for (long k = 0; k <= n_; ++k) {
    auto& s = segments_[static_cast<size_t>(k)];
    if (points_[static_cast<size_t>(k) + 1].Y < points_[static_cast<size_t>(k)].Y) {
      s.low = k + 1;
      s.high = k;
    } else {
      s.low = k;
      s.high = k + 1;
    }
  }

  // The extents cover the entered points only, not the walls.
  xmin_ = xmax_ = points_[1].X;
  ymin_ = ymax_ = points_[1].Y;
  for (long i = 2; i <= n_; ++i) {
    const auto& p = points_[static_cast<size_t>(i)];
    if (p.X < xmin_) xmin_ = p.X;
    if (p.X > xmax_) xmax_ = p.X;
    if (p.Y < ymin_) ymin_ = p.Y;
    if (p.Y > ymax_) ymax_ = p.Y;
  }
}

const cRoadGradeProfile::RoadGradePointRecord& cRoadGradeProfile::Point(long i) const {
  if (i < 0 || i >= static_cast<long>(points_.size())) rt::Fail(rt::kSubscriptOutOfRange);
  return points_[static_cast<size_t>(i)];
}

const cRoadGradeProfile::RoadGradeSegmentRecord& cRoadGradeProfile::Segment(long k) const {
  if (k < 0 || k >= static_cast<long>(segments_.size())) rt::Fail(rt::kSubscriptOutOfRange);
  return segments_[static_cast<size_t>(k)];
}

double cRoadGradeProfile::GetPointX(long Lp) const { return Point(Lp).X; }
double cRoadGradeProfile::GetPointY(long Lp) const { return Point(Lp).Y; }

void cRoadGradeProfile::FindIntersect(double dWSElev, long lSecNum, double& dXi, double& dYi) const {
  // The segment's higher end is passed along with both ends. SegmentIntersect receives the 0.00001
  // tolerance and the warning prefix.
  const auto& hi = Point(Segment(lSecNum).high);
  const auto& a = Point(lSecNum);
  const auto& b = Point(lSecNum + 1);
  modMath::SegmentIntersect(dWSElev, a.X, a.Y, b.X, b.Y, hi.X, hi.Y, 0.00001, "OverTopping, Warning: ", lSecNum, dXi,
                            dYi);
}

template <class Fn>
void cRoadGradeProfile::ForEachWetPiece(double level, Fn&& piece) const {
  for (long k = 0; k <= n_; ++k) {
    const auto& seg = Segment(k);
    // A segment is wet only when the level is strictly above its low end, so a level exactly at a
    // crest point leaves the segments that meet there dry.
    if (!(level > Point(seg.low).Y)) continue;  // dry
    const auto& a = Point(k);
    const auto& b = Point(k + 1);
    // Above its high end the whole segment is under water. Otherwise it is cut at the water line.
    if (level > Point(seg.high).Y) {
      piece(a.X, a.Y, b.X, b.Y);
      continue;
    }
    double x = 0, y = 0;
    FindIntersect(level, k, x, y);
    // On a falling segment the wet part runs from the water line down to the right end.
    if (b.Y >= a.Y)
      piece(a.X, a.Y, x, y);  // rising: wet from its left end up to the water line
    else
      piece(x, y, b.X, b.Y);
  }
}

double cRoadGradeProfile::GetSectionQNumIntegrate(double dHElev, double dWSElev, double x1, double y1, double x2,
                                                  double y2) const {
  if (x1 + 0.00001 >= x2) return 0;  // vertical: the walls never carry flow
  const double s = rt::Finite((y2 - y1) / (x2 - x1));
  if (std::fabs(y2 - y1) >= 0.0001 && std::fabs(s) >= 0.0001) {
    // A sloping crest is cut into strips of about one foot, each with the head
    // at its middle; a piece too long for that many strips is refused.
    rt::CheckStepSearch("The weir flow over the road grade profile", "station", x1, "station", x2, 1);
    // m is rt::ToLong of the length, but never less than 1. For example, a piece from 10 to 13.4
    // ft gives m = 3 strips of 1.133 ft.
    long m = rt::ToLong(x2 - x1);
    if (m < 1) m = 1;
    const double w = (x2 - x1) / m;
    const double intercept = y1 - s * x1;
    double q = 0;
    double a = x1;
    for (long i = 1; i <= m; ++i) {
      const double ym = s * (a + w / 2) + intercept;
      const double h = dHElev - ym;
      // Each strip adds h^1.5 times the submergence factor for the tailwater depth over its
      // mid-point, times the strip width and the skew cosine. Strips with no head add nothing.
      if (h > 0) q = q + std::pow(h, 1.5) * modWeir::WeirSubmergenceFactor(dWSElev - ym, h) * w * cosSkew_;
      a = a + w;
    }
    return rt::Finite(q);
  }
  // A flat or nearly flat piece (rise or slope under 0.0001) uses one head, taken at mid-height,
  // over its whole length.
  const double ym = (y1 + y2) / 2;
  const double h = dHElev - ym;
  if (!(h > 0)) return 0;
  return rt::Finite(std::pow(h, 1.5) * modWeir::WeirSubmergenceFactor(dWSElev - ym, h) * (x2 - x1) * cosSkew_);
}

// The wet pieces are taken at the headwater level, so the tailwater enters only through the
// submergence factor.
void cRoadGradeProfile::FindQWeirGivenWS(double dHElev, double dWSElev, double& dQVal) const {
  double q = 0;
  ForEachWetPiece(dHElev, [&](double x1, double y1, double x2, double y2) {
    q = q + GetSectionQNumIntegrate(dHElev, dWSElev, x1, y1, x2, y2);
  });
  dQVal = rt::Finite(q);
}

double cRoadGradeProfile::GetSectionQ(double dWSElev, double x1, double y1, double x2, double y2) const {
  if (x1 + 0.00001 >= x2) return 0;
  const double s = rt::Finite((y2 - y1) / (x2 - x1));
  if (std::fabs(y2 - y1) >= 0.0001 && std::fabs(s) >= 0.0001) {
    // The exact integral of (W - y)^1.5 along the piece.
    return rt::Finite((-0.4 / s) * (std::pow(std::max(dWSElev - y2, 0.0), 2.5) -
                                    std::pow(std::max(dWSElev - y1, 0.0), 2.5)));
  }
  const double h = dWSElev - (y1 + y2) / 2;
  if (!(h > 0)) return 0;
  return rt::Finite(std::pow(h, 1.5) * (x2 - x1));
}

void cRoadGradeProfile::FindQGivenWS(double dWSElev, double& dQVal) const {
  double q = 0;
  ForEachWetPiece(dWSElev, [&](double x1, double y1, double x2, double y2) {
    q = q + GetSectionQ(dWSElev, x1, y1, x2, y2);
  });
  dQVal = rt::Finite(q);
}

void cRoadGradeProfile::GetTotalAreaGivenWS(double dWSElev, double& dArea) const {
  double area = 0;
  ForEachWetPiece(dWSElev, [&](double x1, double y1, double x2, double y2) {
    // Each piece adds a trapezoid of the depths at its two ends. For example, a 10 ft piece with
    // depths 2 and 1 adds 15 ft².
    area = area + (x2 - x1) * ((dWSElev - y1) + (dWSElev - y2)) / 2;
  });
  dArea = rt::Finite(area);
}

void cRoadGradeProfile::GetWSPlotLines(cWSLine& WSLine) const {
  WSLine.ClearData();
  const double level = WSLine.WSElev();
  double x0 = 0, y0 = 0;
  for (long k = 0; k <= n_; ++k) {
    const auto& seg = Segment(k);
    // Only segments the water line cuts are used. A falling one starts a stretch at its crossing,
    // and the next rising one ends it and adds that stretch. x0 and y0 start at 0 and only a
    // falling crossing sets them.
    if (!(level > Point(seg.low).Y) || level > Point(seg.high).Y) continue;  // dry or wholly wet
    double x = 0, y = 0;
    FindIntersect(level, k, x, y);
    if (Point(k + 1).Y >= Point(k).Y) {
      WSLine.AddLine(x0, y0, x, y);
    } else {
      x0 = x;
      y0 = y;
    }
  }
}
