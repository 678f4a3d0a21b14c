#pragma once
// The crest line of the road embankment across one overbank, with the flow
// skew, and the weir flow over it. Entered points are 1..n; once processed,
// points 0 and n + 1 are vertical walls 1000 ft above the highest crest and
// segment k joins point k and point k + 1 (k = 0..n).
#include <functional>
#include <string>
#include <vector>

#include "model/cWSLine.h"
#include "runtime/TextGrid.h"

class cRoadGradeProfile {
 public:
  cRoadGradeProfile();

  // No points, NumDataPoints 0; the skew text stays as it was.
  void ResetClass();
  void AddDataPoint(const std::string& sStation, const std::string& sElevation, long lrow);
  // Replaces the points with the grid's non-empty rows (columns 1 and 2, trimmed)
  // and stores sFlowSkew as the skew text.
  void GetDataFromGrid(const rt::TextGrid& grd, const std::string& sFlowSkew);
  // Where CheckData writes "0" when the skew text is empty: the flow-skew box of
  // the same overbank. Without one only the profile's own text changes.
  void setFlowSkewBox(std::function<void(const std::string&)> writeSkewText);
  // True on error; sErrMsg then holds the first broken rule's message.
  bool CheckData(std::string& sErrMsg);
  // Walls, segments and extents; only after a passed CheckData.
  void ProcessRawData();

  void FindMaxRealDataElevation(double& dMaxRealElevation) const;
  // Free-weir integral of (W - y)^1.5 along the wet crest at one water level.
  void FindQGivenWS(double dWSElev, double& dQVal) const;
  void FindIntersect(double dWSElev, long lSecNum, double& dXi, double& dYi) const;
  double GetSectionQ(double dWSElev, double x1, double y1, double x2, double y2) const;

  long NumDataPoints() const { return lastPoint_; }
  double Xmin() const { return xmin_; }
  double Xmax() const { return xmax_; }
  double Ymin() const { return ymin_; }
  double Ymax() const { return ymax_; }
  double GetPointX(long Lp) const;
  double GetPointY(long Lp) const;
  // The wet stretches of the horizontal line at WSLine's WSElev.
  void GetWSPlotLines(cWSLine& WSLine) const;

  // Weir flow per unit weir coefficient for a headwater and a tailwater level.
  void FindQWeirGivenWS(double dHElev, double dWSElev, double& dQVal) const;
  double GetSectionQNumIntegrate(double dHElev, double dWSElev, double x1, double y1, double x2, double y2) const;
  // Flow area between the crest and a water level (ft^2).
  void GetTotalAreaGivenWS(double dWSElev, double& dArea) const;

  const std::string& SkewAngleDegrees() const { return skewText_; }
  void setSkewAngleDegrees(const std::string& s) { skewText_ = s; }
  bool ThereIsData() const { return n_ >= 1; }

  // The checked skew (0 until a CheckData passes; the cosine stays 0 until then,
  // so an unchecked profile carries no flow).
  double SkewDegreeValue() const { return skewDeg_; }
  double CosSkew() const { return cosSkew_; }

 private:
  struct RoadGradePointRecord {
    double X = 0;
    std::string sX;
    double Y = 0;
    std::string sY;
    long Row = 0;
  };
  struct RoadGradeSegmentRecord {
    long low = 0;
    long high = 0;
  };

  const RoadGradePointRecord& Point(long i) const;
  const RoadGradeSegmentRecord& Segment(long k) const;
  // Calls piece(x1, y1, x2, y2) for every wet piece of the crest at `level`.
  template <class Fn>
  void ForEachWetPiece(double level, Fn&& piece) const;

  std::vector<RoadGradePointRecord> points_;  // 0..n, then 0..n+1 once processed
  std::vector<RoadGradeSegmentRecord> segments_;
  long n_ = 0;
  long lastPoint_ = 0;
  double xmin_ = 0, xmax_ = 0, ymin_ = 0, ymax_ = 0;
  std::string skewText_;
  double skewDeg_ = 0, skewRad_ = 0, cosSkew_ = 0;
  std::function<void(const std::string&)> writeSkewBox_;
};
