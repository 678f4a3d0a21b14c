/*
 * Computes, for each design discharge, the backwater h* caused by the bridge opening: the stage
 * calculator gives the valley stage and depth for Q, and that depth is laid on the bridge
 * section's lowest point. The opening's area, capped at the area under the low chord and projected
 * by the skew cosine, gives the velocity Vn2. The valley flow, split at the opening's ends, gives
 * M, and M drives the Kb, Ke, Kp and Ks lookups whose sum sets h* = 1.5 K* Vn2^2 / 2g.
 * ComputeBackWaters must run before the overtopping methods, which reuse each plain record's
 * geometry and Kp, Ke and Ks and redo only M and Kb.
 */
#include "compute/cBackWater.h"

#include <array>
#include <cmath>

#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cPiers.h"
#include "model/cXSectionData.h"
#include "model/modIBCEccentric.h"
#include "model/modIBCKs.h"
#include "model/modKb.h"
#include "model/modMath.h"
#include "model/modPiers.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"

namespace {

// Twice the acceleration of gravity, 2 x 32.1726 ft/s^2.
constexpr double kTwoG = 64.3452;

// A lookup's failure is shown on its own, with the program's title, and the
// computation goes on with the value the lookup returned.
void ShowLookupError(bool bIsError, const std::string& sErrMsg) {
  if (bIsError) rt::ShowMessage(sErrMsg);
}

}  // namespace

cBackWater::cBackWater() { ResetClass(); }

void cBackWater::ResetClass() {
  records_.Clear();
  overtops_.Clear();
  // The stage calculator gets its section only in ComputeBackWaters, so a reset engine must be
  // given its inputs again first.
  wsCalcs_ = cWSCalcs{};
  valley_.reset();
  bridge_.reset();
  relation_.reset();
}

void cBackWater::AddDesignQ(const std::string& sRP, double dQ) {
  BackwaterDesignQRecord r;
  r.RP = sRP;
  r.Q = dQ;
  records_.Add(std::move(r));
  // Both lists grow together, so index i names the same design discharge in each.
  overtops_.Add(BackwaterOvertopRecord{});
}

void cBackWater::RequireInputs() const {
  if (!valley_ || !bridge_ || !relation_) rt::Fail(rt::kObjectNotSet);
}

void cBackWater::ComputeBackWaters() {
  RequireInputs();
  wsCalcs_.setXSection(valley_.get());
  double wetP = 0;
  // The area under the low chord is found once and then caps every record's An2.
  bridge_->FindWettedAreaGivenWS(bridge_->LowStructureElevationValue(), lowChordArea_, wetP);
  for (long i = 1; i <= NumBWs(); ++i) ComputeBackWaterForQ(i);
}

void cBackWater::ComputeBackWaterForQ(long i) {
  auto& r = records_[i];
  const cBridgeXSection& bridge = *bridge_;
  const cBridgeRiverValley& relation = *relation_;

  double qCalc = 0, depth = 0;
  long liter = 0;
  r.ValleyStage = wsCalcs_.GetElevGivenQ(r.Q, qCalc, depth, liter);
  r.ValleyDepth = depth;
  // The valley depth carries over to the bridge: Ymin 100 and depth 6.5 give a stage of 106.5, and
  // a low chord of 110 leaves a freeboard of 3.5.
  r.BridgeStage = bridge.Ymin() + r.ValleyDepth;
  r.FreeBoard = bridge.LowStructureElevationValue() - r.BridgeStage;

  double wetP = 0;
  bridge.FindWettedAreaGivenWS(r.BridgeStage, r.An2, wetP);
  if (r.An2 > lowChordArea_) r.An2 = lowChordArea_;  // the deck caps the opening

  bridge.FindBLeftRight(r.BridgeStage, r.BridgeBElev, r.BridgeBLeftStation, r.BridgeBRightStation);
  r.An2Skew = std::cos(relation.BridgeSkewRadValue()) * r.An2;
  // The negated test also catches NaN. Hbw -1 marks a record with no opening, and its later fields
  // keep whatever values they held before.
  if (!(r.An2Skew > 0)) {
    r.Vn2 = 0;
    r.Hbw = -1;
    return;
  }
  r.Vn2 = rt::Divide(r.Q, r.An2Skew);

  r.ValleyBLeftStation = relation.AdjustedX(r.BridgeBLeftStation);
  r.ValleyBRightStation = relation.AdjustedX(r.BridgeBRightStation);
  double dQ = 0, dArea = 0, dAlpha1 = 0;
  std::array<double, 3> qDist{}, wetArea{};
  valley_->GetQGivenWS(r.ValleyStage, r.ValleyBLeftStation, r.ValleyBRightStation, dQ, dArea, qDist, dAlpha1,
                       wetArea);
  r.Qa = qDist[0];
  r.Qb = qDist[1];
  r.Qc = qDist[2];
  r.Qcheck = r.Qa + r.Qb + r.Qc;
  // With Qa 200, Qb 600 and Qc 200, M is 600 / 1000 = 0.6.
  r.M = rt::Divide(r.Qb, r.Qcheck);
  r.BWidth = r.ValleyBRightStation - r.ValleyBLeftStation;

  bool bIsError = false;
  std::string sErrMsg;
  r.Kb = modKb::GetKbForAbutment(bridge.AbutmentType(), r.M, r.BWidth, bIsError, sErrMsg);
  ShowLookupError(bIsError, sErrMsg);

  r.Eccen = modMath::Eccentricity(r.Qa, r.Qc);
  double residual = 0;
  bIsError = false;
  sErrMsg.clear();
  r.Ke = modIBCEccentric::GetDelKefromMEccen(r.Eccen, r.M, residual, bIsError, sErrMsg);
  ShowLookupError(bIsError, sErrMsg);

  cPiers& piers = modPiers::GetPiers();
  // The pier set is shared project state. It is sorted before SortedIndex is read, and each pier's
  // bottom is the bridge ground at its station.
  piers.SortAscending();
  piers.setAn2(r.An2Skew);  // the projected area, as the velocity uses
  piers.setM(r.M);
  const long numActive = piers.NumActivePiers();
  for (long k = 1; k <= numActive; ++k) {
    const long rec = piers.SortedIndex(k);
    piers.setPierBottomElev(rec, bridge.ElevFromStation(piers.PierStation(rec)));
  }
  bIsError = false;
  sErrMsg.clear();
  // Piers count up to the water surface, but never above the low chord.
  const double lowChord = bridge.LowStructureElevationValue();
  // At a stage of 112 under a low chord of 110, the piers count up to 110.
  const double pierWS = r.BridgeStage <= lowChord ? r.BridgeStage : lowChord;
  piers.ComputeKp(pierWS, bIsError, sErrMsg);
  ShowLookupError(bIsError, sErrMsg);
  r.APiers = piers.APiers();
  r.J = piers.j();
  r.Kp = piers.Kp();

  r.SkewDegree = relation.BridgeSkewDegreeValue();
  bIsError = false;
  sErrMsg.clear();
  r.Ks = modIBCKs::GetDelKsAfromMTheta(std::fabs(r.SkewDegree), r.M, residual, bIsError, sErrMsg);
  ShowLookupError(bIsError, sErrMsg);

  r.KTotal = r.Kb + r.Kp + r.Ke + r.Ks;
  // With K* 0.5 and Vn2 8 ft/s, h* = 0.75 x 64 / 64.3452, about 0.746 ft.
  r.Hbw = rt::Finite((r.KTotal * 1.5) * (r.Vn2 * r.Vn2) / kTwoG);
}

void cBackWater::ComputeBackWaterWithOverTop(long lQNum, double dQOverTop) {
  auto& ot = overtops_[lQNum];
  const double q = records_[lQNum].Q;
  ot.QOverTop = dQOverTop;
  ComputeBackWaterForOverTopping(lQNum, rt::Finite(q - dQOverTop));
}

void cBackWater::ComputeBackWaterForOverTopping(long lQNum, double dQBridge) {
  const auto& r = records_[lQNum];
  auto& ot = overtops_[lQNum];
  if (!bridge_) rt::Fail(rt::kObjectNotSet);

  ot.QBridge = dQBridge;
  // The floor also catches negative and NaN inputs, so the division for M stays finite. M is
  // capped at 1 because a bridge discharge below Qb would push it above 1: Qb 600 over QBridge 500
  // gives 1.2, which becomes 1.
  if (!(ot.QBridge >= 0.0001)) ot.QBridge = 0.0001;
  ot.M = rt::Divide(r.Qb, ot.QBridge);
  if (ot.M > 1) ot.M = 1;

  bool bIsError = false;
  std::string sErrMsg;
  ot.Kb = modKb::GetKbForAbutment(bridge_->AbutmentType(), ot.M, r.BWidth, bIsError, sErrMsg);
  ShowLookupError(bIsError, sErrMsg);

  if (r.An2Skew > 0) {
    ot.Vn2 = rt::Divide(ot.QBridge, r.An2Skew);
    // Only Kb follows the new M; Kp, Ke and Ks come from the plain record.
    ot.KTotal = ot.Kb + r.Kp + r.Ke + r.Ks;
    ot.Hbw = rt::Finite((ot.KTotal * 1.5) * (ot.Vn2 * ot.Vn2) / kTwoG);
  } else {
    ot.Vn2 = 0;
    ot.Hbw = -1;
  }
}
