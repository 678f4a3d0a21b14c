#pragma once
// How the bridge section sits against the valley section: skew, one pair of
// stations that line up, an optional pair of equal elevations (datums), and the
// channel slope times the distance between the sections (the elevation offset).
// It refers to the two processed sections for the objects that draw them; it
// does not use them itself.
#include <memory>
#include <string>

class cXSectionData;
class cBridgeXSection;

class cBridgeRiverValley {
 public:
  const std::shared_ptr<cXSectionData>& VXSection() const { return vXSection_; }
  void setVXSection(std::shared_ptr<cXSectionData> vNewValue) { vXSection_ = std::move(vNewValue); }
  const std::shared_ptr<cBridgeXSection>& BXSection() const { return bXSection_; }
  void setBXSection(std::shared_ptr<cBridgeXSection> vNewValue) { bXSection_ = std::move(vNewValue); }

  const std::string& BridgeRiverSkew() const { return sSkew_; }
  void setBridgeRiverSkew(const std::string& v) { sSkew_ = v; }
  const std::string& AlignBridgeStation() const { return sAlignBridge_; }
  void setAlignBridgeStation(const std::string& v) { sAlignBridge_ = v; }
  const std::string& AlignValleyStation() const { return sAlignValley_; }
  void setAlignValleyStation(const std::string& v) { sAlignValley_ = v; }
  // Replaced by the text of the computed offset when DataCheck passes.
  const std::string& ElevOffSet() const { return sElevOffSet_; }
  void setElevOffSet(const std::string& v) { sElevOffSet_ = v; }

  // True on error, with the first broken rule's message. Values parsed before
  // a failing rule stay stored.
  bool DataCheck(std::string& sErrMsg);
  // The valley station of bridge station dCurX.
  double AdjustedX(double dCurX) const;

  double ElevOffSetValue() const { return elevOffSet_; }
  double BridgeSkewRadValue() const { return skewRad_; }
  double BridgeSkewDegreeValue() const { return skewDeg_; }

  const std::string& ValleyDatum() const { return sValleyDatum_; }
  void setValleyDatum(const std::string& v) { sValleyDatum_ = v; }
  const std::string& BridgeDatum() const { return sBridgeDatum_; }
  void setBridgeDatum(const std::string& v) { sBridgeDatum_ = v; }
  const std::string& ValleyToBridgeSlope() const { return sSlope_; }
  void setValleyToBridgeSlope(const std::string& v) { sSlope_ = v; }
  const std::string& ValleyToBridgeDistance() const { return sDistance_; }
  void setValleyToBridgeDistance(const std::string& v) { sDistance_ = v; }
  // Bridge datum minus valley datum when both were given, else 0.
  double DatumAdjustment() const { return datumAdjustment_; }

 private:
  std::shared_ptr<cXSectionData> vXSection_;
  std::shared_ptr<cBridgeXSection> bXSection_;
  std::string sSkew_, sAlignBridge_, sAlignValley_, sElevOffSet_;
  std::string sValleyDatum_, sBridgeDatum_, sSlope_, sDistance_;
  double skewDeg_ = 0, skewRad_ = 0;
  double alignBridge_ = 0, alignValley_ = 0;
  double valleyDatum_ = 0, bridgeDatum_ = 0, datumAdjustment_ = 0;
  double slope_ = 0, distance_ = 0, elevOffSet_ = 0;
};
