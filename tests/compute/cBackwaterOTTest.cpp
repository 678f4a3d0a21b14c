/*
 * Tests how each design discharge is split between the bridge opening and flow over the left and
 * right road profiles. Each test first computes a cBackWater engine with the shared fixture. It
 * then hands the engine and the two road profiles to cBackwaterOT and calls ComputeBWOT3, which
 * needs the engine set and writes the bridge discharge it settles on back into the engine's
 * overtopping record. The checks compare the split with the engine's valley flows Qa, Qb and Qc,
 * with the bridge stage plus the reduced-discharge backwater, and with GetCalcBridgeQ evaluated
 * next to the result.
 */
#include "compute/cBackwaterOT.h"

#include <gtest/gtest.h>

#include <cmath>

#include "BackwaterFixture.h"
#include "runtime/RuntimeFailure.h"

namespace {

using namespace bwtest;

// A level road crest at elevation `crest` from station 0 to `length`.
std::shared_ptr<cRoadGradeProfile> LevelRoad(double crest, double length = 200) {
  // std::to_string writes six decimals, so the crest text carries the given elevation to a
  // millionth of a foot.
  const std::string c = std::to_string(crest);
  return Road({{"0", c}, {std::to_string(length), c}});
}

class OvertoppingTest : public EngineTest {
 protected:
  // Sets the engine and both profiles, then computes. An empty Road({}) stands for a side with no
  // road.
  std::shared_ptr<cBackwaterOT> Split(const std::shared_ptr<cBackWater>& bw, std::shared_ptr<cRoadGradeProfile> left,
                                      std::shared_ptr<cRoadGradeProfile> right) {
    auto ot = std::make_shared<cBackwaterOT>();
    ot->setBackwater(bw);
    ot->setRoadGradeL(std::move(left));
    ot->setRoadGradeR(std::move(right));
    ot->ComputeBWOT3();
    return ot;
  }
};

TEST_F(OvertoppingTest, SmallDischargesNeverOvertop) {
  auto bw = Engine({150, 200}, BoxValley(), BoxBridge(), Relation());
  auto ot = Split(bw, LevelRoad(100.1), LevelRoad(100.1));  // roads barely above the bed
  for (long n : {1L, 2L}) {
    EXPECT_EQ(ot->BWOT_QBridge(n), bw->BW_Q(n));
    EXPECT_EQ(ot->BWOT_QOT(n), 0);
    EXPECT_EQ(ot->BWOT_QOT_L(n), 0);
    EXPECT_EQ(ot->BWOT_OTMaxDepth(n), 0);
    EXPECT_EQ(bw->BWOT_QBridge(n), bw->BW_Q(n));
    EXPECT_EQ(ot->BWOT_OTElev(n), bw->BW_BridgeStage(n) + bw->BWOT_Hbw(n));
    EXPECT_GT(ot->BWOT_OTElev(n), 100.1);
  }
}

TEST_F(OvertoppingTest, FiveCubicFeetOrLessAtTheFirstTrialIsNoOvertopping) {
  auto bw = Engine({3000}, BoxValley(), BoxBridge(), Relation());
  // Runs the reduced-discharge backwater for 2 ft^3/s off the bridge, so the headwater
  // BW_BridgeStage + BWOT_Hbw is known before the crest is placed 0.2 ft below it.
  bw->ComputeBackWaterForOverTopping(1, 3000 - 2);
  const double head = bw->BW_BridgeStage(1) + bw->BWOT_Hbw(1);
  // 10 ft of crest 0.2 ft below the headwater: 3 x 0.2^1.5 x 10, about 2.7 ft^3/s.
  auto ot = Split(bw, LevelRoad(head - 0.2, 10), Road({}));
  EXPECT_EQ(ot->BWOT_QBridge(1), 3000);
  EXPECT_EQ(ot->BWOT_QOT_L(1), 0);
  EXPECT_GT(ot->BWOT_OTElev(1), head - 0.2);  // the crest is below the level...
  EXPECT_EQ(ot->BWOT_OTMaxDepth_L(1), 0);     // ...but carries nothing
  EXPECT_EQ(bw->BWOT_QBridge(1), 3000);
}

TEST_F(OvertoppingTest, BisectionSplitsTheDischargeBetweenBridgeAndRoads) {
  struct Case {
    std::shared_ptr<cRoadGradeProfile> left, right;
  };
  const Case cases[] = {
      {LevelRoad(104), Road({})},                    // left only
      {Road({}), LevelRoad(104.5)},                  // right only
      {LevelRoad(104), LevelRoad(104)},              // symmetric
      {LevelRoad(104.5), Road({{"0", "106"}, {"50", "103.8"}, {"60", "103.8"}, {"300", "107"}}, "30")},
  };
  for (const auto& c : cases) {
    auto bw = Engine({3000, 4500}, BoxValley(), BoxBridge(), Relation());
    auto ot = Split(bw, c.left, c.right);
    for (long n : {1L, 2L}) {
      SCOPED_TRACE(n);
      const double Q = bw->BW_Q(n);
      const double qBridge = ot->BWOT_QBridge(n);
      EXPECT_EQ(bw->BWOT_QBridge(n), qBridge);
      EXPECT_GT(ot->BWOT_QOT(n), 5);
      // The bridge keeps at least the flow of its own part of the valley and at most Q - 1, and
      // bridge plus roads give back Q.
      EXPECT_GE(qBridge, bw->BW_Qb(n));
      EXPECT_LE(qBridge, Q - 1);
      EXPECT_NEAR(qBridge + ot->BWOT_QOT(n), Q, 1e-9 * Q);
      EXPECT_EQ(ot->BWOT_QOT(n), ot->BWOT_QOT_L(n) + ot->BWOT_QOT_R(n));
      // Each road is capped by the valley flow on its side of the opening.
      EXPECT_LE(ot->BWOT_QOT_L(n), bw->BW_Qa(n));
      EXPECT_LE(ot->BWOT_QOT_R(n), bw->BW_Qc(n));
      EXPECT_EQ(ot->BWOT_OTElev(n), bw->BW_BridgeStage(n) + bw->BWOT_Hbw(n));

      const bool hasL = c.left->ThereIsData(), hasR = c.right->ThereIsData();
      EXPECT_EQ(ot->BWOT_QOT_L(n) > 0, hasL);
      EXPECT_EQ(ot->BWOT_QOT_R(n) > 0, hasR);
      EXPECT_EQ(ot->BWOT_OTMaxDepth_L(n), hasL ? ot->BWOT_OTElev(n) - c.left->Ymin() : 0);
      EXPECT_EQ(ot->BWOT_OTMaxDepth_R(n), hasR ? ot->BWOT_OTElev(n) - c.right->Ymin() : 0);
      EXPECT_EQ(ot->BWOT_OTMaxDepth(n), std::max(ot->BWOT_OTMaxDepth_L(n), ot->BWOT_OTMaxDepth_R(n)));
      if (hasL && hasR && c.left->Ymin() == c.right->Ymin()) {
        EXPECT_EQ(ot->BWOT_QOT_L(n), ot->BWOT_QOT_R(n));
      }

      // The balance lies within the last 1 ft^3/s: one foot less through the
      // bridge leaves more than that foot for the bridge.
      double qL = 0, qR = 0, calc = 0;
      ot->GetCalcBridgeQ(n, qBridge, qL, qR, calc);
      EXPECT_LE(calc, qBridge);
      ot->GetCalcBridgeQ(n, qBridge - 1, qL, qR, calc);
      EXPECT_GT(calc, qBridge - 1);
    }
    // The larger of the two design discharges sends more over the roads in every case.
    EXPECT_GT(ot->BWOT_QOT(2), ot->BWOT_QOT(1));
  }
  EXPECT_TRUE(rec.messages.empty()) << rec.messages.front().text;
}

TEST_F(OvertoppingTest, ARoadNeverCarriesMoreThanItsSideOfTheValley) {
  auto bw = Engine({3000}, BoxValley(), BoxBridge(), Relation());
  auto ot = Split(bw, LevelRoad(100.5, 5000), Road({}));
  double qL = -1, qR = -1, calc = 0;
  ot->GetCalcBridgeQ(1, 2998, qL, qR, calc);
  // GetCalcBridgeQ returns the bridge flow left after the roads take their share. The 5000 ft road
  // would pass far more, so qL is clipped to Qa and calc is 3000 - Qa.
  EXPECT_EQ(qL, bw->BW_Qa(1));  // far more would pass the weir
  EXPECT_EQ(qR, 0);
  EXPECT_EQ(calc, 3000 - bw->BW_Qa(1));
  EXPECT_LE(ot->BWOT_QOT_L(1), bw->BW_Qa(1));
  EXPECT_NEAR(ot->BWOT_QBridge(1) + ot->BWOT_QOT(1), 3000, 1e-9 * 3000);
}

TEST_F(OvertoppingTest, RecordWithoutOpeningSitsOneFootBelowTheBridgeStage) {
  auto bw = Engine({1e15}, BoxValley(), BoxBridge(), Relation());
  rec.messages.clear();
  auto ot = Split(bw, LevelRoad(104), LevelRoad(104));
  EXPECT_EQ(bw->BWOT_Hbw(1), -1);
  // With no opening the backwater is -1, and the overtopping elevation comes out one foot below
  // the bridge stage, so the crests at 104 take nothing.
  EXPECT_EQ(ot->BWOT_OTElev(1), bw->BW_BridgeStage(1) - 1);
  EXPECT_EQ(ot->BWOT_QBridge(1), 1e15);
  EXPECT_EQ(ot->BWOT_QOT(1), 0);
  // M is 0 at every trial: the Kb lookup says so each time (first trial and the final one).
  ASSERT_EQ(rec.messages.size(), 2u);
  EXPECT_EQ(rec.messages[0].text.rfind("modKB.GetKBfromM: M = 0", 0), 0u);
}

TEST_F(OvertoppingTest, AccessorsNeedTheComputation) {
  cBackwaterOT ot;
  try {
    ot.ComputeBWOT3();
    FAIL() << "the engine is required";
  } catch (const rt::RuntimeFailure& f) {
    EXPECT_EQ(f.number, rt::kObjectNotSet);
  }
  // Accessors throw until ComputeBWOT3 has run. Afterwards index 0 reads as zero, and an index
  // past the engine's one record throws.
  EXPECT_THROW(ot.BWOT_QBridge(1), rt::RuntimeFailure);
  ot.setBackwater(Engine({3000}, BoxValley(), BoxBridge(), Relation()));
  ot.ComputeBWOT3();  // no profiles at all: nothing overtops
  EXPECT_EQ(ot.BWOT_QBridge(1), 3000);
  EXPECT_EQ(ot.BWOT_QOT(0), 0);
  EXPECT_THROW(ot.BWOT_OTElev(2), rt::RuntimeFailure);
}

}  // namespace
