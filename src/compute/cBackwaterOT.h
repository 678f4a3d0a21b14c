#pragma once
// Backwater with roadway overtopping: for every design discharge of a computed
// backwater engine, the bridge discharge QBridge whose backwater level drives
// exactly the rest of the discharge over the left and right road grade
// profiles (weir coefficient 3.0; headwater = bridge stage + h* of QBridge,
// tailwater = bridge stage). QBridge is found by halving an interval down to
// 1 ft^3/s; the engine's overtopping record is left at the final QBridge.
#include <memory>

#include "compute/cBackWater.h"
#include "compute/cRoadGradeProfile.h"
#include "runtime/List1.h"

class cBackwaterOT {
 public:
  const std::shared_ptr<cBackWater>& Backwater() const { return backwater_; }
  void setBackwater(std::shared_ptr<cBackWater> v) { backwater_ = std::move(v); }
  // Either profile may hold no point (or be unset): that side then carries nothing.
  const std::shared_ptr<cRoadGradeProfile>& RoadGradeL() const { return roadL_; }
  void setRoadGradeL(std::shared_ptr<cRoadGradeProfile> v) { roadL_ = std::move(v); }
  const std::shared_ptr<cRoadGradeProfile>& RoadGradeR() const { return roadR_; }
  void setRoadGradeR(std::shared_ptr<cRoadGradeProfile> v) { roadR_ = std::move(v); }

  // Splits every design discharge; needs the engine's plain records computed.
  void ComputeBWOT3();

  // Split accessors, i = 1..NumBWs, after ComputeBWOT3 (before it: Subscript out of range).
  double BWOT_QBridge(long i) const { return records_[i].QBridge; }
  double BWOT_QOT(long i) const { return records_[i].QOT; }
  double BWOT_QOT_L(long i) const { return records_[i].QOT_L; }
  double BWOT_QOT_R(long i) const { return records_[i].QOT_R; }
  double BWOT_OTElev(long i) const { return records_[i].OTElev; }
  double BWOT_OTMaxDepth(long i) const { return records_[i].OTMaxDepth; }
  double BWOT_OTMaxDepth_L(long i) const { return records_[i].OTMaxDepth_L; }
  double BWOT_OTMaxDepth_R(long i) const { return records_[i].OTMaxDepth_R; }

  // One trial: the road flows that the backwater of BridgeQ drives (each capped
  // at the valley discharge of its own side) and the bridge discharge they leave.
  void GetCalcBridgeQ(long lQNum, double BridgeQ, double& OT_L, double& OT_R, double& CalcBridgeQ);

 private:
  struct OvertopSplitRecord {
    double QBridge = 0;
    double QOT_L = 0;
    double QOT_R = 0;
    double QOT = 0;
    double OTElev = 0;
    double OTMaxDepth_L = 0;
    double OTMaxDepth_R = 0;
    double OTMaxDepth = 0;
  };

  cBackWater& Engine() const;
  static bool HasData(const std::shared_ptr<cRoadGradeProfile>& p) { return p && p->ThereIsData(); }
  // The road flows for the engine's current overtopping record of design discharge n.
  void RoadFlows(long n, double& OT_L, double& OT_R) const;

  std::shared_ptr<cBackWater> backwater_;
  std::shared_ptr<cRoadGradeProfile> roadL_, roadR_;
  rt::List1<OvertopSplitRecord> records_;
};
