#pragma once
// The valley cross-section: ground points (station, elevation, Manning n) as
// typed and as parsed, the channel slope and the two overbank stations. Once
// checked and processed it closes itself with two vertical walls 1000 ft above
// its highest point and answers the hydraulic questions of a water surface:
// flow area, Manning discharge over flow subsections, velocity-head
// coefficient, and the split of discharge and area at two stations.
//
// Points entered are 1..N; after ProcessRawData point 0 and point N+1 are the
// walls and NumDataPoints() returns N+1. "Point <r>" in a check message is the
// grid row the point was read from.
#include <array>
#include <string>
#include <vector>

#include "runtime/List1.h"
#include "runtime/TextGrid.h"

class cWSLine;

class cXSectionData {
 public:
  struct XSectionPoint {
    double X = 0;     // station (ft); 0 until parsed
    std::string sX;   // station as read
    double Y = 0;     // elevation (ft); 0 until parsed
    std::string sY;   // elevation as read
    double N = 0;     // Manning n; 0 = none given at this point
    std::string sN;   // Manning n as read
    long Row = 0;     // grid row the point came from
  };

  // Segment i joins point i and point i+1; lowEnd/highEnd are point indexes.
  struct XSectionSegment {
    long lowEnd = 0;
    long highEnd = 0;
  };

  // A Manning n subsection covers the segments firstPoint..lastPoint.
  struct MannNSec {
    long firstPoint = 0;
    long lastPoint = 0;
    double n = 0;
  };

  struct MannPlotSegment {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    double n = 0;
  };

  cXSectionData();

  // Back to the empty state of construction.
  void Class_Initialize();

  // Appends a point with the texts unchanged; its numbers stay 0.
  void AddDataPoint(const std::string& sStation, const std::string& sElevation, const std::string& sManningN,
                    long lrow);

  // 0 before ProcessRawData, N+1 after (the right wall's index).
  long NumDataPoints() const { return lastPoint_; }

  // Closes the section with its walls and builds segments, extents, n
  // subsections and n plot segments. Needs a passed CheckData.
  void ProcessRawData();
  void DefineMannNSec();
  long NumMannNSec() const { return mannNSecs_.Count(); }
  long NumMannPlotSegments() const { return mannPlotSegments_.Count(); }

  // ---- hydraulics (need a processed section) ----

  // Fills the wet-segment scratch table for one water surface.
  void GetSectionAreaWPs(double dWSElev) const;

  // Discharge (cfs) and flow area (sq ft) at dWSElev, the shares of both left
  // of dLAbutX, between, and right of dRAbutX (index 0, 1, 2), and the
  // velocity-head coefficient.
  void GetQGivenWS(double dWSElev, double dLAbutX, double dRAbutX, double& dQ, double& dArea,
                   std::array<double, 3>& dQDist, double& dAlpha1, std::array<double, 3>& dWetArea) const;

  // The discharge beyond one moving station at one water surface: left of L
  // with R fixed, or right of R with L fixed. Equal bit for bit to dQDist[0]
  // or dQDist[2] of GetQGivenWS, but the surface is evaluated once, so that a
  // search stepping the station costs a few segments a step. The section must
  // outlive it and stay unchanged.
  class StationSplit;

  // Where segment lSecNum (0..N) meets the elevation dWSElev.
  void FindIntersect(double dWSElev, long lSecNum, double& dXi, double& dYi) const;

  // Empties WSLine and adds one line per wet stretch at WSLine.WSElev().
  void GetWSPlotLines(cWSLine& WSLine) const;

  // Ground elevation at a station by linear interpolation along the ground line.
  double BottomElevFromStation(double dStation) const;

  // ---- data ----

  const std::string& ChannelSlope() const { return sChannelSlope_; }
  void setChannelSlope(const std::string& vNewValue) { sChannelSlope_ = vNewValue; }
  double ChannelSlopeValue() const { return channelSlope_; }
  double LOBStation() const { return lobStation_; }
  double ROBStation() const { return robStation_; }

  double MinElev() const { return minElev_; }
  double Xmin() const { return xMin_; }
  double Xmax() const { return xMax_; }
  double Ymin() const { return yMin_; }
  double Ymax() const { return yMax_; }

  // Point 0..NumDataPoints() (0 and N+1 are the walls once processed).
  double GetPointX(long Lp) const;
  double GetPointY(long Lp) const;

  // Plot segment 1..NumMannPlotSegments(); index 0 exists and holds 0.
  double GetMannPlotSegmentX1(long i) const { return mannPlotSegments_[i].X1; }
  double GetMannPlotSegmentY1(long i) const { return mannPlotSegments_[i].Y1; }
  double GetMannPlotSegmentX2(long i) const { return mannPlotSegments_[i].X2; }
  double GetMannPlotSegmentY2(long i) const { return mannPlotSegments_[i].Y2; }
  double GetMannPlotSegmentMannN(long i) const { return mannPlotSegments_[i].n; }

  // Reads the points from the valley point grid (columns 1..3: station,
  // elevation, Manning n; blank rows skipped) and the three texts, trimmed.
  void GetDataFromGrid(const rt::TextGrid& grd, const std::string& sChannelSlope, const std::string& sLOB,
                       const std::string& sROB);

  // Checks and parses the input. Returns true on an error and sets sErrMsg to
  // the first broken rule's message; on success sErrMsg is left as it was.
  bool CheckData(std::string& sErrMsg);

  // Highest elevation of the entered points 1..N (needs at least one).
  void FindMaxRealDataElevation(double& dMaxRealElevation) const;

 private:
  struct WetSegment {
    bool wet = false;
    bool cutLeft = false;
    bool cutRight = false;
    double area = 0;
    double wettedLength = 0;
    double xi = 0;
    double yi = 0;
  };

  struct FlowSubsection {
    long firstSeg = 0;
    long lastSeg = 0;
    double P = 0;
    double A = 0;
    long nSec = 0;
    double Q = 0;
    double QLeft = 0, QMiddle = 0, QRight = 0;
    double V = 0;
    double V2Q = 0;
    double ALeft = 0, AMiddle = 0, ARight = 0;
  };

  // Geometry of segment i as the hydraulics read it, kept compact for speed.
  struct SegGeo {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // point i and point i+1
    double yLow = 0, yHigh = 0;
    double length = 0;  // Distance from point i to point i+1
    bool rising = false;  // y1 >= y0
  };

  const XSectionPoint& Pt(long i) const;
  // FindIntersect for a segment that the elevation is known to cross.
  void Intersect(const SegGeo& g, double ws, double& xi, double& yi) const;
  // The wet part of one segment under the water surface ws.
  void WetOne(const SegGeo& g, double ws, WetSegment& w) const;
  void SplitSubsectionFlow(double dWSElev, double dLAbutX, double dRAbutX, FlowSubsection& fs) const;
  // The area and wetted length of one segment's part left of L (right of R), added to the sums.
  static void AddLeftPart(const SegGeo& g, const WetSegment& w, double ws, double L, double& aL, double& pL);
  static void AddRightPart(const SegGeo& g, const WetSegment& w, double ws, double R, double& aR, double& pR);
  // The subsection's discharge shared between its three parts by their conveyance.
  static void ShareFlow(FlowSubsection& fs, double aL, double pL, double aR, double pR);

  double nTolerance_ = 1e-6;
  long numPoints_ = 0;   // N
  long lastPoint_ = 0;   // 0, or N+1 once processed
  long numSegPoints_ = 0;  // N as saved for the hydraulics
  std::vector<XSectionPoint> points_;  // 0..N, then 0..N+1

  std::string sChannelSlope_, sLOB_, sROB_;
  double channelSlope_ = 0, lobStation_ = 0, robStation_ = 0;
  double xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = 0, minElev_ = 0;

  std::vector<XSectionSegment> segments_;  // 0..N
  std::vector<SegGeo> geo_;                // 0..N
  rt::List1<MannNSec> mannNSecs_;
  rt::List1<MannPlotSegment> mannPlotSegments_;

  // Per-call scratch, rebuilt by every hydraulic call: the hydraulic members are
  // const for their callers but one object must not be asked from two threads at once.
  mutable std::vector<WetSegment> wet_;
  mutable std::vector<FlowSubsection> flowSubs_;
};

class cXSectionData::StationSplit {
 public:
  StationSplit(const cXSectionData& xs, double ws, double fixedStation, bool movingLeft);
  // The discharge left of (movingLeft) or right of the station.
  double QBeyond(double station) const;

 private:
  struct Piece {
    FlowSubsection fs;
    double aFixed = 0, pFixed = 0;         // the fixed station's side
    std::vector<double> runA, runP;        // sums of whole segments from the left
  };
  long FirstSegmentReaching(long firstSeg, long lastSeg, double station, bool orTouching) const;

  const cXSectionData& xs_;
  double ws_;
  bool movingLeft_;
  std::vector<WetSegment> wet_;
  std::vector<Piece> pieces_;
};
