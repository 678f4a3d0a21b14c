// The scour engine on a fuzzed crossing.
#include "FuzzSections.h"
#include "compute/cScour.h"
#include "compute/modLarsonPierK.h"

// Builds a bridge crossing from the input, runs the scour engine on it, and requires every
// per-flow result to be finite.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static initialiser loads the Laursen skew table once per process, before the first case.
  static const bool ready = [] {
    modLarsonPierK::LoadLaursenSkewTable();
    return true;
  }();
  (void)ready;
  fuzz::Input in(data, size);
  fuzz::Run([&] {
    fuzz::Crossing c;
    // Inputs that do not yield a crossing end the case here.
    if (!fuzz::MakeCrossing(in, c)) return;
    cScour s;
    s.setFroelichAbutmentLengthPercent(in.Pick({"80", "100"}));
    // One or two design flows: the same q is passed as the first two values, and the last is
    // either q again or another positive value, as a byte decides.
    for (int n = 1 + in.Byte() % 2; n > 0; --n) {
      const double q = in.Positive();
      s.AddDesignQ("100", q, q, in.Positive(), in.Positive(), in.Byte() % 2 ? q : in.Positive());
    }
    // The angle of attack runs from 0 to 45, a byte taken modulo 46.
    s.setAngleOfAttack(in.Byte() % 46);
    s.setValleyXSection(c.valley);
    s.setBridgeXSection(c.bridge);
    s.setBridgeRiverSkew(in.Pick({"0", "15"}));
    std::string msg;
    // The skew check is the only gate; the settings after it, empty bed-material sizes among them,
    // reach ComputeScour unchecked.
    if (fuzz::Refused(s.SkewDataCheck(msg), msg)) return;
    s.setLiveBed(in.Byte() % 2);
    // D50 may be empty, 0.5 or 2, and D95 empty or 4, so the engine also meets missing sizes.
    s.setD50(in.Pick({"", "0.5", "2"}));
    s.setD95(in.Pick({"", "4"}));
    // The bridge-river-valley relation comes from MakeCrossing along with the two sections set
    // above.
    s.setBridgeRiverValley(c.relation);
    s.setScourWithOverTopping(in.Byte() % 2);
    s.ComputeScour();
    // Results are indexed from 1 to NumFWs; each value gathered below must be finite.
    for (long i = 1; i <= s.NumFWs(); ++i) {
      // The array collects every output checked for one result, so adding an accessor here brings
      // it under the same finiteness test.
      const double all[] = {s.FW_Q(i),
                            s.FW_QL(i),
                            s.FW_QCH(i),
                            s.FW_QR(i),
                            s.FW_Qcheck(i),
                            s.FW_ValleyStage(i),
                            s.FW_ValleyDepth(i),
                            s.W1(i),
                            s.BridgeStage(i),
                            s.W2Elev(i),
                            s.W2Left(i),
                            s.W2Right(i),
                            s.BWidth(i),
                            s.Q2(i),
                            s.QOvertop(i),
                            s.LiveBedY2(i),
                            s.LiveBedYs(i),
                            s.ClearWaterY2(i),
                            s.ClearWaterYs(i),
                            s.CSU_V1(i),
                            s.Qa(i),
                            s.Qb(i),
                            s.Qc(i),
                            s.QCheckAbut(i),
                            s.WAa(i),
                            s.WAb(i),
                            s.WAc(i),
                            s.TWa(i),
                            s.TWb(i),
                            s.TWc(i),
                            s.Qe_LA(i),
                            s.Qe_RA(i),
                            s.V_LA(i),
                            s.V_RA(i),
                            s.y_LA(i),
                            s.y_RA(i),
                            s.EL_LA(i),
                            s.EffFlow_LA(i),
                            s.EL_RA(i),
                            s.EffFlow_RA(i),
                            s.ys_Froehlich_LA(i),
                            s.ys_Froehlich_RA(i),
                            s.HIRE_LA_CalcWidth(i),
                            s.HIRE_LA_ys(i),
                            s.HIRE_LA_LtoYratio(i),
                            s.HIRE_LA_Q_RATIO(i),
                            s.HIRE_LA_Q(i),
                            s.HIRE_LA_WA(i),
                            s.HIRE_LA_TW(i),
                            s.HIRE_LA_V(i),
                            s.HIRE_LA_y(i),
                            s.HIRE_RA_CalcWidth(i),
                            s.HIRE_RA_ys(i),
                            s.HIRE_RA_Q_RATIO(i),
                            s.HIRE_RA_Q(i),
                            s.HIRE_RA_WA(i),
                            s.HIRE_RA_TW(i),
                            s.HIRE_RA_V(i),
                            s.HIRE_RA_y(i),
                            s.HIRE_RA_LtoYratio(i),
                            s.Bridge_Q(i),
                            s.Q_Overtop_Left(i),
                            s.Q_Overtop_Right(i),
                            s.MainChannel_WettedArea(i),
                            s.MainChannel_Average_y(i),
                            s.MainChannel_Average_V(i),
                            s.MainChannel_Vc(i),
                            s.LeftValleyBStation(i),
                            s.RightValleyBStation(i),
                            s.An2Skew(i)};
      for (double v : all) fuzz::Finite(v, "scour result");
    }
  });
  return 0;
}
