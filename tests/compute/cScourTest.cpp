/*
 * Checks the cScour scour engine against hand-worked forms of its own equations. Helpers build a
 * valley section, a bridge section and a bridge-river relation, each of which must pass its own
 * data check. Run passes them to the engine with design flows, skew, bed sizes and overtopping
 * settings, checks the skew, and calls ComputeScour last; tests then read per-flow results by
 * 1-based index. The pier list is global modPiers state, cleared in SetUp and again wherever a
 * test needs a different pier set. A recording notifier captures messages.
 */
#include "compute/cScour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "compute/modLarsonPierK.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/TextGrid.h"

namespace {

// A valley point as text: station, elevation and roughness; an empty roughness is allowed on later
// rows.
struct Pt {
  std::string x, y, n;
};

// One grid row per point. lob and rob are passed through as the two station texts; a failing check
// is reported but processing still runs.
std::shared_ptr<cXSectionData> Valley(const std::vector<Pt>& pts, const std::string& lob, const std::string& rob) {
  rt::MemoryGrid g(static_cast<long>(pts.size()) + 1, 4);
  for (size_t i = 0; i < pts.size(); ++i) g.SetRow(static_cast<long>(i) + 1, {pts[i].x, pts[i].y, pts[i].n});
  auto xs = std::make_shared<cXSectionData>();
  xs->GetDataFromGrid(g, "0.002", lob, rob);
  std::string msg;
  EXPECT_FALSE(xs->CheckData(msg)) << msg;
  xs->ProcessRawData();
  return xs;
}

// The abutment type and low structure elevation are set after reading the grid and before the
// check, so the check sees them.
std::shared_ptr<cBridgeXSection> Bridge(const std::vector<std::pair<std::string, std::string>>& pts, long abutment,
                                        const std::string& low) {
  rt::MemoryGrid g(static_cast<long>(pts.size()) + 1, 3);
  for (size_t i = 0; i < pts.size(); ++i) g.SetRow(static_cast<long>(i) + 1, {pts[i].first, pts[i].second});
  auto b = std::make_shared<cBridgeXSection>();
  b->GetDataFromGrid(g, {});
  b->setAbutmentType(abutment);
  b->setLowStructureElevation(low);
  std::string msg;
  EXPECT_FALSE(b->CheckData(msg)) << msg;
  b->ProcessRawData();
  return b;
}

// The same skew text goes to this relation and to the engine inside Run. Bridge and valley are
// aligned at station 150 with a distance of 0.
std::shared_ptr<cBridgeRiverValley> Relation(const std::string& skew) {
  auto r = std::make_shared<cBridgeRiverValley>();
  r->setBridgeRiverSkew(skew);
  r->setAlignBridgeStation("150");
  r->setAlignValleyStation("150");
  r->setValleyToBridgeSlope("0.002");
  r->setValleyToBridgeDistance("0");
  std::string msg;
  EXPECT_FALSE(r->DataCheck(msg)) << msg;
  return r;
}

// A valley with wide overbanks and a bridge opening narrower than the valley.
struct Crossing {
  // The main channel runs from 100 to 200, with a flat bed at 100 between 130 and 170.
  std::shared_ptr<cXSectionData> valley =
      Valley({{"0", "110", "0.06"}, {"100", "102", "0.035"}, {"130", "100", ""}, {"170", "100", ""},
              {"200", "102", "0.06"}, {"400", "112", ""}},
             "100", "200");
  // The opening runs from 80 to 220 with its floor at 100, a low chord at 108, and abutment type
  // 1.
  std::shared_ptr<cBridgeXSection> bridge = Bridge({{"80", "112"}, {"130", "100"}, {"170", "100"}, {"220", "112"}}, 1,
                                                   "108");
};

class ScourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The curves and tables are loaded for every test. CreatePiers clears the global pier list, so
    // no test inherits another test's piers.
    modKb::InitKbCurves();
    modIBCPiers::InitPierCurves();
    modLarsonPierK::LoadLaursenSkewTable();
    modPiers::CreatePiers();
  }

  // Fills and runs an engine for one crossing.
  std::unique_ptr<cScour> Run(const Crossing& c, const std::vector<double>& qs, const std::string& skew = "0",
                              bool liveBed = true, const std::string& d50 = "", const std::string& d95 = "",
                              long angle = 0, bool overtop = false, double bridgeShare = -1, double left = 0,
                              double right = 0) {
    auto s = std::make_unique<cScour>();
    s->setFroelichAbutmentLengthPercent("80");
    for (double q : qs) s->AddDesignQ("100", q, q, left, right, bridgeShare < 0 ? q : bridgeShare);
    s->setAngleOfAttack(angle);
    s->setValleyXSection(c.valley);
    s->setBridgeXSection(c.bridge);
    s->setBridgeRiverSkew(skew);
    std::string msg;
    // The skew must pass SkewDataCheck before the engine is filled further.
    EXPECT_FALSE(s->SkewDataCheck(msg)) << msg;
    s->setLiveBed(liveBed);
    s->setD50(d50);
    s->setD95(d95);
    s->setBridgeRiverValley(Relation(skew));
    s->setScourWithOverTopping(overtop);
    // ComputeScour comes after every setter, because results are read only from this run.
    s->ComputeScour();
    return s;
  }
  rt::RecordingNotifier messages;
  // Every message the engine raises during a test lands in messages.
  rt::ScopedNotifier scope{messages};
};

TEST_F(ScourTest, SkewCheckMessages) {
  cScour s;
  const std::pair<const char*, const char*> cases[] = {
      {"", "Please enter a value for the Bridge Skew Angle."},
      {"abc", "The Bridge Skew angle cannot be evaluated as a number. Please re-enter."},
      {"-90", "The Bridge Skew Angle must be between -90 and 90 degrees."},
      {"90", "The Bridge Skew Angle must be between -90 and 90 degrees."},
      {"89.9", ""},
  };
  for (const auto& [skew, message] : cases) {
    s.setBridgeRiverSkew(skew);
    std::string msg = "untouched";
    // SkewDataCheck returns true only when there is a message, and it leaves msg untouched when
    // the skew passes.
    EXPECT_EQ(s.SkewDataCheck(msg), *message != 0) << skew;
    EXPECT_EQ(msg, *message ? message : "untouched") << skew;
  }
  // After the last case the stored skew is 89.9, and it converts with the same pi constant.
  EXPECT_NEAR(s.SkewRadians(), 89.9 * 3.14159265358979 / 180, 1e-15);
}

TEST_F(ScourTest, EquationsAgreeWithAHandComputationOfTheirOwnInputs) {
  Crossing c;
  modPiers::GetPiers().AddAPier(150, 112, 5, 2, 20);  // square pile bent: no round-nose cap
  // Clear-water bed with D50 0.5 in and D95 1.0 in.
  auto s = Run(c, {3000}, "0", false, "0.5", "1.0");
  ASSERT_EQ(s->NumFWs(), 1);
  const double y1 = s->FW_ValleyDepth(1), Q = 3000;
  // Both contraction equations.
  EXPECT_NEAR(s->LiveBedY2(1), y1 * std::pow(Q / s->FW_QCH(1), 0.86) * std::pow(s->W1(1) / s->BWidth(1), 0.64), 1e-9);
  EXPECT_NEAR(s->LiveBedYs(1), s->LiveBedY2(1) - y1, 1e-12);
  // Bed sizes are given in inches; dividing by 12 gives feet.
  const double d50ft = 0.5 / 12;
  // Clear-water contraction: y2 = (0.0077 Q^2 / (Dm^(2/3) W^2))^(3/7), with Dm = 1.25 D50.
  const double cw = std::pow(0.0077 * Q * Q / (std::pow(1.25 * d50ft, 2.0 / 3.0) * s->BWidth(1) * s->BWidth(1)), 3.0 / 7.0);
  EXPECT_NEAR(s->ClearWaterY2(1), cw, 1e-9);
  EXPECT_NEAR(s->ClearWaterYs(1), cw - y1, 1e-9);
  // Laursen and CSU at the pier.
  ASSERT_EQ(s->NumPiers(1), 1);
  const double y = s->DepthAtThePier(1, 1), b = 2;
  // The depth at the pier is the stage, capped at the low chord of 108, minus the bed at 100.
  EXPECT_NEAR(y, std::min(s->BridgeStage(1), 108.0) - 100, 1e-12);
  // Laursen: 1.485 K b (y/b)^0.314, with K = 1.0 at zero angle.
  EXPECT_NEAR(s->LaursenPierScour(1, 1), 1.485 * 1.0 * b * std::pow(y / b, 0.314), 1e-9);
  const double Fr = s->CSU_V1(1) / std::sqrt(32.2 * y);
  // CSU: 2 K b (y/b)^0.35 Fr^0.43. The Froude number here uses g = 32.2, while the abutment
  // equations use 32.1726.
  EXPECT_NEAR(s->CSU_PierScour(1, 1), 2 * s->CSU_KTotal(1, 1) * b * std::pow(y / b, 0.35) * std::pow(Fr, 0.43), 1e-9);
  // K total = K1 1.1 for the square nose x K2 1.0 at zero angle x K3 1.1 x K4.
  EXPECT_NEAR(s->CSU_KTotal(1, 1), 1.1 * 1.0 * 1.1 * s->CSU_K4(1, 1), 1e-12);
  EXPECT_NEAR(s->CSU_V1(1), Q / s->An2Skew(1), 1e-9);
  // Froehlich, left side.
  const double yL = s->y_LA(1);
  ASSERT_GT(yL, 0);
  const double FrL = s->V_LA(1) / std::sqrt(32.1726 * yL);
  // Froehlich: y (2.27 K1 K2 (L'/y)^0.43 Fr^0.61 + 1), with K1 0.55 for abutment type 1 and K2 1.0
  // at zero skew.
  EXPECT_NEAR(s->ys_Froehlich_LA(1),
              yL * (2.27 * 0.55 * 1.0 * std::pow(s->EL_LA(1) / yL, 0.43) * std::pow(FrL, 0.61) + 1), 1e-9);
  // HIRE, right side, when the strip's L/y ratio passes 25.
  if (!s->HIRE_RA_NotApplicable(1) && s->HIRE_RA_ys(1) > 0) {
    const double hy = s->HIRE_RA_y(1);
    const double hFr = s->HIRE_RA_V(1) / std::sqrt(32.1726 * hy);
    // HIRE: y x 4 Fr^0.33 (K1 / 0.55) K2.
    EXPECT_NEAR(s->HIRE_RA_ys(1), hy * 4 * std::pow(hFr, 0.33) * (0.55 / 0.55) * 1.0, 1e-9);
    EXPECT_GT(s->HIRE_RA_LtoYratio(1), 25);
  }
  // The split read-outs add up and the pier elevations hang from the bridge bottom.
  EXPECT_NEAR(s->FW_Qcheck(1), s->FW_QL(1) + s->FW_QCH(1) + s->FW_QR(1), 1e-9);
  EXPECT_NEAR(s->FW_Qcheck(1), Q, 0.01 * Q);
  // The CSU scour elevation hangs from the pier bottom, while the Laursen one is measured down
  // from the bed at 100.
  EXPECT_NEAR(s->Piers_CSU_ScourElev(1, 1) + s->CSU_PierScour(1, 1), s->Pier_Bottom_Elev(1), 1e-12);
  EXPECT_NEAR(s->Piers_Laursen_ScourElev(1, 1) + s->LaursenPierScour(1, 1), 100, 1e-12);
  // Without overtopping no flow crosses the road, so Q2 equals the design flow.
  EXPECT_EQ(s->QOvertop(1), 0);
  EXPECT_EQ(s->Q2(1), s->FW_Q(1));
}

TEST_F(ScourTest, ContractionWithAllFlowInAnEqualChannelIsZero) {
  Crossing c;
  // Valley and bridge are the same 100 ft rectangle, so the width ratio is 1 and only the flow
  // ratio counts.
  c.valley = Valley({{"0", "110", "0.035"}, {"0", "100", ""}, {"100", "100", ""}, {"100", "110", ""}}, "0", "100");
  c.bridge = Bridge({{"0", "110"}, {"0", "100"}, {"100", "100"}, {"100", "110"}}, 1, "120");
  auto s = Run(c, {2000});
  EXPECT_NEAR(s->FW_QCH(1), 2000, 1);
  EXPECT_NEAR(s->W1(1), s->BWidth(1), 1e-9);
  EXPECT_NEAR(s->LiveBedY2(1), s->FW_ValleyDepth(1) * std::pow(2000 / s->FW_QCH(1), 0.86), 1e-9);
  // With the live-bed option the clear-water depth is left at 0.
  EXPECT_EQ(s->ClearWaterY2(1), 0);  // live-bed option
  // Without a D50 the label is "No_D50" and the critical velocity stays 0.
  EXPECT_EQ(s->LiveBedOrClearWaterByCalc(1), "No_D50");
  EXPECT_EQ(s->MainChannel_Vc(1), 0);
}

TEST_F(ScourTest, BedMaterialLabelAndD50Parsing) {
  Crossing c;
  // A blank, an unparseable, a zero or a negative D50 each count as no D50.
  for (const char* d50 : {"", "abc", "0", "-1"}) {
    auto s = Run(c, {3000}, "0", true, d50);
    EXPECT_FALSE(s->HasD50()) << d50;
    EXPECT_EQ(s->LiveBedOrClearWaterByCalc(1), "No_D50") << d50;
  }
  // Coarse bed: critical velocity above the channel velocity.
  auto coarse = Run(c, {3000}, "0", true, "20");
  EXPECT_GT(coarse->MainChannel_Vc(1), coarse->MainChannel_Average_V(1));
  EXPECT_EQ(coarse->LiveBedOrClearWaterByCalc(1), "Clear_Water");
  auto fine = Run(c, {3000}, "0", true, "0.001");
  EXPECT_LT(fine->MainChannel_Vc(1), fine->MainChannel_Average_V(1));
  EXPECT_EQ(fine->LiveBedOrClearWaterByCalc(1), "Live_Bed");
  // 0.001 in x 25.4 = 0.0254 mm.
  EXPECT_DOUBLE_EQ(fine->D50mm(), 0.0254);
}

TEST_F(ScourTest, PierCoefficients) {
  struct Case {
    long angle;
    long type;
    double L, b;
    double K1, K2, laursenK;
  };
  const Case cases[] = {
      {30, 1, 40, 2, 1.0, 3.5, 3.8},   // L/b 20: K2 ratio capped at 12, table row 14
      {5, 1, 8, 2, 1.0, 1.21, 1.2},    // the type's K1 still applies at 5 degrees (1.0 for type 1)
      {5, 5, 8, 2, 1.1, 1.21, 1.2},    // square nose keeps 1.1 at 5 degrees
      {10, 5, 14, 2, 1.0, 0, 1.6},     // L/b 7 at 10 degrees interpolates 1.5 and 1.7
      {0, 5, 14, 2, 1.1, 1.0, 1.0},    // angle 0: the type's Laursen K, K2 = 1
  };
  Crossing c;
  for (const auto& k : cases) {
    // The pier list is global, so it is cleared before each case adds its single pier.
    modPiers::CreatePiers();
    modPiers::GetPiers().AddAPier(150, 112, k.type, k.b, k.L);
    auto s = Run(c, {3000}, "0", true, "", "", k.angle);
    EXPECT_DOUBLE_EQ(s->CSU_K1(1), k.K1) << k.angle << " " << k.type;
    // A K2 of 0 in the table means that case's K2 is not checked.
    if (k.K2 > 0) {
      EXPECT_DOUBLE_EQ(s->CSU_K2(1), k.K2) << k.angle;
    }
    EXPECT_DOUBLE_EQ(s->Laursen_Pier_K(1), k.laursenK) << k.angle;
    // K3 is 1.1 in every case.
    EXPECT_DOUBLE_EQ(s->CSU_K3(1), 1.1);
  }
}

TEST_F(ScourTest, ArmouringFactorOnlyForCoarseBeds) {
  Crossing c;
  modPiers::GetPiers().AddAPier(150, 112, 5, 2, 20);
  // K4 is used for D50 0.1 in (2.54 mm) but not for 0.05 in (1.27 mm).
  auto fine = Run(c, {3000}, "0", true, "0.05", "5");  // 1.27 mm
  EXPECT_FALSE(fine->UseCSU_K4());
  EXPECT_EQ(fine->CSU_K4(1, 1), 1);
  auto coarse = Run(c, {3000}, "0", true, "0.1", "1");  // 2.54 mm and 25.4 mm
  EXPECT_TRUE(coarse->UseCSU_K4());
  EXPECT_NEAR(coarse->CSU_K4(1, 1),
              modLarsonPierK::GetCSU_K4(coarse->CSU_V1(1), coarse->DepthAtThePier(1, 1), 2, 0.1 / 12, 1.0 / 12), 1e-15);
}

TEST_F(ScourTest, RoundNoseAlignedWithTheFlowIsCapped) {
  // A very fast, narrow opening so that the uncapped CSU scour would exceed the cap.
  Crossing c;
  // Round nose (type 1), width 0.5, length 5, at zero angle.
  modPiers::GetPiers().AddAPier(150, 112, 1, 0.5, 5);
  auto s = Run(c, {30000});
  const double y = s->DepthAtThePier(1, 1);
  const double Fr = s->CSU_V1(1) / std::sqrt(32.2 * y);
  // The cap is 2.4 b for Fr at or below 0.8 and 3.0 b above; the engine returns the cap itself.
  const double cap = (Fr <= 0.8 ? 2.4 : 3.0) * 0.5;
  const double uncapped = 2 * s->CSU_KTotal(1, 1) * 0.5 * std::pow(y / 0.5, 0.35) * std::pow(Fr, 0.43);
  ASSERT_GT(uncapped, cap);
  EXPECT_DOUBLE_EQ(s->CSU_PierScour(1, 1), cap);
}

TEST_F(ScourTest, AbutmentCoefficients) {
  Crossing c;
  // At 30 degrees of skew the two abutment angles are 60 and 120. K2 = (theta/90)^0.13:
  // (60/90)^0.13 is about 0.9487 and (120/90)^0.13 about 1.0381.
  auto s = Run(c, {3000}, "30");
  EXPECT_DOUBLE_EQ(s->Froehlich_K1_LA(), 0.55);
  EXPECT_DOUBLE_EQ(s->Froehlich_K2_Theta_LA(), 60);
  EXPECT_DOUBLE_EQ(s->Froehlich_K2_Theta_RA(), 120);
  EXPECT_NEAR(s->Froehlich_K2_LA(), 0.9487, 1e-4);
  EXPECT_NEAR(s->Froehlich_K2_RA(), 1.0381, 1e-4);
  // The bridge width is the span between the two W2 stations projected by cos(skew).
  EXPECT_NEAR(s->BWidth(1), (s->W2Right(1) - s->W2Left(1)) * std::cos(30 * 3.14159265358979 / 180), 1e-12);
  // Type 3 gives K1 0.82, and at zero skew K2 is 1.
  c.bridge->setAbutmentType(3);
  auto wing = Run(c, {3000});
  EXPECT_DOUBLE_EQ(wing->Froehlich_K1_RA(), 0.82);
  EXPECT_DOUBLE_EQ(wing->Froehlich_K2_RA(), 1.0);
}

TEST_F(ScourTest, OvertoppingReducesTheObstructedFlowButNotBelowHalf) {
  Crossing c;
  auto plain = Run(c, {3000});
  const double Qa = plain->Qa(1);
  ASSERT_GT(Qa, 0);
  // The road flow is subtracted from Qa but never below half of it: 0.7 Qa leaves 0.3 Qa, clamped
  // to 0.5 Qa, while 0.2 Qa leaves 0.8 Qa.
  auto big = Run(c, {3000}, "0", true, "", "", 0, true, 3000, 0.7 * Qa, 0);
  EXPECT_NEAR(big->Qe_LA(1), 0.5 * Qa, 1e-9);
  auto small = Run(c, {3000}, "0", true, "", "", 0, true, 3000, 0.2 * Qa, 0);
  EXPECT_NEAR(small->Qe_LA(1), 0.8 * Qa, 1e-9);
  // With no road flow on the right, the right side keeps Qc.
  EXPECT_EQ(small->Qe_RA(1), small->Qc(1));  // no road flow on the right
  EXPECT_EQ(plain->Qe_LA(1), Qa);
  // The effective length and the HIRE strip still work on the whole Qa.
  EXPECT_EQ(big->EL_LA(1), plain->EL_LA(1));
  EXPECT_EQ(big->HIRE_LA_Q(1), plain->HIRE_LA_Q(1));
}

TEST_F(ScourTest, OvertoppingRunWithTheWholeFlowThroughTheBridgeMatchesThePlainRun) {
  Crossing c;
  modPiers::GetPiers().AddAPier(150, 112, 1, 2, 20);
  auto plain = Run(c, {2000, 4000}, "10", false, "0.5", "1");
  // Overtopping is on, but the bridge share defaults to the whole flow, so every result must match
  // exactly.
  auto over = Run(c, {2000, 4000}, "10", false, "0.5", "1", 0, true);
  for (long r = 1; r <= 2; ++r) {
    EXPECT_EQ(over->LiveBedYs(r), plain->LiveBedYs(r));
    EXPECT_EQ(over->ClearWaterYs(r), plain->ClearWaterYs(r));
    EXPECT_EQ(over->CSU_PierScour(r, 1), plain->CSU_PierScour(r, 1));
    EXPECT_EQ(over->ys_Froehlich_LA(r), plain->ys_Froehlich_LA(r));
    EXPECT_EQ(over->HIRE_RA_ys(r), plain->HIRE_RA_ys(r));
    EXPECT_EQ(over->Bridge_Q(r), plain->Bridge_Q(r));
  }
  // A smaller bridge share lowers both contraction depths.
  auto share = Run(c, {4000}, "10", false, "0.5", "1", 0, true, 3000);
  EXPECT_LT(share->LiveBedY2(1), plain->LiveBedY2(2));
  EXPECT_LT(share->ClearWaterY2(1), plain->ClearWaterY2(2));
  EXPECT_EQ(share->Bridge_Q(1), 3000);
}

TEST_F(ScourTest, TopWidthsAroundTwoStations) {
  Crossing c;
  auto s = Run(c, {3000});
  std::array<double, 3> tw{};
  // Limits far outside the wet stretch: everything is in the middle.
  s->ComputeTopWidths(1, -1000, 1000, tw);
  EXPECT_DOUBLE_EQ(tw[0], 0);
  EXPECT_DOUBLE_EQ(tw[2], 0);
  const double whole = tw[1];
  // Both limits inside the stretch: the three parts make up the whole.
  s->ComputeTopWidths(1, 140, 160, tw);
  EXPECT_NEAR(tw[0] + tw[1] + tw[2], whole, 1e-4);
  // The middle part is 160 - 140 = 20, within single-precision rounding.
  EXPECT_NEAR(tw[1], 20, 1e-5);  // stretch ends are held at single precision
  // A stretch entirely left of L gives its whole width to the left part.
  s->ComputeTopWidths(1, 1000, 2000, tw);
  EXPECT_NEAR(tw[0], whole, 1e-9);
}

// A zero pier width stops the run with failure number 11 instead of producing a result.
TEST_F(ScourTest, DivisionsByZeroEndTheCommand) {
  Crossing c;
  // A pier of no width.
  modPiers::GetPiers().AddAPier(150, 112, 1, 0, 0);
  try {
    Run(c, {3000});
    FAIL() << "no failure";
  } catch (const rt::RuntimeFailure& f) {
    EXPECT_EQ(f.number, 11);
  }
  // A main channel that carries nothing: overbank stations at one point.
  modPiers::CreatePiers();
  c.valley = Valley({{"0", "110", "0.06"}, {"100", "102", "0.035"}, {"130", "100", ""}, {"170", "100", ""},
                     {"200", "102", "0.06"}, {"400", "112", ""}},
                    "0", "0");
  EXPECT_THROW(Run(c, {3000}), rt::RuntimeFailure);
}

TEST(HireStrip, NotApplicableAtARatioOf25OrLess) {
  struct Case {
    double TW, y, V;
    bool notApplicable;
  };
  const Case cases[] = {{25, 1, 2, true}, {24, 1, 2, true}, {25.5, 1, 2, false}, {100, 2, 3, false}};
  for (const auto& c : cases) {
    double Fr = 0, ys = -1, ratio = 0;
    bool na = false;
    // HireStripScour runs with K1 0.82 and K2 1.0. Strips with TW/y of 25 or less are not
    // applicable and report 0 scour: 25/1 and 24/1 are not applicable, 25.5/1 is.
    cScour::HireStripScour(c.TW, c.y, c.V, 0.82, 1.0, Fr, ys, ratio, na);
    EXPECT_EQ(na, c.notApplicable) << c.TW << "/" << c.y;
    EXPECT_DOUBLE_EQ(ratio, c.TW / c.y);
    EXPECT_DOUBLE_EQ(Fr, c.V / std::sqrt(32.1726 * c.y));
    const double expected = c.notApplicable ? 0 : c.y * 4 * std::pow(Fr, 0.33) * (0.82 / 0.55) * 1.0;
    EXPECT_NEAR(ys, expected, 1e-12);
  }
}

TEST_F(ScourTest, NoPiersGivesEmptyPierResults) {
  Crossing c;
  auto s = Run(c, {1000, 2000});
  EXPECT_FALSE(s->HasPiersForScour());
  EXPECT_EQ(s->NumPiers(1), 0);
  EXPECT_EQ(s->NumPiers(2), 0);
  // The HIRE left width is the left valley bridge station minus the record's outer station.
  EXPECT_EQ(s->HIRE_LA_CalcWidth(1), s->LeftValleyBStation(1) - s->Record(1).HIRE_LA_OuterStation);
}

}  // namespace
