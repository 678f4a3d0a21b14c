// Backwater without and with roadway overtopping on a fuzzed crossing.
#include "FuzzSections.h"
#include "compute/cBackWater.h"
#include "compute/cBackwaterOT.h"
#include "compute/cRoadGradeProfile.h"
#include "compute/modWeir.h"

namespace {

// A road profile of 2 to 9 points, with stations usually rising; a refused profile comes back
// null.
std::shared_ptr<cRoadGradeProfile> Road(fuzz::Input& in) {
  const long n = 2 + in.Byte() % 8;
  rt::MemoryGrid g(n + 1, 3);
  double x = in.Number();
  for (long i = 1; i <= n; ++i) g.SetRow(i, {fuzz::NextStation(in, x), in.Text()});
  auto road = std::make_shared<cRoadGradeProfile>();
  road->GetDataFromGrid(g, in.Pick({"0", "15"}));
  std::string msg;
  if (fuzz::Refused(road->CheckData(msg), msg)) return nullptr;
  road->ProcessRawData();
  return road;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The weir curve is loaded once per process; the other curves come from MakeCrossing through
  // LoadCurves.
  static const bool ready = [] {
    modWeir::InitWeirCurve();
    return true;
  }();
  (void)ready;
  fuzz::Input in(data, size);
  fuzz::Run([&] {
    fuzz::Crossing c;
    // A crossing that some check refused ends the input without computing; that is an accepted
    // outcome.
    if (!fuzz::MakeCrossing(in, c)) return;
    auto bw = std::make_shared<cBackWater>();
    // One or two discharges; Positive takes the absolute value, so zero is possible.
    for (int n = 1 + in.Byte() % 2; n > 0; --n) bw->AddDesignQ("100", in.Positive());
    bw->setValleyXSection(c.valley);
    bw->setBridgeXSection(c.bridge);
    bw->setBridgeRiverValley(c.relation);
    bw->ComputeBackWaters();
    // Results are 1-based and counted by the engine itself, not by the number of discharges added.
    for (long i = 1; i <= bw->NumBWs(); ++i) {
      const double all[] = {(*bw).BW_Q(i),
                            (*bw).BW_ValleyStage(i),
                            (*bw).BW_ValleyDepth(i),
                            (*bw).BW_BridgeStage(i),
                            (*bw).BW_An2(i),
                            (*bw).BW_An2Skew(i),
                            (*bw).BW_Vn2(i),
                            (*bw).BW_BridgeBElev(i),
                            (*bw).BW_BridgeBLeftStation(i),
                            (*bw).BW_BridgeBRightStation(i),
                            (*bw).BW_ValleyBLeftStation(i),
                            (*bw).BW_ValleyBRightStation(i),
                            (*bw).BW_BWidth(i),
                            (*bw).BW_Qa(i),
                            (*bw).BW_Qb(i),
                            (*bw).BW_Qc(i),
                            (*bw).BW_Qcheck(i),
                            (*bw).BW_M(i),
                            (*bw).BW_Kb(i),
                            (*bw).BW_Eccen(i),
                            (*bw).BW_Ke(i),
                            (*bw).BW_APiers(i),
                            (*bw).BW_J(i),
                            (*bw).BW_Kp(i),
                            (*bw).BW_SkewDegree(i),
                            (*bw).BW_Ks(i),
                            (*bw).BW_KTotal(i),
                            (*bw).BW_Hbw(i),
                            (*bw).BW_FreeBoard(i)};
      for (double v : all) fuzz::Finite(v, "backwater result");
    }
    auto left = Road(in);
    // Bytes are consumed in order, so the right road is drawn only after the left one was
    // accepted.
    auto right = left ? Road(in) : nullptr;
    if (!right) return;
    cBackwaterOT ot;
    ot.setBackwater(bw);
    ot.setRoadGradeL(left);
    ot.setRoadGradeR(right);
    ot.ComputeBWOT3();
    for (long i = 1; i <= bw->NumBWs(); ++i) {
      // Overtopping results are read from both the engine and the overtopping object, and every
      // one must be finite.
      const double all[] = {bw->BWOT_Hbw(i),
                            ot.BWOT_QBridge(i),
                            bw->BWOT_Vn2(i),
                            bw->BWOT_M(i),
                            bw->BWOT_Kb(i),
                            bw->BWOT_KTotal(i),
                            ot.BWOT_QOT(i),
                            ot.BWOT_QOT_L(i),
                            ot.BWOT_QOT_R(i),
                            ot.BWOT_OTElev(i),
                            ot.BWOT_OTMaxDepth(i),
                            ot.BWOT_OTMaxDepth_L(i),
                            ot.BWOT_OTMaxDepth_R(i)};
      for (double v : all) fuzz::Finite(v, "overtopping result");
    }
  });
  return 0;
}
