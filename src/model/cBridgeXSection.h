#pragma once
// The bridge cross-section: ground points across the opening (looking
// up-river), the bottom of the deck at both abutments, the abutment type and
// the low structure elevation. Filled from the bridge window, checked, then
// processed: two vertical walls 1000 ft above the highest point close it, so
// every water surface below them is a closed pool.
#include <array>
#include <string>
#include <vector>

#include "runtime/List1.h"
#include "runtime/TextGrid.h"

class cWSLine;

class cBridgeXSection {
 public:
  struct BridgeXSectionPoint {
    double X = 0;
    std::string sX;
    double Y = 0;
    std::string sY;
    long Row = 0;  // the grid row; messages call it "Point" and this number
  };
  struct DeckAbutPoint {
    double X = 0;
    std::string sX;
    double Y = 0;
    std::string sY;
    bool Valid = false;
  };

  cBridgeXSection();

  // Reads the points of rows 1.. (columns 1 station, 2 elevation; blank rows
  // skipped) and the deck texts: left station, left elevation, right station,
  // right elevation.
  void GetDataFromGrid(const rt::TextGrid& grd, const std::array<std::string, 4>& sDeckAbut);
  void AddDataPoint(const std::string& sStation, const std::string& sElevation, long lrow);
  // True on error, with the first broken rule's message; sErrMsg is untouched on success.
  bool CheckData(std::string& sErrMsg);
  // Walls, segment table and extents; needs a passed CheckData.
  void ProcessRawData();
  void FindMaxRealDataElevation(double& dMaxRealElevation) const;

  double Xmin() const { return xMin_; }
  double Xmax() const { return xMax_; }
  double Ymin() const { return yMin_; }
  double Ymax() const { return yMax_; }
  // The last point index: 0 before processing, N+1 after (the right wall).
  long NumDataPoints() const { return lastPoint_; }
  double GetPointX(long Lp) const { return points_[Lp].X; }
  double GetPointY(long Lp) const { return points_[Lp].Y; }

  void FindWettedAreaGivenWS(double dWSElev, double& dWetArea, double& dWetP) const;
  void FindIntersect(double dWSElev, long lSecNum, double& dXi, double& dYi) const;
  bool ValidDeckData() const { return validDeckData_; }
  // Resized to 0..3: left station, left elevation, right station, right elevation.
  void LowerDeckData(std::vector<double>& dLowerDeckData) const;
  // Ground elevation at a station; outside the section, the elevation of the
  // nearer end point.
  double ElevFromStation(double dStation) const;
  void ResetClass();

  long AbutmentType() const { return abutmentType_; }
  void setAbutmentType(long vNewValue) { abutmentType_ = vNewValue; }
  const std::string& LowStructureElevation() const { return lowStructure_; }
  void setLowStructureElevation(const std::string& vNewValue) { lowStructure_ = vNewValue; }
  double LowStructureElevationValue() const { return lowStructureValue_; }

  // The b-line at two thirds of the depth above the lowest point, from the
  // first falling to the last rising crossing; the stations keep the values
  // passed in when nothing is crossed.
  void FindBLeftRight(double dWSElev1, double& dBElev, double& dLeftX, double& dRightX) const;
  void GetWSPlotLines(cWSLine& WSLine) const;

 private:
  struct Segment {
    long low = 0;
    long high = 0;
  };
  const BridgeXSectionPoint& P(long i) const { return points_[i]; }
  // The geometry needs the walls: a section read but not processed fails.
  void RequireProcessed() const;
  // True when segment i is crossed at elevation e (low end strictly below, high end at or above).
  bool Crosses(long i, double e) const;

  rt::List1<BridgeXSectionPoint> points_;  // slot 0 is the left wall once processed
  long n_ = 0;
  long lastPoint_ = 0;
  std::array<DeckAbutPoint, 2> deck_{};
  bool validDeckData_ = false;
  long abutmentType_ = 0;
  std::string lowStructure_;
  double lowStructureValue_ = 0;
  double xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = 0;
  rt::List1<Segment> segments_;  // slot 0 is the left wall segment
};
