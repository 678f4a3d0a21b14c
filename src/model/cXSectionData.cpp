#include "model/cXSectionData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/cWSLine.h"
#include "model/modMath.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/Text.h"

namespace {

// Height of the walls that close the section above its highest ground point.
constexpr double kWallHeight = 1000;
// A water surface no higher than this above the lowest ground point carries nothing.
constexpr double kDryLimit = 0.0001;
// An n that differs from the current plot segment's by more than this starts a new plot segment.
constexpr double kPlotNTolerance = 1e-8;

const char* const kQ = "\"";

std::string Quoted(const char* name) { return std::string(kQ) + name + kQ; }

// Conveyance shape factor of one piece of a split subsection; a piece without
// positive area or perimeter carries no flow.
double ShapeFactor(double a, double p) {
  if (a > 0 && p > 0) return std::pow(a, 5.0 / 3.0) / std::pow(p, 2.0 / 3.0);
  return 0;
}

// Shares of q in proportion to the shape factors of three pieces, for pieces
// whose factors overflow or whose products with q underflow: each factor is
// taken relative to the largest, so every share is finite and they add to q.
void ShareByLogFactors(double q, std::array<double, 3> a, std::array<double, 3> p, double& left, double& middle,
                       double& right) {
  std::array<double, 3> lf{};
  double top = -std::numeric_limits<double>::infinity();
  for (int k = 0; k < 3; ++k) {
    lf[k] = (a[k] > 0 && p[k] > 0) ? (5.0 / 3.0) * std::log(a[k]) - (2.0 / 3.0) * std::log(p[k])
                                   : -std::numeric_limits<double>::infinity();
    top = std::max(top, lf[k]);
  }
  std::array<double, 3> w{};
  double sum = 0;
  for (int k = 0; k < 3; ++k) {
    w[k] = std::isfinite(lf[k]) ? std::exp(lf[k] - top) : 0;
    sum += w[k];
  }
  if (!(sum > 0)) {
    left = right = 0;
    middle = q;
    return;
  }
  left = rt::Finite(q * (w[0] / sum));
  middle = rt::Finite(q * (w[1] / sum));
  right = rt::Finite(q * (w[2] / sum));
}

}  // namespace

cXSectionData::cXSectionData() { Class_Initialize(); }

void cXSectionData::Class_Initialize() {
  nTolerance_ = 1e-6;
  numPoints_ = 0;
  lastPoint_ = 0;
  numSegPoints_ = 0;
  points_.assign(1, XSectionPoint{});
  segments_.clear();
  geo_.clear();
  mannNSecs_.Clear();
  mannPlotSegments_.Clear();
  sChannelSlope_.clear();
  sLOB_.clear();
  sROB_.clear();
  channelSlope_ = lobStation_ = robStation_ = 0;
  xMin_ = xMax_ = yMin_ = yMax_ = minElev_ = 0;
  wet_.clear();
  flowSubs_.clear();
}

const cXSectionData::XSectionPoint& cXSectionData::Pt(long i) const {
  if (i < 0 || i >= static_cast<long>(points_.size())) rt::Fail(rt::kSubscriptOutOfRange);
  return points_[static_cast<size_t>(i)];
}

double cXSectionData::GetPointX(long Lp) const { return Pt(Lp).X; }
double cXSectionData::GetPointY(long Lp) const { return Pt(Lp).Y; }

void cXSectionData::AddDataPoint(const std::string& sStation, const std::string& sElevation,
                                 const std::string& sManningN, long lrow) {
  // A point added after processing drops the walls: the section must be processed again.
  points_.resize(static_cast<size_t>(numPoints_) + 1);
  lastPoint_ = 0;
  XSectionPoint p;
  p.sX = sStation;
  p.sY = sElevation;
  p.sN = sManningN;
  p.Row = lrow;
  points_.push_back(std::move(p));
  ++numPoints_;
}

void cXSectionData::GetDataFromGrid(const rt::TextGrid& grd, const std::string& sChannelSlope,
                                    const std::string& sLOB, const std::string& sROB) {
  numPoints_ = 0;
  lastPoint_ = 0;
  points_.assign(1, XSectionPoint{});

  const long rows = grd.Rows();
  const long cols = grd.Cols();
  std::vector<std::string> cells(4);
  for (long r = 1; r < rows; ++r) {
    bool any = false;
    for (long c = 1; c < 4; ++c) cells[static_cast<size_t>(c)].clear();
    for (long c = 1; c < cols; ++c) {
      std::string t = rt::Trim(grd.TextMatrix(r, c));
      if (!t.empty()) any = true;
      if (c < 4) cells[static_cast<size_t>(c)] = std::move(t);
    }
    if (any) AddDataPoint(cells[1], cells[2], cells[3], r);
  }

  sChannelSlope_ = rt::Trim(sChannelSlope);
  sLOB_ = rt::Trim(sLOB);
  sROB_ = rt::Trim(sROB);
}

bool cXSectionData::CheckData(std::string& sErrMsg) {
  const std::string sStation = Quoted("Station");
  const std::string sElevation = Quoted("Elevation");
  const std::string sMannN = Quoted("Manning n");
  auto row = [](const XSectionPoint& p) { return rt::FormatInt(p.Row); };

  if (numPoints_ <= 0) {
    sErrMsg = "There are no data points in the cross-section.";
    return true;
  }

  for (long i = 1; i <= numPoints_; ++i) {
    const XSectionPoint& p = points_[static_cast<size_t>(i)];
    if (p.sX.empty()) {
      sErrMsg = "You are missing a value for the " + sStation + " for Point " + row(p);
      return true;
    }
    if (p.sY.empty()) {
      sErrMsg = "You are missing a value for the " + sElevation + " for Point " + row(p);
      return true;
    }
  }

  if (points_[1].sN.empty()) {
    sErrMsg = "A " + sMannN + " value must be assigned for the first station, Point " + row(points_[1]);
    return true;
  }

  for (long i = 1; i <= numPoints_; ++i) {
    XSectionPoint& p = points_[static_cast<size_t>(i)];
    const std::string r = row(p);
    auto x = rt::ParseNumber(p.sX);
    if (!x) {
      sErrMsg = "The value entered for " + sStation + " for Point " + r +
                " can not be evaluated as a number. Please re-enter.";
      return true;
    }
    p.X = *x;
    auto y = rt::ParseNumber(p.sY);
    if (!y) {
      sErrMsg = "The value entered for " + sElevation + " for Point " + r +
                " can not be evaluated as a number. Please re-enter.";
      return true;
    }
    p.Y = *y;
    p.N = 0;
    if (rt::Trim(p.sN).empty()) continue;
    auto n = rt::ParseNumber(p.sN);
    if (!n) {
      sErrMsg = "The value entered for " + sMannN + " for Point " + r +
                " can not be evaluated as a number. Please re-enter.";
      return true;
    }
    p.N = *n;
    if (!(p.N > 0)) {
      sErrMsg = "The value entered for " + sMannN + " for Point " + r + " is <= 0. A " + sMannN +
                " value must be > 0.";
      return true;
    }
  }

  for (long j = 2; j <= numPoints_; ++j) {
    const XSectionPoint& a = points_[static_cast<size_t>(j - 1)];
    const XSectionPoint& b = points_[static_cast<size_t>(j)];
    if (b.X < a.X) {
      sErrMsg = sStation + " values can not decrease (although they can be equal). Check the " + sStation +
                " values for Point " + row(a) + " and Point " + row(b) + ".";
      return true;
    }
  }

  const std::string sSlope = Quoted("Channel Slope");
  if (rt::Trim(sChannelSlope_).empty()) {
    sErrMsg = "You need to enter a value for " + sSlope + ".";
    return true;
  }
  auto s = rt::ParseNumber(sChannelSlope_);
  if (!s) {
    sErrMsg = "The " + sSlope + " value can not be evaluated as a number. Please re-enter.";
    return true;
  }
  channelSlope_ = *s;
  if (!(channelSlope_ > 0)) {
    sErrMsg = "The " + sSlope + " value equals " + rt::FormatGeneral(channelSlope_) + ". The " + sSlope +
              " must be > 0.";
    return true;
  }

  const std::string sLeft = Quoted("Left Overbank Station");
  const std::string sRight = Quoted("Right Overbank Station");
  if (sLOB_.empty()) {
    sErrMsg = "Please enter a value for the " + sLeft + ".";
    return true;
  }
  auto l = rt::ParseNumber(sLOB_);
  if (!l) {
    sErrMsg = "The " + sLeft + " value can not be evaluated as a number. Please re-enter.";
    return true;
  }
  lobStation_ = *l;
  if (lobStation_ < points_[1].X) {
    sErrMsg = "The " + sLeft + " must be >= the minimum valley station.";
    return true;
  }

  if (sROB_.empty()) {
    sErrMsg = "Please enter a value for the " + sRight + ".";
    return true;
  }
  auto rr = rt::ParseNumber(sROB_);
  if (!rr) {
    sErrMsg = "The " + sRight + " value can not be evaluated as a number. Please re-enter.";
    return true;
  }
  robStation_ = *rr;
  if (robStation_ > points_[static_cast<size_t>(numPoints_)].X) {
    sErrMsg = "The " + sRight + " must be <= the maximum valley station.";
    return true;
  }

  if (robStation_ < lobStation_) {
    sErrMsg = "The " + sLeft + " must be smaller than the " + sRight + ".";
    return true;
  }
  return false;
}

void cXSectionData::FindMaxRealDataElevation(double& dMaxRealElevation) const {
  if (numPoints_ < 1) rt::Fail(rt::kSubscriptOutOfRange);
  double m = points_[1].Y;
  for (long i = 2; i <= numPoints_; ++i) {
    const double y = points_[static_cast<size_t>(i)].Y;
    if (y > m) m = y;
  }
  dMaxRealElevation = m;
}

void cXSectionData::ProcessRawData() {
  double maxY = 0;
  FindMaxRealDataElevation(maxY);
  const long n = numPoints_;

  points_.resize(static_cast<size_t>(n) + 2);
  lastPoint_ = n + 1;
  XSectionPoint wall;
  wall.Y = maxY + kWallHeight;
  wall.X = points_[1].X;
  points_[0] = wall;
  wall.X = points_[static_cast<size_t>(n)].X;
  points_[static_cast<size_t>(n) + 1] = wall;

  segments_.assign(static_cast<size_t>(n) + 1, XSectionSegment{});
  geo_.assign(static_cast<size_t>(n) + 1, SegGeo{});
  for (long i = 0; i <= n; ++i) {
    XSectionSegment& s = segments_[static_cast<size_t>(i)];
    const XSectionPoint& a = points_[static_cast<size_t>(i)];
    const XSectionPoint& b = points_[static_cast<size_t>(i) + 1];
    if (a.Y > b.Y) {
      s.lowEnd = i + 1;
      s.highEnd = i;
    } else {
      s.lowEnd = i;
      s.highEnd = i + 1;
    }
    SegGeo& g = geo_[static_cast<size_t>(i)];
    g.x0 = a.X;
    g.y0 = a.Y;
    g.x1 = b.X;
    g.y1 = b.Y;
    g.yLow = points_[static_cast<size_t>(s.lowEnd)].Y;
    g.yHigh = points_[static_cast<size_t>(s.highEnd)].Y;
    g.length = modMath::Distance(a.X, a.Y, b.X, b.Y);
    g.rising = b.Y >= a.Y;
  }

  xMin_ = xMax_ = points_[1].X;
  yMin_ = yMax_ = points_[1].Y;
  for (long i = 2; i <= n; ++i) {
    const XSectionPoint& p = points_[static_cast<size_t>(i)];
    if (p.X < xMin_) xMin_ = p.X;
    if (p.X > xMax_) xMax_ = p.X;
    if (p.Y < yMin_) yMin_ = p.Y;
    if (p.Y > yMax_) yMax_ = p.Y;
  }
  minElev_ = yMin_;

  mannPlotSegments_.Clear();
  MannPlotSegment cur;
  cur.X1 = points_[1].X;
  cur.Y1 = points_[1].Y;
  cur.n = points_[1].N;
  for (long i = 2; i <= n - 1; ++i) {
    const XSectionPoint& p = points_[static_cast<size_t>(i)];
    if (p.N > 0 && std::fabs(p.N - cur.n) > kPlotNTolerance) {
      cur.X2 = p.X;
      cur.Y2 = p.Y;
      mannPlotSegments_.Add(cur);
      cur = MannPlotSegment{};
      cur.X1 = p.X;
      cur.Y1 = p.Y;
      cur.n = p.N;
    }
  }
  cur.X2 = points_[static_cast<size_t>(n)].X;
  cur.Y2 = points_[static_cast<size_t>(n)].Y;
  mannPlotSegments_.Add(cur);

  numSegPoints_ = n;
  DefineMannNSec();

  wet_.assign(static_cast<size_t>(n) + 1, WetSegment{});
  flowSubs_.clear();
  flowSubs_.reserve(static_cast<size_t>(mannNSecs_.Count()) + 4);
}

void cXSectionData::DefineMannNSec() {
  mannNSecs_.Clear();
  const long n = numSegPoints_;
  MannNSec cur;
  cur.firstPoint = 0;
  cur.n = Pt(1).N;
  for (long i = 2; i <= n - 1; ++i) {
    const double ni = points_[static_cast<size_t>(i)].N;
    if (ni > 0 && std::fabs(ni - cur.n) > nTolerance_) {
      cur.lastPoint = i - 1;
      mannNSecs_.Add(cur);
      cur = MannNSec{i, 0, ni};
    }
  }
  cur.lastPoint = n;
  mannNSecs_.Add(cur);
}

// ---------------------------------------------------------------------------
// Hydraulics

void cXSectionData::FindIntersect(double dWSElev, long lSecNum, double& dXi, double& dYi) const {
  if (lSecNum < 0 || lSecNum >= static_cast<long>(segments_.size())) rt::Fail(rt::kSubscriptOutOfRange);
  const XSectionPoint& hi = points_[static_cast<size_t>(segments_[static_cast<size_t>(lSecNum)].highEnd)];
  const XSectionPoint& a = points_[static_cast<size_t>(lSecNum)];
  const XSectionPoint& b = points_[static_cast<size_t>(lSecNum) + 1];
  modMath::SegmentIntersect(dWSElev, a.X, a.Y, b.X, b.Y, hi.X, hi.Y, kDryLimit, "Warning: ", lSecNum, dXi, dYi);
}

void cXSectionData::Intersect(const SegGeo& g, double ws, double& xi, double& yi) const {
  // Same rule as FindIntersect; the caller guarantees yLow < ws <= yHigh, so
  // the parameter lies within 0..1 and no warning can arise.
  if (std::fabs(ws - g.yHigh) < kDryLimit) {
    if (g.rising) {
      xi = g.x1;
      yi = g.y1;
    } else {
      xi = g.x0;
      yi = g.y0;
    }
    return;
  }
  const double t = (ws - g.y0) / (g.y1 - g.y0);
  xi = g.x0 + (g.x1 - g.x0) * t;
  yi = g.y0 + (g.y1 - g.y0) * t;
}

void cXSectionData::WetOne(const SegGeo& g, double ws, WetSegment& w) const {
  if (ws <= g.yLow) {
    w = WetSegment{};
    return;
  }
  w.wet = true;
  if (ws > g.yHigh) {
    w.cutLeft = w.cutRight = false;
    w.xi = w.yi = 0;
    w.wettedLength = g.length;
    w.area = (g.x1 - g.x0) * ((ws - g.y0) + (ws - g.y1)) / 2;
    return;
  }
  Intersect(g, ws, w.xi, w.yi);
  double xa = g.x0, ya = g.y0, xb = g.x1, yb = g.y1;
  w.cutRight = g.rising;
  w.cutLeft = !g.rising;
  if (g.rising) {
    xb = w.xi;
    yb = w.yi;
  } else {
    xa = w.xi;
    ya = w.yi;
  }
  w.wettedLength = modMath::Distance(xa, ya, xb, yb);
  w.area = (xb - xa) * ((ws - ya) + (ws - yb)) / 2;
}

void cXSectionData::GetSectionAreaWPs(double dWSElev) const {
  wet_.resize(geo_.size());
  for (size_t i = 0; i < geo_.size(); ++i) WetOne(geo_[i], dWSElev, wet_[i]);
}

void cXSectionData::GetQGivenWS(double dWSElev, double dLAbutX, double dRAbutX, double& dQ, double& dArea,
                                std::array<double, 3>& dQDist, double& dAlpha1,
                                std::array<double, 3>& dWetArea) const {
  dQDist = {0, 0, 0};
  dWetArea = {0, 0, 0};
  rt::Finite(dWSElev);  // a water surface that is no number is a caller fault, never a NaN result
  if (dWSElev <= minElev_ + kDryLimit) {
    dQ = 0;
    dArea = 0;
    dAlpha1 = 0;
    return;
  }
  if (lastPoint_ == 0) rt::Fail(rt::kSubscriptOutOfRange);  // not processed

  // One pass fills the wet-segment table and forms the flow subsections: wet
  // runs that never cross a Manning n subsection boundary, each summing the
  // areas and wetted lengths of its segments in order.
  wet_.resize(geo_.size());
  flowSubs_.clear();
  for (long j = 1; j <= mannNSecs_.Count(); ++j) {
    const MannNSec& ms = mannNSecs_[j];
    bool open = false;
    double runA = 0, runP = 0;  // sums of the open run, kept out of memory
    for (long i = ms.firstPoint; i <= ms.lastPoint; ++i) {
      WetSegment& w = wet_[static_cast<size_t>(i)];
      WetOne(geo_[static_cast<size_t>(i)], dWSElev, w);
      if (!open) {
        if (!w.wet) continue;
        FlowSubsection fs;
        fs.firstSeg = i;
        fs.nSec = j;
        fs.A = w.area;
        fs.P = w.wettedLength;
        if (w.cutRight) {
          fs.lastSeg = i;
        } else {
          open = true;
          runA = w.area;
          runP = w.wettedLength;
        }
        flowSubs_.push_back(fs);
      } else {
        runA += w.area;
        runP += w.wettedLength;
        if (w.cutRight) {
          FlowSubsection& fs = flowSubs_.back();
          fs.lastSeg = i;
          fs.A = runA;
          fs.P = runP;
          open = false;
        }
      }
    }
    if (open) {
      FlowSubsection& fs = flowSubs_.back();
      fs.lastSeg = ms.lastPoint;
      fs.A = runA;
      fs.P = runP;
    }
  }

  double q = 0, area = 0, terms = 0;
  for (FlowSubsection& fs : flowSubs_) {
    const double a = fs.A;
    const double p = fs.P;
    // A run of vertical or repeated points has no conveyance.
    fs.Q = (a > 0 && p > 0) ? rt::Finite(modMath::ManningQ(mannNSecs_[fs.nSec].n, a, p, channelSlope_)) : 0;
    double term = 0;
    if (a > 0) {
      fs.V = fs.Q / a;
      term = fs.V * fs.V * fs.Q;
    }
    fs.V2Q = term;
    q += fs.Q;
    area += a;
    terms += term;
    if (a > 0) {
      SplitSubsectionFlow(dWSElev, dLAbutX, dRAbutX, fs);
      dQDist[0] += fs.QLeft;
      dQDist[1] += fs.QMiddle;
      dQDist[2] += fs.QRight;
      dWetArea[0] += fs.ALeft;
      dWetArea[1] += fs.AMiddle;
      dWetArea[2] += fs.ARight;
    }
  }

  // A water surface near the largest double makes the areas inf or NaN (and
  // such a subsection carries nothing): that is an overflow, never a result.
  dQ = rt::Finite(q);
  dArea = rt::Finite(area);
  for (int k = 0; k < 3; ++k) {
    rt::Finite(dQDist[k]);
    rt::Finite(dWetArea[k]);
  }
  if (area > 0 && q > 0) {
    const double vbar = q / area;
    dAlpha1 = rt::Finite(terms / (vbar * vbar * q));
  } else {
    dAlpha1 = 0;
  }
}

void cXSectionData::AddLeftPart(const SegGeo& g, const WetSegment& w, double ws, double L, double& aL, double& pL) {
  const bool full = w.wet && !w.cutLeft && !w.cutRight;
  if (L >= g.x1) {
    aL += w.area;
    pL += w.wettedLength;
  } else if (L > g.x0) {
    const double yL = g.y0 + (g.y1 - g.y0) * (L - g.x0) / (g.x1 - g.x0);
    if (full || (w.cutRight && !(L >= w.xi))) {
      aL += (L - g.x0) * ((ws - g.y0) + (ws - yL)) / 2;
      pL += modMath::Distance(g.x0, g.y0, L, yL);
    } else if (w.cutLeft) {
      if (L > w.xi) {
        aL += (L - w.xi) * (ws - yL) / 2;
        pL += modMath::Distance(w.xi, w.yi, L, yL);
      }
    } else if (w.cutRight) {
      aL += w.area;
      pL += w.wettedLength;
    }
  }
}

void cXSectionData::AddRightPart(const SegGeo& g, const WetSegment& w, double ws, double R, double& aR, double& pR) {
  const bool full = w.wet && !w.cutLeft && !w.cutRight;
  if (R <= g.x0) {
    aR += w.area;
    pR += w.wettedLength;
  } else if (R < g.x1) {
    const double yR = g.y0 + (g.y1 - g.y0) * (R - g.x0) / (g.x1 - g.x0);
    if (full || (w.cutLeft && R > w.xi)) {
      aR += (g.x1 - R) * ((ws - yR) + (ws - g.y1)) / 2;
      pR += modMath::Distance(R, yR, g.x1, g.y1);
    } else if (w.cutLeft) {
      aR += w.area;
      pR += w.wettedLength;
    } else if (w.cutRight) {
      if (R < w.xi) {
        aR += (w.xi - R) * (ws - yR) / 2;
        pR += modMath::Distance(R, yR, w.xi, w.yi);
      }
    }
  }
}

void cXSectionData::ShareFlow(FlowSubsection& fs, double aL, double pL, double aR, double pR) {
  const double aM = fs.A - aL - aR;
  const double pM = fs.P - pL - pR;
  const double fL = ShapeFactor(aL, pL);
  const double fM = ShapeFactor(aM, pM);
  const double fR = ShapeFactor(aR, pR);
  const double fSum = fL + fM + fR;
  fs.ALeft = aL;
  fs.AMiddle = aM;
  fs.ARight = aR;
  if (fSum > 0) {
    fs.QLeft = fs.Q * fL / fSum;
    fs.QMiddle = fs.Q * fM / fSum;
    fs.QRight = fs.Q * fR / fSum;
    // Sections of real size end here. Far beyond them Q * f overflows (a
    // 1e60 ft section) or underflows to no share at all (a 1e-100 ft one):
    // share by the ratios of the factors, formed from their logarithms.
    if (!std::isfinite(fs.QLeft + fs.QMiddle + fs.QRight) ||
        (fs.Q > 0 && fs.QLeft == 0 && fs.QMiddle == 0 && fs.QRight == 0)) {
      ShareByLogFactors(fs.Q, {aL, aM, aR}, {pL, pM, pR}, fs.QLeft, fs.QMiddle, fs.QRight);
    }
  } else {
    // Only rounding can leave no piece with conveyance; keep the flow in the middle.
    fs.QLeft = 0;
    fs.QMiddle = fs.Q;
    fs.QRight = 0;
  }
}

void cXSectionData::SplitSubsectionFlow(double dWSElev, double dLAbutX, double dRAbutX,
                                        FlowSubsection& fs) const {
  const double ws = dWSElev;
  const double L = dLAbutX;
  const double R = dRAbutX;
  double aL = 0, pL = 0, aR = 0, pR = 0;

  const SegGeo& first = geo_[static_cast<size_t>(fs.firstSeg)];
  const SegGeo& last = geo_[static_cast<size_t>(fs.lastSeg)];
  // Stations never decrease, so the ends of the run tell whether a station
  // can touch any of its segments; the sums below equal the segment-by-segment
  // ones, which add the same values in the same order.
  const bool noneLeft = L <= first.x0 && L < first.x1;
  const bool noneRight = R > last.x0 && R >= last.x1;
  const bool allLeft = L >= last.x1;
  const bool allRight = R <= first.x0;
  if ((noneLeft || allLeft) && (noneRight || allRight)) {
    if (allLeft) {
      aL = fs.A;
      pL = fs.P;
    }
    if (allRight) {
      aR = fs.A;
      pR = fs.P;
    }
  } else {
    for (long i = fs.firstSeg; i <= fs.lastSeg; ++i) {
      const WetSegment& w = wet_[static_cast<size_t>(i)];
      const SegGeo& g = geo_[static_cast<size_t>(i)];
      AddLeftPart(g, w, ws, L, aL, pL);
      AddRightPart(g, w, ws, R, aR, pR);
    }
  }
  ShareFlow(fs, aL, pL, aR, pR);
}

// ---------------------------------------------------------------------------
// The discharge beyond one moving station at one water surface

cXSectionData::StationSplit::StationSplit(const cXSectionData& xs, double ws, double fixedStation, bool movingLeft)
    : xs_(xs), ws_(ws), movingLeft_(movingLeft) {
  double q = 0, area = 0, alpha = 0;
  std::array<double, 3> dist{}, wet{};
  // One full evaluation fills the wet segments and the flow subsections.
  xs.GetQGivenWS(ws, movingLeft ? fixedStation : xs.Xmin(), movingLeft ? xs.Xmax() : fixedStation, q, area, dist,
                 alpha, wet);
  if (ws <= xs.minElev_ + kDryLimit) return;  // dry: nothing flows beyond any station
  wet_ = xs.wet_;
  for (const FlowSubsection& f : xs.flowSubs_) {
    if (!(f.A > 0)) continue;
    Piece pc;
    pc.fs = f;
    // The fixed station's side, the same for every moving station.
    for (long i = f.firstSeg; i <= f.lastSeg; ++i) {
      const WetSegment& w = wet_[static_cast<size_t>(i)];
      const SegGeo& g = xs.geo_[static_cast<size_t>(i)];
      if (movingLeft) {
        AddRightPart(g, w, ws, fixedStation, pc.aFixed, pc.pFixed);
      } else {
        AddLeftPart(g, w, ws, fixedStation, pc.aFixed, pc.pFixed);
      }
    }
    // Running sums of whole segments from the left, as the left part adds them.
    double a = 0, p = 0;
    for (long i = f.firstSeg; i <= f.lastSeg; ++i) {
      a += wet_[static_cast<size_t>(i)].area;
      p += wet_[static_cast<size_t>(i)].wettedLength;
      pc.runA.push_back(a);
      pc.runP.push_back(p);
    }
    pieces_.push_back(std::move(pc));
  }
}

double cXSectionData::StationSplit::QBeyond(double station) const {
  double sum = 0;
  for (const Piece& pc : pieces_) {
    const FlowSubsection& f = pc.fs;
    const SegGeo& first = xs_.geo_[static_cast<size_t>(f.firstSeg)];
    const SegGeo& last = xs_.geo_[static_cast<size_t>(f.lastSeg)];
    double a = 0, pw = 0;
    if (movingLeft_) {
      if (station <= first.x0 && station < first.x1) continue;  // nothing left of it: no share
      // The whole segments left of the station are a leading run (stations
      // never decrease), then at most one segment that it cuts.
      const long firstRight = FirstSegmentReaching(f.firstSeg, f.lastSeg, station, false);
      if (firstRight > f.firstSeg) {
        a = pc.runA[static_cast<size_t>(firstRight - 1 - f.firstSeg)];
        pw = pc.runP[static_cast<size_t>(firstRight - 1 - f.firstSeg)];
      }
      if (firstRight <= f.lastSeg)
        AddLeftPart(xs_.geo_[static_cast<size_t>(firstRight)], wet_[static_cast<size_t>(firstRight)], ws_, station, a,
                    pw);
      FlowSubsection fs = f;
      ShareFlow(fs, a, pw, pc.aFixed, pc.pFixed);
      sum += fs.QLeft;
    } else {
      if (station > last.x0 && station >= last.x1) continue;  // nothing right of it
      // Segments ending short of the station add nothing; the rest add in order.
      for (long i = FirstSegmentReaching(f.firstSeg, f.lastSeg, station, true); i <= f.lastSeg; ++i)
        AddRightPart(xs_.geo_[static_cast<size_t>(i)], wet_[static_cast<size_t>(i)], ws_, station, a, pw);
      FlowSubsection fs = f;
      ShareFlow(fs, pc.aFixed, pc.pFixed, a, pw);
      sum += fs.QRight;
    }
  }
  return rt::Finite(sum);
}

long cXSectionData::StationSplit::FirstSegmentReaching(long firstSeg, long lastSeg, double station,
                                                       bool orTouching) const {
  // The first segment whose right end lies beyond the station (or at it, with
  // orTouching); the segments before it are a leading run, as stations never decrease.
  long lo = firstSeg, hi = lastSeg + 1;
  while (lo < hi) {
    const long mid = lo + (hi - lo) / 2;
    const double x1 = xs_.geo_[static_cast<size_t>(mid)].x1;
    if (orTouching ? x1 < station : station >= x1) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

void cXSectionData::GetWSPlotLines(cWSLine& WSLine) const {
  WSLine.ClearData();
  const double ws = WSLine.WSElev();
  double sx = 0, sy = 0;
  const long n = static_cast<long>(segments_.size()) - 1;
  for (long i = 0; i <= n; ++i) {
    const XSectionSegment& s = segments_[static_cast<size_t>(i)];
    if (points_[static_cast<size_t>(s.lowEnd)].Y < ws && ws <= points_[static_cast<size_t>(s.highEnd)].Y) {
      double xi = 0, yi = 0;
      FindIntersect(ws, i, xi, yi);
      if (points_[static_cast<size_t>(i) + 1].Y >= points_[static_cast<size_t>(i)].Y) {
        WSLine.AddLine(sx, sy, xi, yi);
      } else {
        sx = xi;
        sy = yi;
      }
    }
  }
}

double cXSectionData::BottomElevFromStation(double dStation) const {
  const long n = numPoints_;
  if (lastPoint_ == 0 || n < 1) rt::Fail(rt::kSubscriptOutOfRange);  // not processed
  const double s = dStation;
  // Outside the section: the elevation of the nearest end point.
  if (!(s >= points_[1].X)) return points_[1].Y;
  if (s > points_[static_cast<size_t>(n)].X) return points_[static_cast<size_t>(n)].Y;
  // A station on a point gives that point's elevation (the first of equal
  // stations); vertical segments are never interpolated.
  for (long i = 1; i < n; ++i) {
    const XSectionPoint& a = points_[static_cast<size_t>(i)];
    const XSectionPoint& b = points_[static_cast<size_t>(i) + 1];
    if (s == a.X) return a.Y;
    if (a.X < s && s < b.X) return a.Y + (b.Y - a.Y) * ((s - a.X) / (b.X - a.X));
  }
  return points_[static_cast<size_t>(n)].Y;
}
