#include "compute/cBackWater.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BackwaterFixture.h"
#include "model/cPiers.h"
#include "model/modMath.h"
#include "runtime/RuntimeFailure.h"

namespace {

using namespace bwtest;

constexpr double kPi = 3.14159265358979;

// The discharge split of a rectangular valley (bed 100, width W, n 0.035,
// slope 0.001) at stations L and R, in proportion to A^(5/3) / P^(2/3).
struct Split {
  double qa, qb, qc;
};
Split BoxSplit(double W, double stage, double L, double R) {
  const double d = stage - 100;
  const double qTotal = modMath::ManningQ(0.035, W * d, W + 2 * d, 0.001);
  const auto f = [](double A, double P) { return std::pow(A, 5.0 / 3.0) / std::pow(P, 2.0 / 3.0); };
  const double fl = f(L * d, d + L), fm = f((R - L) * d, R - L), fr = f((W - R) * d, (W - R) + d);
  const double sum = fl + fm + fr;
  return {qTotal * fl / sum, qTotal * fm / sum, qTotal * fr / sum};
}

double Rel(double expected) { return 1e-9 * std::max(1.0, std::fabs(expected)); }

class BackWaterTest : public EngineTest {};

TEST_F(BackWaterTest, BoxValleyAndBoxOpeningFollowTheFormulas) {
  struct Case {
    std::string skew;
    double alignValley;  // valley station of bridge station 50
    bool pier;
  };
  const Case cases[] = {{"0", 150, false}, {"0", 80, false}, {"20", 150, true}, {"-35", 120, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("skew " + c.skew + " align " + std::to_string(c.alignValley));
    modPiers::CreatePiers();
    cPiers& piers = modPiers::GetPiers();
    if (c.pier) piers.AddAPier(30, 118, 1, 2, 0);  // single round column, curve 1
    const double Q = 3000;
    auto bw = Engine({Q}, BoxValley(), BoxBridge(), Relation(c.skew, c.alignValley));
    ASSERT_EQ(bw->NumBWs(), 1);
    EXPECT_EQ(bw->BW_RP(1), "10");
    EXPECT_EQ(bw->BW_Q(1), Q);

    // Stages: the valley carries Q at its stage; the bridge takes the same depth.
    const double d = bw->BW_ValleyDepth(1);
    EXPECT_EQ(bw->BW_ValleyStage(1) - 100, d);
    EXPECT_NEAR(modMath::ManningQ(0.035, 300 * d, 300 + 2 * d, 0.001), Q, 0.05);
    EXPECT_EQ(bw->BW_BridgeStage(1), 100 + d);
    EXPECT_EQ(bw->BW_FreeBoard(1), 115 - (100 + d));

    // Opening: 100 ft wide, vertical banks.
    const double skewDeg = std::stod(c.skew);
    const double rad = skewDeg * kPi / 180;
    EXPECT_NEAR(bw->BW_An2(1), 100 * d, Rel(100 * d));
    EXPECT_NEAR(bw->BW_An2Skew(1), std::cos(rad) * 100 * d, Rel(100 * d));
    EXPECT_NEAR(bw->BW_Vn2(1), Q / (std::cos(rad) * 100 * d), Rel(10));
    EXPECT_NEAR(bw->BW_BridgeBElev(1), 100 + d * 2 / 3, Rel(100));
    EXPECT_EQ(bw->BW_BridgeBLeftStation(1), 0);
    EXPECT_EQ(bw->BW_BridgeBRightStation(1), 100);
    const double L = c.alignValley - 50 * std::cos(rad), R = c.alignValley + 50 * std::cos(rad);
    EXPECT_NEAR(bw->BW_ValleyBLeftStation(1), L, Rel(L));
    EXPECT_NEAR(bw->BW_ValleyBRightStation(1), R, Rel(R));
    EXPECT_NEAR(bw->BW_BWidth(1), R - L, Rel(100));

    // Split of the valley discharge and the opening ratio.
    const Split s = BoxSplit(300, bw->BW_ValleyStage(1), L, R);
    EXPECT_NEAR(bw->BW_Qa(1), s.qa, Rel(s.qa));
    EXPECT_NEAR(bw->BW_Qb(1), s.qb, Rel(s.qb));
    EXPECT_NEAR(bw->BW_Qc(1), s.qc, Rel(s.qc));
    EXPECT_EQ(bw->BW_Qcheck(1), bw->BW_Qa(1) + bw->BW_Qb(1) + bw->BW_Qc(1));
    const double M = s.qb / (s.qa + s.qb + s.qc);
    EXPECT_NEAR(bw->BW_M(1), M, Rel(M));

    // Kb on curve 1 (spill-through), written out.
    const double kb = (-5.6472178 * M + 1.2936649 * M * M + 0.81928158 * M * M * M) + 3.5233068;
    EXPECT_NEAR(bw->BW_Kb(1), kb, Rel(kb));

    const double e = modMath::Eccentricity(bw->BW_Qa(1), bw->BW_Qc(1));
    EXPECT_EQ(bw->BW_Eccen(1), e);
    double resid = 0;
    bool err = true;
    std::string msg;
    EXPECT_EQ(bw->BW_Ke(1), modIBCEccentric::GetDelKefromMEccen(e, bw->BW_M(1), resid, err, msg));
    EXPECT_FALSE(err);
    if (c.alignValley == 80) {
      EXPECT_GT(bw->BW_Ke(1), 0);  // opening near the left bank: eccentric
    }

    // Piers: a 2 ft column standing on the bed up to the water surface.
    if (c.pier) {
      const double aPiers = (bw->BW_BridgeStage(1) - 100) * 2;
      EXPECT_NEAR(bw->BW_APiers(1), aPiers, Rel(aPiers));
      EXPECT_NEAR(bw->BW_J(1), aPiers / bw->BW_An2Skew(1), Rel(1));
      double dk = 0, sigma = 0;
      const double kp = modIBCPiers::GetDelKp(1, bw->BW_J(1), bw->BW_M(1), dk, sigma, err, msg);
      EXPECT_NEAR(bw->BW_Kp(1), kp, Rel(kp));
      EXPECT_GT(kp, 0);
      EXPECT_EQ(piers.PierBottomElev(1), 100);
      EXPECT_EQ(piers.An2(), bw->BW_An2Skew(1));
      EXPECT_EQ(piers.M(), bw->BW_M(1));
    } else {
      EXPECT_EQ(bw->BW_APiers(1), 0);
      EXPECT_EQ(bw->BW_J(1), 0);
      EXPECT_EQ(bw->BW_Kp(1), 0);
    }

    EXPECT_EQ(bw->BW_SkewDegree(1), skewDeg);
    EXPECT_EQ(bw->BW_Ks(1), modIBCKs::GetDelKsAfromMTheta(std::fabs(skewDeg), bw->BW_M(1), resid, err, msg));
    if (skewDeg == 0) {
      EXPECT_EQ(bw->BW_Ks(1), 0);
    } else {
      EXPECT_LT(bw->BW_Ks(1), 0);
    }

    const double kTotal = bw->BW_Kb(1) + bw->BW_Kp(1) + bw->BW_Ke(1) + bw->BW_Ks(1);
    EXPECT_EQ(bw->BW_KTotal(1), kTotal);
    const double v = bw->BW_Vn2(1);
    EXPECT_EQ(bw->BW_Hbw(1), (kTotal * 1.5) * (v * v) / 64.3452);
    // Scaled to K* = 1 and Vn2 = 4 the engine's backwater is 0.37299 ft.
    EXPECT_NEAR(bw->BW_Hbw(1) / (kTotal * v * v) * 16, 0.37299, 5e-6);
    EXPECT_TRUE(rec.messages.empty()) << rec.messages.front().text;
  }
}

TEST_F(BackWaterTest, SkewSignGivesTheSameAreaAndIncrement) {
  auto plus = Engine({3000}, BoxValley(), BoxBridge(), Relation("20"));
  auto minus = Engine({3000}, BoxValley(), BoxBridge(), Relation("-20"));
  EXPECT_EQ(plus->BW_An2Skew(1), minus->BW_An2Skew(1));
  EXPECT_EQ(plus->BW_Ks(1), minus->BW_Ks(1));
  EXPECT_EQ(plus->BW_Hbw(1), minus->BW_Hbw(1));
  EXPECT_EQ(plus->BW_SkewDegree(1), 20);
  EXPECT_EQ(minus->BW_SkewDegree(1), -20);
  EXPECT_LT(plus->BW_An2Skew(1), plus->BW_An2(1));
}

TEST_F(BackWaterTest, StageAboveTheLowChordUsesTheLowChordArea) {
  modPiers::GetPiers().AddAPier(50, 125, 1, 2, 0);
  auto bw = Engine({3000, 50000}, BoxValley(), BoxBridge(), Relation());
  EXPECT_GT(bw->BW_FreeBoard(1), 0);
  EXPECT_NEAR(bw->BW_APiers(1), (bw->BW_BridgeStage(1) - 100) * 2, 1e-9);

  EXPECT_LT(bw->BW_FreeBoard(2), 0);
  EXPECT_GT(bw->BW_BridgeStage(2), 115);
  EXPECT_DOUBLE_EQ(bw->BW_An2(2), 1500);  // 100 ft x 15 ft below the low chord
  EXPECT_DOUBLE_EQ(bw->BW_APiers(2), 15 * 2);
  EXPECT_DOUBLE_EQ(bw->BW_Vn2(2), 50000 / 1500.0);
}

TEST_F(BackWaterTest, FailedStageSearchOrNoOpeningGivesMinusOneAndGoesOn) {
  modPiers::GetPiers().AddAPier(50, 125, 1, 2, 0);
  auto bw = Engine({1e15, 3000, 0}, BoxValley(), BoxBridge(), Relation());
  ASSERT_EQ(Shown(), std::vector<std::string>{"CAN NOT FIND ELEVATION TO MEET Q"});
  for (long i : {1L, 3L}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bw->BW_Hbw(i), -1);
    EXPECT_EQ(bw->BW_Vn2(i), 0);
    EXPECT_EQ(bw->BW_ValleyStage(i), 100);
    EXPECT_EQ(bw->BW_BridgeStage(i), 100);
    EXPECT_EQ(bw->BW_FreeBoard(i), 15);
    EXPECT_EQ(bw->BW_An2(i), 0);
    EXPECT_EQ(bw->BW_BridgeBElev(i), 100);
    // The rest of the record stays as it was: zero.
    for (double f : {bw->BW_ValleyBLeftStation(i), bw->BW_Qa(i), bw->BW_Qb(i), bw->BW_Qcheck(i), bw->BW_M(i),
                     bw->BW_BWidth(i), bw->BW_Kb(i), bw->BW_Ke(i), bw->BW_APiers(i), bw->BW_Kp(i),
                     bw->BW_SkewDegree(i), bw->BW_Ks(i), bw->BW_KTotal(i)})
      EXPECT_EQ(f, 0);
  }
  EXPECT_GT(bw->BW_Hbw(2), 0);
  EXPECT_GT(bw->BW_Kp(2), 0);
  // The pier set was last written by record 2 (records 1 and 3 leave it alone).
  EXPECT_EQ(modPiers::GetPiers().M(), bw->BW_M(2));
}

TEST_F(BackWaterTest, LowOpeningRatioShowsEachRefusingLookupOncePerRecord) {
  // A 100 ft opening in a 3000 ft valley: M is about 0.03.
  auto withPier = Engine({3000, 4000}, BoxValley(3000), BoxBridge(), Relation("0", 1500));
  const auto shownWithPier = Shown();
  rec.messages.clear();
  modPiers::GetPiers().AddAPier(50, 125, 1, 2, 0);
  auto bw = Engine({3000, 4000}, BoxValley(3000), BoxBridge(), Relation("0", 1500));
  const auto shown = Shown();

  ASSERT_LT(bw->BW_M(1), 0.1);
  const std::vector<std::string> prefixes = {"modKB.GetKBfromM: M = ", "modIBCEccentric.GetDelKefromMEccen: M = ",
                                             "Piers: GetDelKp M = ", "modIBCKs.GetDelKsAfromMTheta: M = "};
  ASSERT_EQ(shown.size(), 8u);
  for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i].rfind(prefixes[i % 4], 0), 0u) << shown[i];
  for (const auto& m : rec.messages) EXPECT_EQ(m.title, "");
  // The record is completed with the failure values.
  for (long i : {1L, 2L}) {
    EXPECT_EQ(bw->BW_Kb(i), -1);
    EXPECT_EQ(bw->BW_Ke(i), -0.1);
    EXPECT_EQ(bw->BW_Kp(i), -1);
    EXPECT_EQ(bw->BW_Ks(i), -0.1);
    EXPECT_DOUBLE_EQ(bw->BW_KTotal(i), -2.2);
  }

  // Without a pier in the set the pier step shows nothing, although the
  // eccentricity lookup just before it failed.
  ASSERT_EQ(shownWithPier.size(), 6u);
  for (size_t i = 0; i < shownWithPier.size(); ++i) {
    const size_t k = i % 3 == 2 ? 3 : i % 3;
    EXPECT_EQ(shownWithPier[i].rfind(prefixes[k], 0), 0u) << shownWithPier[i];
  }
  EXPECT_EQ(withPier->BW_Kp(1), 0);
}

TEST_F(BackWaterTest, ListInputsAndLifecycle) {
  cBackWater bw;
  EXPECT_EQ(bw.NumBWs(), 0);
  try {
    bw.ComputeBackWaters();
    FAIL() << "inputs are required";
  } catch (const rt::RuntimeFailure& f) {
    EXPECT_EQ(f.number, rt::kObjectNotSet);
  }
  bw.setValleyXSection(BoxValley());
  bw.setBridgeXSection(BoxBridge());
  bw.setBridgeRiverValley(Relation());
  bw.ComputeBackWaters();  // nothing to compute
  EXPECT_EQ(bw.NumBWs(), 0);

  bw.AddDesignQ("100", 3000);
  bw.AddDesignQ("100", 3000);
  EXPECT_EQ(bw.BW_RP(2), "100");
  EXPECT_EQ(bw.BW_Q(2), 3000);
  EXPECT_EQ(bw.BW_Hbw(2), 0);
  EXPECT_EQ(bw.BWOT_Hbw(2), 0);
  EXPECT_EQ(bw.BW_RP(0), "");
  EXPECT_EQ(bw.BW_M(0), 0);
  EXPECT_THROW(bw.BW_Q(3), rt::RuntimeFailure);
  EXPECT_THROW(bw.BWOT_M(3), rt::RuntimeFailure);
  bw.ComputeBackWaters();
  EXPECT_GT(bw.BW_Hbw(1), 0);
  EXPECT_EQ(bw.BW_Hbw(1), bw.BW_Hbw(2));  // the list is neither merged nor sorted

  // A record added after the computation stays zero until the next one.
  bw.AddDesignQ("500", 6000);
  EXPECT_EQ(bw.BW_Hbw(3), 0);
  bw.ComputeBackWaters();
  EXPECT_GT(bw.BW_Hbw(3), bw.BW_Hbw(1));

  bw.ResetClass();
  EXPECT_EQ(bw.NumBWs(), 0);
  EXPECT_EQ(bw.ValleyXSection(), nullptr);
  EXPECT_EQ(bw.BridgeRiverValley(), nullptr);
}

TEST_F(BackWaterTest, ReducedBridgeDischarge) {
  modPiers::GetPiers().AddAPier(30, 125, 1, 2, 0);
  auto bw = Engine({3000}, BoxValley(), BoxBridge(), Relation("20", 120));
  const double qb = bw->BW_Qb(1), a = bw->BW_An2Skew(1);

  struct Case {
    double qBridge, used, m;
  };
  const Case cases[] = {
      {3000, 3000, qb / 3000},   // the design discharge: M = Qb / Q
      {2000, 2000, qb / 2000},
      {qb / 2, qb / 2, 1},       // below Qb: M = 1
      {0, 0.0001, 1},            // floor of 0.0001
      {-50, 0.0001, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.qBridge);
    bw->ComputeBackWaterForOverTopping(1, c.qBridge);
    EXPECT_EQ(bw->BWOT_QBridge(1), c.used);
    EXPECT_DOUBLE_EQ(bw->BWOT_M(1), c.m);
    bool err = true;
    std::string msg;
    EXPECT_EQ(bw->BWOT_Kb(1), modKb::GetKbForAbutment(1, bw->BWOT_M(1), bw->BW_BWidth(1), err, msg));
    EXPECT_EQ(bw->BWOT_Vn2(1), c.used / a);
    const double kTotal = bw->BWOT_Kb(1) + bw->BW_Kp(1) + bw->BW_Ke(1) + bw->BW_Ks(1);
    EXPECT_EQ(bw->BWOT_KTotal(1), kTotal);
    EXPECT_EQ(bw->BWOT_Hbw(1), (kTotal * 1.5) * (bw->BWOT_Vn2(1) * bw->BWOT_Vn2(1)) / 64.3452);
  }
  // At M = 1 Kb is 0 and the tiny discharge leaves practically no backwater.
  EXPECT_EQ(bw->BWOT_Kb(1), 0);
  EXPECT_EQ(bw->BWOT_KTotal(1), 0 + bw->BW_Kp(1) + bw->BW_Ke(1) + bw->BW_Ks(1));
  EXPECT_LT(std::fabs(bw->BWOT_Hbw(1)), 1e-12);

  // Given as an overtopping discharge instead.
  bw->ComputeBackWaterWithOverTop(1, 1000);
  EXPECT_EQ(bw->BWOT_QBridge(1), 2000);
  EXPECT_DOUBLE_EQ(bw->BWOT_M(1), qb / 2000);
  // The plain record is left alone.
  EXPECT_EQ(bw->BW_Vn2(1), 3000 / a);
  EXPECT_TRUE(rec.messages.empty());
}

TEST_F(BackWaterTest, ReducedDischargeOfARecordWithoutOpening) {
  auto bw = Engine({0}, BoxValley(), BoxBridge(), Relation());
  bw->ComputeBackWaterForOverTopping(1, 500);
  EXPECT_EQ(bw->BWOT_Vn2(1), 0);
  EXPECT_EQ(bw->BWOT_Hbw(1), -1);
  EXPECT_EQ(bw->BWOT_KTotal(1), 0);  // keeps its previous value
}

TEST_F(BackWaterTest, DivisionByZeroEndsTheComputationAtThatRecord) {
  // A discharge so small that the valley stage stays within 0.0001 ft of the
  // bed, where the valley carries nothing, while the bridge already has area:
  // the opening ratio Qb / Qcheck would be 0 / 0.
  auto bw = std::make_shared<cBackWater>();
  bw->AddDesignQ("2", 3000);
  bw->AddDesignQ("5", 1e-7);
  bw->AddDesignQ("10", 4000);
  bw->setValleyXSection(BoxValley());
  bw->setBridgeXSection(BoxBridge());
  bw->setBridgeRiverValley(Relation());
  try {
    bw->ComputeBackWaters();
    FAIL() << "expected a division by zero";
  } catch (const rt::RuntimeFailure& f) {
    EXPECT_EQ(f.number, rt::kDivisionByZero);
  }
  EXPECT_GT(bw->BW_Hbw(1), 0);
  EXPECT_GT(bw->BW_Vn2(2), 0);  // the bridge has area
  EXPECT_EQ(bw->BW_Qcheck(2), 0);
  EXPECT_EQ(bw->BW_M(2), 0);
  EXPECT_EQ(bw->BW_Hbw(2), 0);
  EXPECT_EQ(bw->BW_ValleyStage(3), 0);  // never reached
}

}  // namespace
