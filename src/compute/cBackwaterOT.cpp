#include "compute/cBackwaterOT.h"

#include "runtime/RuntimeFailure.h"

namespace {
// Broad-crested weir coefficient of a road embankment (U.S. units).
constexpr double kWeirCoefficient = 3.0;
}  // namespace

cBackWater& cBackwaterOT::Engine() const {
  if (!backwater_) rt::Fail(rt::kObjectNotSet);
  return *backwater_;
}

void cBackwaterOT::RoadFlows(long n, double& OT_L, double& OT_R) const {
  const cBackWater& bw = Engine();
  const double tail = bw.BW_BridgeStage(n);
  const double head = tail + bw.BWOT_Hbw(n);
  double q = 0;
  OT_L = 0;
  if (HasData(roadL_)) {
    roadL_->FindQWeirGivenWS(head, tail, q);
    OT_L = kWeirCoefficient * q;
    if (OT_L > bw.BW_Qa(n)) OT_L = bw.BW_Qa(n);  // a road never carries more than its own side
  }
  OT_R = 0;
  if (HasData(roadR_)) {
    roadR_->FindQWeirGivenWS(head, tail, q);
    OT_R = kWeirCoefficient * q;
    if (OT_R > bw.BW_Qc(n)) OT_R = bw.BW_Qc(n);
  }
}

void cBackwaterOT::GetCalcBridgeQ(long lQNum, double BridgeQ, double& OT_L, double& OT_R, double& CalcBridgeQ) {
  cBackWater& bw = Engine();
  bw.ComputeBackWaterForOverTopping(lQNum, BridgeQ);
  RoadFlows(lQNum, OT_L, OT_R);
  CalcBridgeQ = bw.BW_Q(lQNum) - OT_L - OT_R;
}

void cBackwaterOT::ComputeBWOT3() {
  cBackWater& bw = Engine();
  const long count = bw.NumBWs();
  records_.Clear();
  records_.Resize(count);
  for (long n = 1; n <= count; ++n) {
    const double q = bw.BW_Q(n);
    double qL = 0, qR = 0;
    if (!(q > 200)) {
      // Small discharges never overtop.
      bw.ComputeBackWaterForOverTopping(n, q);
    } else {
      bw.ComputeBackWaterForOverTopping(n, q - 2);
      RoadFlows(n, qL, qR);
      if (!(qL + qR > 5)) {
        qL = 0;
        qR = 0;
        bw.ComputeBackWaterForOverTopping(n, q);
      } else {
        // Bisection on the bridge discharge between Qb and Q - 1, to within 1 ft^3/s.
        double lower = bw.BW_Qb(n);
        double upper = q - 1;
        double calc = 0;
        while (upper - lower > 1) {
          const double mid = (lower + upper) / 2;
          // Discharges so large that their doubles lie more than 1 apart
          // cannot be halved further; stop rather than loop for ever.
          if (!(mid > lower && mid < upper)) break;
          GetCalcBridgeQ(n, mid, qL, qR, calc);
          if (calc > mid)
            lower = mid;
          else
            upper = mid;
          if (calc == mid) break;
        }
        // Once more at the final bridge discharge, so that the engine's record
        // and the road flows belong to it.
        GetCalcBridgeQ(n, upper, qL, qR, calc);
      }
    }

    auto& s = records_[n];
    s.QBridge = bw.BWOT_QBridge(n);
    const double excess = q - s.QBridge;
    const double roads = qL + qR;
    if (roads > excess && roads > 0) {
      // Bridge and roads together carry exactly Q; the roads keep their ratio.
      const double factor = rt::Divide(excess, roads);
      qL = qL * factor;
      qR = qR * factor;
    }
    s.OTElev = bw.BW_BridgeStage(n) + bw.BWOT_Hbw(n);
    s.QOT_L = qL;
    s.QOT_R = qR;
    s.QOT = qL + qR;
    s.OTMaxDepth_L = HasData(roadL_) && qL > 0 ? s.OTElev - roadL_->Ymin() : 0;
    s.OTMaxDepth_R = HasData(roadR_) && qR > 0 ? s.OTElev - roadR_->Ymin() : 0;
    s.OTMaxDepth = s.OTMaxDepth_L;
    if (s.OTMaxDepth_R > s.OTMaxDepth) s.OTMaxDepth = s.OTMaxDepth_R;
  }
}
