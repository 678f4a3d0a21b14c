#pragma once
// The backwater engine: for every design discharge, the backwater h* that the
// bridge opening causes, by the coefficient method K* = Kb + Kp + Ke + Ks.
// One pass per discharge; the valley stage is not corrected for the backwater.
//
// Beside each result record the engine keeps an overtopping record: the
// backwater for a reduced bridge discharge, which the overtopping driver
// fills while it searches the split between bridge and road.
//
// The engine neither checks nor changes its three inputs; it writes the pier
// bottoms, An2, M, the sorted order and the last pier coefficient into the
// project's pier set. Coefficient-lookup failures are shown as messages and
// the computation goes on with the value the lookup returned.
#include <memory>
#include <string>

#include "model/cWSCalcs.h"
#include "runtime/List1.h"

class cXSectionData;
class cBridgeXSection;
class cBridgeRiverValley;

class cBackWater {
 public:
  cBackWater();

  // Empties the list, makes a new stage calculator and drops the three inputs.
  void ResetClass();
  // Appends a record (every other field 0) and an all-zero overtopping record.
  void AddDesignQ(const std::string& sRP, double dQ);

  // The inputs: checked and processed sections, checked relation. Not owned exclusively.
  const std::shared_ptr<cXSectionData>& ValleyXSection() const { return valley_; }
  void setValleyXSection(std::shared_ptr<cXSectionData> v) { valley_ = std::move(v); }
  const std::shared_ptr<cBridgeXSection>& BridgeXSection() const { return bridge_; }
  void setBridgeXSection(std::shared_ptr<cBridgeXSection> v) { bridge_ = std::move(v); }
  const std::shared_ptr<cBridgeRiverValley>& BridgeRiverValley() const { return relation_; }
  void setBridgeRiverValley(std::shared_ptr<cBridgeRiverValley> v) { relation_ = std::move(v); }

  // Fills every record. Without the three inputs: Object not set (91). A
  // division by zero (11) or a non-finite intermediate (6) ends it at that
  // record; the records before keep their results.
  void ComputeBackWaters();
  long NumBWs() const { return records_.Count(); }

  // Result accessors, i = 1..NumBWs (0 reads 0 / empty; beyond: Subscript out of range).
  double BW_Q(long i) const { return records_[i].Q; }
  std::string BW_RP(long i) const { return records_[i].RP; }
  double BW_ValleyStage(long i) const { return records_[i].ValleyStage; }
  double BW_ValleyDepth(long i) const { return records_[i].ValleyDepth; }
  double BW_BridgeStage(long i) const { return records_[i].BridgeStage; }
  double BW_An2(long i) const { return records_[i].An2; }
  double BW_An2Skew(long i) const { return records_[i].An2Skew; }
  double BW_Vn2(long i) const { return records_[i].Vn2; }
  double BW_BridgeBElev(long i) const { return records_[i].BridgeBElev; }
  double BW_BridgeBLeftStation(long i) const { return records_[i].BridgeBLeftStation; }
  double BW_BridgeBRightStation(long i) const { return records_[i].BridgeBRightStation; }
  double BW_ValleyBLeftStation(long i) const { return records_[i].ValleyBLeftStation; }
  double BW_ValleyBRightStation(long i) const { return records_[i].ValleyBRightStation; }
  double BW_BWidth(long i) const { return records_[i].BWidth; }
  double BW_Qa(long i) const { return records_[i].Qa; }
  double BW_Qb(long i) const { return records_[i].Qb; }
  double BW_Qc(long i) const { return records_[i].Qc; }
  double BW_Qcheck(long i) const { return records_[i].Qcheck; }
  double BW_M(long i) const { return records_[i].M; }
  double BW_Kb(long i) const { return records_[i].Kb; }
  double BW_Eccen(long i) const { return records_[i].Eccen; }
  double BW_Ke(long i) const { return records_[i].Ke; }
  double BW_APiers(long i) const { return records_[i].APiers; }
  double BW_J(long i) const { return records_[i].J; }
  double BW_Kp(long i) const { return records_[i].Kp; }
  double BW_SkewDegree(long i) const { return records_[i].SkewDegree; }
  double BW_Ks(long i) const { return records_[i].Ks; }
  double BW_KTotal(long i) const { return records_[i].KTotal; }
  double BW_Hbw(long i) const { return records_[i].Hbw; }
  double BW_FreeBoard(long i) const { return records_[i].FreeBoard; }

  // Overtopping record lQNum for a bridge discharge of Q - dQOverTop.
  void ComputeBackWaterWithOverTop(long lQNum, double dQOverTop);
  // Overtopping record lQNum for the bridge discharge dQBridge: M and Kb follow
  // it, the geometry and Kp, Ke, Ks are those of the computed plain record.
  void ComputeBackWaterForOverTopping(long lQNum, double dQBridge);
  double BWOT_Hbw(long i) const { return overtops_[i].Hbw; }
  double BWOT_QBridge(long i) const { return overtops_[i].QBridge; }
  double BWOT_Vn2(long i) const { return overtops_[i].Vn2; }
  double BWOT_M(long i) const { return overtops_[i].M; }
  double BWOT_Kb(long i) const { return overtops_[i].Kb; }
  double BWOT_KTotal(long i) const { return overtops_[i].KTotal; }

 private:
  struct BackwaterDesignQRecord {
    std::string RP;
    double Q = 0;
    double ValleyStage = 0;
    double ValleyDepth = 0;
    double BridgeStage = 0;
    double FreeBoard = 0;
    double An2 = 0;
    double An2Skew = 0;
    double Vn2 = 0;
    double BridgeBLeftStation = 0;
    double BridgeBRightStation = 0;
    double ValleyBLeftStation = 0;
    double ValleyBRightStation = 0;
    double Qa = 0;
    double Qb = 0;
    double Qc = 0;
    double Qcheck = 0;
    double M = 0;
    double BWidth = 0;
    double BridgeBElev = 0;
    double Kb = 0;
    double Eccen = 0;
    double Ke = 0;
    double APiers = 0;
    double J = 0;
    double Kp = 0;
    double SkewDegree = 0;
    double Ks = 0;
    double KTotal = 0;
    double Hbw = 0;
  };
  struct BackwaterOvertopRecord {
    double QOverTop = 0;
    double QBridge = 0;
    double M = 0;
    double Kb = 0;
    double KTotal = 0;
    double Vn2 = 0;
    double Hbw = 0;
  };

  void ComputeBackWaterForQ(long i);
  void RequireInputs() const;

  rt::List1<BackwaterDesignQRecord> records_;
  rt::List1<BackwaterOvertopRecord> overtops_;
  cWSCalcs wsCalcs_;
  std::shared_ptr<cXSectionData> valley_;
  std::shared_ptr<cBridgeXSection> bridge_;
  std::shared_ptr<cBridgeRiverValley> relation_;
  double lowChordArea_ = 0;
};
