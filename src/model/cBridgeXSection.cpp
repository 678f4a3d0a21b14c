/*
 * Grid text becomes points and deck texts (GetDataFromGrid or AddDataPoint), CheckData parses and
 * validates them, and ProcessRawData adds walls at slots 0 and n_+1, builds one segment per
 * neighbouring pair and takes the extents of the real points. The geometric queries walk segments
 * 0..n_ and read the wall slots, so they refuse to run before processing. Each segment records
 * which end is lower; a level crosses it when strictly above the low end and at or below the high
 * end.
 */
#include "model/cBridgeXSection.h"

#include <cmath>

#include "model/cWSLine.h"
#include "model/modGlobals.h"
#include "model/modMath.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/Text.h"

namespace {

const char* const kSide[2] = {"LEFT", "RIGHT"};

}  // namespace

cBridgeXSection::cBridgeXSection() { ResetClass(); }

void cBridgeXSection::ResetClass() {
  n_ = 0;
  lastPoint_ = 0;
  points_.Clear();
  deck_ = {};
  validDeckData_ = false;
  abutmentType_ = 0;
  lowStructure_.clear();
}

void cBridgeXSection::AddDataPoint(const std::string& sStation, const std::string& sElevation, long lrow) {
  BridgeXSectionPoint p;
  p.sX = sStation;
  p.sY = sElevation;
  p.Row = lrow;
  points_.Add(std::move(p));
  n_ = points_.Count();
}

void cBridgeXSection::GetDataFromGrid(const rt::TextGrid& grd, const std::array<std::string, 4>& sDeckAbut) {
  n_ = 0;
  points_.Clear();
  const long rows = grd.Rows();
  const long cols = grd.Cols();
  // Row 0 and column 0 are not read. A row with text in any column is kept even when its station
  // or elevation is blank, so CheckData can report the blank with the grid row number.
  for (long r = 1; r <= rows - 1; ++r) {
    std::vector<std::string> texts(static_cast<size_t>(cols > 3 ? cols : 3));
    bool any = false;
    for (long c = 1; c <= cols - 1; ++c) {
      texts[static_cast<size_t>(c)] = rt::Trim(grd.TextMatrix(r, c));
      if (!texts[static_cast<size_t>(c)].empty()) any = true;
    }
    if (any) AddDataPoint(texts[1], texts[2], r);
  }
  for (int side = 0; side < 2; ++side) {
    deck_[side].sX = sDeckAbut[2 * side];
    deck_[side].sY = sDeckAbut[2 * side + 1];
    deck_[side].Valid = false;
  }
}

bool cBridgeXSection::CheckData(std::string& sErrMsg) {
  auto fail = [&sErrMsg](std::string msg) {
    sErrMsg = std::move(msg);
    return true;
  };
  if (n_ < 1) return fail("There are no data points in the cross-section.");

  // Every point is checked for blanks before any is parsed, so a blank anywhere is reported ahead
  // of an unparsable value on an earlier point.
  for (long i = 1; i <= n_; ++i) {
    const BridgeXSectionPoint& p = points_[i];
    if (p.sX.empty()) return fail("You are missing a value for the \"Station\" for Point " + rt::FormatInt(p.Row));
    if (p.sY.empty()) return fail("You are missing a value for the \"Elevation\" for Point " + rt::FormatInt(p.Row));
  }

  for (long i = 1; i <= n_; ++i) {
    BridgeXSectionPoint& p = points_[i];
    const std::string r = rt::FormatInt(p.Row);
    const auto x = rt::ParseNumber(p.sX);
    if (!x) return fail("The value entered for \"Station\" for Point " + r + " can not be evaluated as a number. Please re-enter.");
    p.X = *x;
    const auto y = rt::ParseNumber(p.sY);
    if (!y) return fail("The value entered for \"Elevation\" for Point " + r + " can not be evaluated as a number. Please re-enter.");
    p.Y = *y;
  }

  for (long j = 2; j <= n_; ++j) {
    if (points_[j].X < points_[j - 1].X)
      return fail(
          "\"Station\" values can not decrease (although they can be equal). Check the \"Station\" values for Point " +
          rt::FormatInt(points_[j - 1].Row) + " and Point " + rt::FormatInt(points_[j].Row) + ".");
  }

  // The deck is optional. A side is valid only when both of its texts are present, and the deck
  // counts only when both sides are; a lone station or elevation is still parsed and stored.
  validDeckData_ = false;
  for (int side = 0; side < 2; ++side) {
    DeckAbutPoint& d = deck_[side];
    d.Valid = false;
    if (!d.sX.empty()) {
      const auto x = rt::ParseNumber(d.sX);
      if (!x)
        return fail(std::string("The \"Station\" value for the ") + kSide[side] +
                    " Abutment of the Bottom of the Bridge Deck can not be evaluated as a number. Please re-enter.");
      d.X = *x;
    }
    if (!d.sY.empty()) {
      const auto y = rt::ParseNumber(d.sY);
      if (!y)
        return fail(std::string("The \"Elevation\" value for the ") + kSide[side] +
                    " Abutment of the Bottom of the Bridge Deck can not be evaluated as a number. Please re-enter.");
      d.Y = *y;
    }
    d.Valid = !d.sX.empty() && !d.sY.empty();
  }
  validDeckData_ = deck_[0].Valid && deck_[1].Valid;

  if (abutmentType_ < 1) return fail("Please select a Bridge Abutment Type.");
  if (lowStructure_.empty()) return fail("You need to enter a value for \"Low Structure Elevation\".");
  const auto low = rt::ParseNumber(lowStructure_);
  if (!low)
    return fail("The value entered for \"Low Structure Elevation\" can not be evaluated as a number. Please re-enter.");
  lowStructureValue_ = *low;
  return false;
}

void cBridgeXSection::FindMaxRealDataElevation(double& dMaxRealElevation) const {
  double m = points_[1].Y;
  for (long i = 2; i <= n_; ++i)
    if (points_[i].Y > m) m = points_[i].Y;
  dMaxRealElevation = m;
}

void cBridgeXSection::ProcessRawData() {
  double maxY = 0;
  FindMaxRealDataElevation(maxY);

  points_.Resize(n_ + 1);
  lastPoint_ = n_ + 1;
  // The walls stand at the end stations, 1000 above the highest ground: ground topping out at 105
  // puts both wall tops at 1105, so any lower water surface meets a wall on each side.
  const double wallY = maxY + 1000;
  BridgeXSectionPoint& right = points_[n_ + 1];
  right = BridgeXSectionPoint{};
  right.X = points_[n_].X;
  right.Y = wallY;
  BridgeXSectionPoint& left = points_[0];
  left = BridgeXSectionPoint{};
  left.X = points_[1].X;
  left.Y = wallY;

  // Segment i joins points i and i+1, so segment 0 is the left wall and segment n_ the right wall.
  // A level segment takes i as its low end.
  segments_.Resize(n_);
  for (long i = 0; i <= n_; ++i) {
    Segment& s = segments_[i];
    if (points_[i].Y > points_[i + 1].Y) {
      s.low = i + 1;
      s.high = i;
    } else {
      s.low = i;
      s.high = i + 1;
    }
  }

  xMin_ = xMax_ = points_[1].X;
  yMin_ = yMax_ = points_[1].Y;
  for (long i = 2; i <= n_; ++i) {
    const BridgeXSectionPoint& p = points_[i];
    if (p.X < xMin_) xMin_ = p.X;
    if (p.X > xMax_) xMax_ = p.X;
    if (p.Y < yMin_) yMin_ = p.Y;
    if (p.Y > yMax_) yMax_ = p.Y;
  }
}

void cBridgeXSection::FindIntersect(double dWSElev, long lSecNum, double& dXi, double& dYi) const {
  const BridgeXSectionPoint& hi = P(segments_[lSecNum].high);
  const BridgeXSectionPoint& a = P(lSecNum);
  const BridgeXSectionPoint& b = P(lSecNum + 1);
  modMath::SegmentIntersect(dWSElev, a.X, a.Y, b.X, b.Y, hi.X, hi.Y, 0.00001, "Bridge Cross-Section, Warning: ",
                            lSecNum, dXi, dYi);
}

void cBridgeXSection::RequireProcessed() const {
  // Count reaches n_+1 only through ProcessRawData, because AddDataPoint keeps it at n_. An
  // unprocessed section therefore stops here with a subscript error.
  if (points_.Count() != n_ + 1) rt::Fail(rt::kSubscriptOutOfRange);
}

bool cBridgeXSection::Crosses(long i, double e) const {
  const Segment& s = segments_[i];
  // Because of this test a level segment is never crossed, and a level exactly at a vertex counts
  // on the segment where that vertex is the top.
  return e > P(s.low).Y && e <= P(s.high).Y;
}

void cBridgeXSection::FindWettedAreaGivenWS(double dWSElev, double& dWetArea, double& dWetP) const {
  RequireProcessed();
  dWetArea = 0;
  dWetP = 0;
  for (long i = 0; i <= n_; ++i) {
    const Segment& s = segments_[i];
    if (!(dWSElev > P(s.low).Y)) continue;
    double x1, y1, x2, y2;
    // A segment fully under water counts whole. Otherwise only the piece from the intersection
    // down to the lower end is wetted, and which end that is depends on whether the segment rises
    // or falls.
    if (dWSElev > P(s.high).Y) {
      x1 = P(i).X;
      y1 = P(i).Y;
      x2 = P(i + 1).X;
      y2 = P(i + 1).Y;
    } else {
      double xI = 0, yI = 0;
      FindIntersect(dWSElev, i, xI, yI);
      if (P(i + 1).Y >= P(i).Y) {
        x1 = P(i).X;
        y1 = P(i).Y;
        x2 = xI;
        y2 = yI;
      } else {
        x1 = xI;
        y1 = yI;
        x2 = P(i + 1).X;
        y2 = P(i + 1).Y;
      }
    }
    // Each wetted piece adds its length to the perimeter and a trapezoid to the area: (0,95) to
    // (10,90) under WS 96 adds 10*(1+6)/2 = 35. Wall pieces have no width, so they add wetted
    // height to the perimeter but no area.
    dWetP = dWetP + modMath::Distance(x1, y1, x2, y2);
    dWetArea = dWetArea + (x2 - x1) * ((dWSElev - y1) + (dWSElev - y2)) / 2;
  }
  rt::Finite(dWetArea);
  rt::Finite(dWetP);
}

void cBridgeXSection::LowerDeckData(std::vector<double>& dLowerDeckData) const {
  dLowerDeckData.assign(4, 0.0);
  dLowerDeckData[0] = deck_[0].X;
  dLowerDeckData[1] = deck_[0].Y;
  dLowerDeckData[2] = deck_[1].X;
  dLowerDeckData[3] = deck_[1].Y;
}

double cBridgeXSection::ElevFromStation(double dStation) const {
  RequireProcessed();
  // At or outside an end (a pier box reaching past it): that end point.
  if (!(dStation > P(1).X)) return P(1).Y;
  if (dStation > P(n_).X) return P(n_).Y;
  // Vertical stretches (the walls, a vertical bank) have no width to
  // interpolate over; the ground there is found on the segment before them.
  for (long i = 1; i <= n_ - 1; ++i) {
    const BridgeXSectionPoint& a = P(i);
    const BridgeXSectionPoint& b = P(i + 1);
    if (a.X == b.X) continue;
    // The first segment whose span holds the station wins, so a station shared by two segments is
    // taken from the left one.
    if (a.X <= dStation && dStation <= b.X) return modMath::Interpolate(a.X, a.Y, b.X, b.Y, dStation);
  }
  return P(n_).Y;
}

void cBridgeXSection::FindBLeftRight(double dWSElev1, double& dBElev, double& dLeftX, double& dRightX) const {
  RequireProcessed();
  dBElev = yMin_ + (dWSElev1 - yMin_) * modGlobals::gTwoThirds;
  bool haveLeft = false;
  // The left station is the first crossing on a falling segment and is then kept. The right
  // station is overwritten by every rising crossing, so the last one wins.
  for (long i = 0; i <= n_; ++i) {
    if (!Crosses(i, dBElev)) continue;
    double x = 0, y = 0;
    FindIntersect(dBElev, i, x, y);
    if (P(i + 1).Y >= P(i).Y) {
      dRightX = x;
    } else if (!haveLeft) {
      dLeftX = x;
      haveLeft = true;
    }
  }
}

void cBridgeXSection::GetWSPlotLines(cWSLine& WSLine) const {
  RequireProcessed();
  WSLine.ClearData();
  const double e = WSLine.WSElev();
  double x0 = 0, y0 = 0;
  // A falling crossing opens a wetted stretch and a rising one closes it with a line from the
  // latest opening. While the level stays below the wall tops, the first crossing found falls, so
  // the zero start is replaced before any line is drawn.
  for (long i = 0; i <= n_; ++i) {
    if (!Crosses(i, e)) continue;
    double x = 0, y = 0;
    FindIntersect(e, i, x, y);
    if (P(i + 1).Y >= P(i).Y) {
      WSLine.AddLine(x0, y0, x, y);
    } else {
      x0 = x;
      y0 = y;
    }
  }
}
