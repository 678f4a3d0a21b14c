#include "compute/cFloodway.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "compute/ValleySections.h"
#include "model/cXSectionData.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/StepSearch.h"

namespace {

using testvalley::Point;

std::array<double, 3> Split(const cXSectionData& xs, double h, double l, double r) {
  double q = 0, a = 0, alpha = 0;
  std::array<double, 3> dist{}, area{};
  xs.GetQGivenWS(h, l, r, q, a, dist, alpha, area);
  return dist;
}

int FailureOf(auto&& f) {
  try {
    f();
  } catch (const rt::RuntimeFailure& e) {
    return e.number;
  }
  return 0;
}

struct Inputs {
  std::string rise = "1";
  long mode = 0;
  std::string left;
  std::string right;
};

// An engine over xs with the given discharges, checked and computed.
cFloodway Computed(const cXSectionData& xs, const std::vector<double>& qs, const Inputs& run) {
  cFloodway fw;
  fw.setValleyXSection(&xs);
  long n = 0;
  for (double q : qs) fw.AddDesignQ(std::to_string(++n * 10), q);
  fw.setTargetRise(run.rise);
  fw.setCompOption(run.mode);
  fw.setUserLeftEncroachmentStation(run.left);
  fw.setUserRightEncroachmentStation(run.right);
  std::string msg;
  EXPECT_FALSE(fw.DataCheck(msg)) << msg;
  fw.ComputeFloodWays();
  return fw;
}

// The bookkeeping every computed row keeps, in either mode.
void ExpectRowSums(const cFloodway& fw, long i, const cXSectionData& xs) {
  EXPECT_EQ(fw.FW_Qcheck(i), fw.FW_QL(i) + fw.FW_QCH(i) + fw.FW_QR(i));
  EXPECT_EQ(fw.FW_QOB(i), fw.FW_QL(i) + fw.FW_QR(i));
  EXPECT_EQ(fw.FW_QNewChk(i), fw.FW_QLNew(i) + fw.FW_QCHNew(i) + fw.FW_QRNew(i));
  EXPECT_EQ(fw.FW_LeftFloodwayWidth(i), xs.LOBStation() - fw.FW_LeftEncroachmentStation(i));
  EXPECT_EQ(fw.FW_RightFloodwayWidth(i), fw.FW_RightEncroachmentStation(i) - xs.ROBStation());
  EXPECT_NEAR(fw.FW_ValleyDepth(i), fw.FW_ValleyStage(i) - xs.Ymin(), 1e-12);
  if (fw.FW_QOB(i) > 0) {
    EXPECT_NEAR(fw.FW_QLPer(i) + fw.FW_QRPer(i), 100, 1e-9);
  }
  if (fw.FW_QOBNew(i) > 0) {
    EXPECT_NEAR(fw.FW_QLNewOBPer(i) + fw.FW_QRNewOBPer(i), 100, 1e-9);
  }
}

// ---------------------------------------------------------------------------

TEST(Floodway, DataCheckRulesInOrder) {
  auto xs = testvalley::Compound();  // Xmin 0, LOB 100, ROB 140, Xmax 300
  auto oneBank = testvalley::Make({{0, 10, "0.04"}, {120, 0, ""}, {240, 10, ""}}, 120, 120);
  struct Case {
    const cXSectionData* section;
    Inputs run;
    std::string msg;  // "" = passes
  };
  const std::string kLeftLow =
      "The Left Encroachment Station is less than the smallest valley station. The Left Encroachment Station "
      "must be >= the smallest Valley Station.";
  const std::string kLeftHigh =
      "The Left Encroachment Station is greater than the Valley LOB station. The Left Encroachment Station must "
      "be <= the Valley LOB Station.";
  const std::string kRightLow =
      "The Right Encroachment Station is less than the Valley ROB station. The Right Encroachment Station must "
      "be >= the Valley ROB Station.";
  const std::string kRightHigh =
      "The Right Encroachment Station is greater than the largest valley station. The Right Encroachment "
      "Station must be <= the largest Valley Station.";
  const Case cases[] = {
      {xs.get(), {"", 0, "", ""}, "Please enter an Allowable rise due to encroachment."},
      {xs.get(), {"", 1, "x", "y"}, "Please enter an Allowable rise due to encroachment."},
      {xs.get(), {"1 ft", 0, "", ""},
       "The Allowable rise due to encroachment can not be evaluated as a number. Please re-enter."},
      {xs.get(), {"0", 1, "0", "300"}, "The Allowable rise due to encroachment must be > 0."},
      {xs.get(), {"-0.5", 0, "", ""}, "The Allowable rise due to encroachment must be > 0."},
      // Automatic mode never looks at the station boxes.
      {xs.get(), {"0.5", 0, "", ""}, ""},
      {xs.get(), {"0.5", 0, "abc", "-99999"}, ""},
      {xs.get(), {"1", 1, "", "200"}, "A Left Encroachment Station is required for Manual Mode."},
      {xs.get(), {"1", 1, "1,0", "200"},
       "The Left Encroachment Station can not be evaluated as a number. Please re-enter."},
      {xs.get(), {"1", 1, "-0.01", "200"}, kLeftLow},
      {xs.get(), {"1", 1, "100.01", "200"}, kLeftHigh},
      {xs.get(), {"1", 1, "50", ""}, "A Right Encroachment Station is required for Manual Mode."},
      {xs.get(), {"1", 1, "50", "abc"},
       "The Right Encroachment Station can not be evaluated as a number. Please re-enter."},
      {xs.get(), {"1", 1, "50", "139.99"}, kRightLow},
      {xs.get(), {"1", 1, "50", "300.01"}, kRightHigh},
      // Bounds themselves pass.
      {xs.get(), {"1", 1, "0", "300"}, ""},
      {xs.get(), {"1", 1, "100", "140"}, ""},
      {xs.get(), {"0.01", 1, "0", "140"}, ""},
      {oneBank.get(), {"1", 1, "120", "120"}, "The Left Encroachment Station must be < than Right Encroachment Station."},
      {oneBank.get(), {"1", 1, "119.9", "120"}, ""},
  };
  for (const auto& c : cases) {
    cFloodway fw;
    fw.setValleyXSection(c.section);
    fw.setTargetRise(c.run.rise);
    fw.setCompOption(c.run.mode);
    fw.setUserLeftEncroachmentStation(c.run.left);
    fw.setUserRightEncroachmentStation(c.run.right);
    std::string msg = "untouched";
    const bool isError = fw.DataCheck(msg);
    EXPECT_EQ(isError, !c.msg.empty()) << c.run.rise << " | " << c.run.left << " | " << c.run.right;
    EXPECT_EQ(msg, c.msg.empty() ? "untouched" : c.msg);
  }
}

TEST(Floodway, NeedsItsSection) {
  cFloodway fw;
  fw.AddDesignQ("100", 500);
  fw.setTargetRise("1");
  fw.setCompOption(1);
  fw.setUserLeftEncroachmentStation("0");
  fw.setUserRightEncroachmentStation("300");
  std::string msg;
  EXPECT_EQ(FailureOf([&] { fw.DataCheck(msg); }), rt::kObjectNotSet);
  EXPECT_EQ(FailureOf([&] { fw.ComputeFloodWays(); }), rt::kObjectNotSet);
}

TEST(Floodway, RowsKeepTheirOrderAndIndicesAreChecked) {
  auto xs = testvalley::Compound();
  cFloodway fw = Computed(*xs, {2000, 300, 4000}, {});
  ASSERT_EQ(fw.NumFWs(), 3);
  EXPECT_EQ(fw.FW_RP(1), "10");
  EXPECT_EQ(fw.FW_Q(3), 4000);
  EXPECT_LT(fw.FW_ValleyStage(2), fw.FW_ValleyStage(1));
  EXPECT_EQ(fw.FW_RP(0), "");
  EXPECT_EQ(fw.FW_Q(0), 0);
  EXPECT_EQ(fw.FW_RightFloodwayWidth(0), 0);
  EXPECT_FALSE(fw.FW_LeftSearchReachedEnd(0));
  EXPECT_EQ(FailureOf([&] { fw.FW_QLNew(4); }), rt::kSubscriptOutOfRange);
  EXPECT_EQ(FailureOf([&] { fw.FW_RP(-1); }), rt::kSubscriptOutOfRange);
  EXPECT_EQ(FailureOf([&] { fw.GetLeftEncroachmentStation(4); }), rt::kSubscriptOutOfRange);

  // Before a computation only the discharge and its return period are set.
  cFloodway fresh;
  fresh.AddDesignQ("2", 750);
  EXPECT_EQ(fresh.FW_Q(1), 750);
  EXPECT_EQ(fresh.FW_ValleyStage(1), 0);
  EXPECT_EQ(fresh.FW_LeftEncroachmentStation(1), 0);

  // ResetClass empties the list and drops the section, keeping the inputs.
  fw.ResetClass();
  EXPECT_EQ(fw.NumFWs(), 0);
  EXPECT_EQ(fw.ValleyXSection(), nullptr);
  EXPECT_EQ(fw.TargetRise(), "1");
}

TEST(Floodway, AutomaticWithAllFlowInTheChannel) {
  auto xs = testvalley::Compound();
  // 300 cfs stays below the banks; 1000 cfs spills a little, but at one foot
  // higher the channel alone carries more than the whole discharge.
  cFloodway fw = Computed(*xs, {300, 1000}, {"1", 0, "", ""});
  for (long i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    ExpectRowSums(fw, i, *xs);
    EXPECT_EQ(fw.FW_WSRise(i), 1);
    EXPECT_EQ(fw.FW_ValleyStageP1(i), fw.FW_ValleyStage(i) + 1);
    EXPECT_EQ(fw.FW_QOBNew(i), 0);
    EXPECT_EQ(fw.FW_QLNew(i), 0);
    EXPECT_EQ(fw.FW_QRNew(i), 0);
    EXPECT_EQ(fw.FW_LeftEncroachmentStation(i), 100);
    EXPECT_EQ(fw.FW_RightEncroachmentStation(i), 140);
    EXPECT_EQ(fw.FW_LeftFloodwayWidth(i), 0);
    EXPECT_EQ(fw.FW_RightFloodwayWidth(i), 0);
    EXPECT_EQ(fw.FW_QLNewCalc(i), 0);
    EXPECT_EQ(fw.FW_QRNewCalc(i), 0);
    EXPECT_EQ(fw.FW_QLNewOBPer(i), 0);
    EXPECT_EQ(fw.FW_QRNewOBPer(i), 0);
    EXPECT_FALSE(fw.FW_LeftSearchReachedEnd(i) || fw.FW_RightSearchReachedEnd(i));
  }
  EXPECT_EQ(fw.FW_QL(1), 0);
  EXPECT_EQ(fw.FW_QR(1), 0);
  EXPECT_EQ(fw.FW_QLPer(1), 0);
  EXPECT_EQ(fw.FW_QRPer(1), 0);
  EXPECT_NEAR(fw.FW_QCH(1), 300, 0.1);
  EXPECT_GT(fw.FW_QL(2), 0);
  EXPECT_GT(fw.FW_QCHNew(2), 1000);
}

// Each automatic station is its bank moved outward by whole feet and then
// tenths, the first such station whose strip reaches its share (or comes
// within 0.1 cfs of it); the strip flow stored is the one at that station.
TEST(Floodway, AutomaticStationsFollowTheStepSearch) {
  auto xs = testvalley::Compound();
  const std::pair<const char*, std::vector<double>> runs[] = {{"0.02", {810, 830, 900, 1500, 2000, 4000}},
                                                              {"0.5", {1500, 2000, 4000}}};
  for (const auto& [rise, qs] : runs) {
    cFloodway fw = Computed(*xs, qs, {rise, 0, "", ""});
    for (long i = 1; i <= fw.NumFWs(); ++i) {
      SCOPED_TRACE(std::string("rise ") + rise + ", Q " + rt::FormatGeneral(fw.FW_Q(i)));
      ExpectRowSums(fw, i, *xs);
      const double h = fw.FW_ValleyStageP1(i);
      const auto outer = Split(*xs, h, 100, 140);
      ASSERT_NEAR(fw.FW_QNewChk(i), fw.FW_Q(i), 1e-9);
      ASSERT_EQ(fw.FW_QLNew(i), fw.FW_QLPer(i) / 100 * fw.FW_QOBNew(i)) << "shared in natural proportion";

      for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;
        const double bank = left ? 100 : 140;
        const double x = left ? fw.FW_LeftEncroachmentStation(i) : fw.FW_RightEncroachmentStation(i);
        const double target = left ? fw.FW_QLNew(i) : fw.FW_QRNew(i);
        const double stored = left ? fw.FW_QLNewCalc(i) : fw.FW_QRNewCalc(i);
        ASSERT_GT(target, 0);
        EXPECT_FALSE(left ? fw.FW_LeftSearchReachedEnd(i) : fw.FW_RightSearchReachedEnd(i));
        auto strip = [&](double s) {
          return left ? outer[0] - Split(*xs, h, s, 140)[0] : outer[2] - Split(*xs, h, 100, s)[2];
        };
        auto reached = [&](double s) { return std::fabs(s - target) < 0.1 || s >= target; };
        const double tenths = std::fabs(x - bank) * 10;
        EXPECT_NEAR(tenths, std::round(tenths), 1e-6) << x;
        EXPECT_EQ(stored, strip(x));
        EXPECT_TRUE(reached(stored));
        // The station before it, a tenth or a whole foot nearer the bank, fell short.
        const bool whole = tenths == std::round(tenths) && std::fmod(std::round(tenths), 10) == 0;
        const double step = (whole ? 1.0 : 0.1) * (left ? 1 : -1);
        EXPECT_FALSE(reached(strip(x + step))) << x;
      }
    }
  }
}

TEST(Floodway, AutomaticStationsOnBothGrids) {
  auto xs = testvalley::Compound();
  cFloodway fw = Computed(*xs, {810}, {"0.02", 0, "", ""});
  // 810 cfs: the left strip comes within 0.1 cfs of its share at a whole foot
  // (repeated whole-foot steps from 100 land exactly on 20); the right one
  // overshoots at a whole foot and is refined in tenths, which carry the
  // rounding of repeated addition.
  EXPECT_EQ(fw.FW_LeftEncroachmentStation(1), 20);
  EXPECT_EQ(rt::FormatFixed(fw.FW_RightEncroachmentStation(1), 1), "273.2");
  EXPECT_NE(fw.FW_RightEncroachmentStation(1), 273.2);
  EXPECT_NEAR(fw.FW_QLNewCalc(1), fw.FW_QLNew(1), 0.1);
  EXPECT_EQ(fw.FW_LeftFloodwayWidth(1), 80);
}

// A single-n valley whose wide right terrace floods only above the natural
// stage: at the raised stage the terrace takes so much of the section's
// conveyance that the left overbank carries less than its natural share, and
// no left station can satisfy the search.
std::unique_ptr<cXSectionData> TerraceValley(bool mirrored) {
  std::vector<Point> pts = {{0, 12, "0.035"}, {10, 5, ""},   {100, 5, ""},  {105, 0, ""},
                            {135, 0, ""},     {140, 7, ""}, {2000, 7, ""}, {2010, 12, ""}};
  if (!mirrored) return testvalley::Make(pts, 100, 140);
  std::vector<Point> m;
  for (auto it = pts.rbegin(); it != pts.rend(); ++it) m.push_back({2010 - it->x, it->y, ""});
  m[0].n = "0.035";
  return testvalley::Make(m, 1870, 1910);
}

TEST(Floodway, UnreachableShareStopsAtTheSectionEnd) {
  for (bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "right overbank" : "left overbank");
    auto xs = TerraceValley(mirrored);
    rt::StepRecorder steps;
    cFloodway fw = Computed(*xs, {1000}, {"0.5", 0, "", ""});
    ExpectRowSums(fw, 1, *xs);
    // The search that finds no station steps across the 100 ft of its
    // overbank a foot at a time, takes the section's end once more and stops
    // (the other overbank has no share to search for).
    ASSERT_EQ(steps.searches.size(), 1u);
    EXPECT_EQ(steps.searches[0].name, mirrored ? "The floodway search of the right overbank"
                                               : "The floodway search of the left overbank");
    EXPECT_EQ(steps.searches[0].steps, 101);

    const double h = fw.FW_ValleyStageP1(1);
    const auto outer = Split(*xs, h, xs->LOBStation(), xs->ROBStation());
    if (!mirrored) {
      EXPECT_TRUE(fw.FW_LeftSearchReachedEnd(1));
      EXPECT_FALSE(fw.FW_RightSearchReachedEnd(1));
      EXPECT_EQ(fw.FW_LeftEncroachmentStation(1), xs->Xmin());
      EXPECT_EQ(fw.FW_LeftFloodwayWidth(1), 100);
      // The whole overbank carries what it can, visibly short of the share.
      EXPECT_EQ(fw.FW_QLNewCalc(1), outer[0] - Split(*xs, h, xs->Xmin(), xs->ROBStation())[0]);
      EXPECT_NEAR(fw.FW_QLNewCalc(1), outer[0], 1e-9);
      EXPECT_LT(fw.FW_QLNewCalc(1), fw.FW_QLNew(1) - 0.1);
      EXPECT_EQ(fw.FW_RightEncroachmentStation(1), xs->ROBStation());
    } else {
      EXPECT_TRUE(fw.FW_RightSearchReachedEnd(1));
      EXPECT_FALSE(fw.FW_LeftSearchReachedEnd(1));
      EXPECT_EQ(fw.FW_RightEncroachmentStation(1), xs->Xmax());
      EXPECT_EQ(fw.FW_RightFloodwayWidth(1), 100);
      EXPECT_NEAR(fw.FW_QRNewCalc(1), outer[2], 1e-9);
      EXPECT_LT(fw.FW_QRNewCalc(1), fw.FW_QRNew(1) - 0.1);
      EXPECT_EQ(fw.FW_LeftEncroachmentStation(1), xs->LOBStation());
    }
  }
}

TEST(Floodway, UnreachableFlagIsPerRow) {
  auto xs = TerraceValley(false);
  // 1000 cfs cannot be shared at half a foot more; 1200 cfs already floods
  // the terrace naturally and is shared normally.
  cFloodway fw = Computed(*xs, {1000, 1200, 1000}, {"0.5", 0, "", ""});
  EXPECT_TRUE(fw.FW_LeftSearchReachedEnd(1));
  EXPECT_FALSE(fw.FW_LeftSearchReachedEnd(2));
  EXPECT_FALSE(fw.FW_RightSearchReachedEnd(2));
  EXPECT_GT(fw.FW_LeftEncroachmentStation(2), xs->Xmin());
  EXPECT_TRUE(fw.FW_LeftSearchReachedEnd(3));
}

// Manual mode: the stage found is the last one (in steps of a thousandth of
// a foot) at which the flow between the stations does not pass the
// discharge, or one within 0.1 cfs of it.
void ExpectManualStage(const cFloodway& fw, long i, const cXSectionData& xs, double l, double r) {
  const double h = fw.FW_ValleyStageP1(i);
  const double q = fw.FW_Q(i);
  EXPECT_LT(Split(xs, h, l, r)[1], q + 0.1);
  EXPECT_GT(Split(xs, h + 0.001, l, r)[1], q - 0.1);
  EXPECT_EQ(fw.FW_WSRise(i), h - fw.FW_ValleyStage(i));
}

TEST(Floodway, ManualWithTheWholeValleyOpen) {
  auto xs = testvalley::Compound();
  cFloodway fw = Computed(*xs, {500, 2000, 4000}, {"1", 1, "0", "300"});
  for (long i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    ExpectRowSums(fw, i, *xs);
    ExpectManualStage(fw, i, *xs, 0, 300);
    EXPECT_LT(std::fabs(fw.FW_WSRise(i)), 0.01);
    EXPECT_EQ(fw.FW_LeftEncroachmentStation(i), 0);
    EXPECT_EQ(fw.FW_RightEncroachmentStation(i), 300);
    EXPECT_EQ(fw.FW_LeftFloodwayWidth(i), 100);
    EXPECT_EQ(fw.FW_RightFloodwayWidth(i), 160);
    EXPECT_NEAR(fw.FW_QLNew(i), fw.FW_QL(i), 0.5);
    EXPECT_EQ(fw.FW_QLNewCalc(i), fw.FW_QLNew(i));
    EXPECT_EQ(fw.FW_QRNewCalc(i), fw.FW_QRNew(i));
  }
}

TEST(Floodway, ManualWithTheChannelAlone) {
  auto xs = testvalley::Compound();
  cFloodway fw = Computed(*xs, {300, 2000}, {"1", 1, "100", "140"});
  for (long i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    ExpectRowSums(fw, i, *xs);
    ExpectManualStage(fw, i, *xs, 100, 140);
    EXPECT_EQ(fw.FW_QLNew(i), 0);
    EXPECT_EQ(fw.FW_QRNew(i), 0);
    EXPECT_EQ(fw.FW_QOBNew(i), 0);
    EXPECT_EQ(fw.FW_QLNewOBPer(i), 0);
    EXPECT_EQ(fw.FW_LeftFloodwayWidth(i), 0);
    EXPECT_EQ(fw.FW_RightFloodwayWidth(i), 0);
    EXPECT_LT(fw.FW_QCHNew(i), fw.FW_Q(i) + 0.1);
  }
  EXPECT_LT(std::fabs(fw.FW_WSRise(1)), 0.01);  // 300 cfs never leaves the channel
  EXPECT_GT(fw.FW_WSRise(2), 1);                // 2000 cfs in the channel alone climbs well above
}

TEST(Floodway, ManualPartialEncroachment) {
  auto xs = testvalley::Compound();
  cFloodway fw = Computed(*xs, {1500, 4000}, {"1", 1, "45.5", "210"});
  for (long i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    ExpectRowSums(fw, i, *xs);
    ExpectManualStage(fw, i, *xs, 45.5, 210);
    EXPECT_GT(fw.FW_WSRise(i), 0);
    const double h = fw.FW_ValleyStageP1(i);
    const auto outside = Split(*xs, h, 45.5, 210);
    const auto banks = Split(*xs, h, 100, 140);
    EXPECT_EQ(fw.FW_QLNew(i), banks[0] - outside[0]);
    EXPECT_EQ(fw.FW_QRNew(i), banks[2] - outside[2]);
    EXPECT_EQ(fw.FW_QOBNew(i), fw.FW_QLNew(i) + fw.FW_QRNew(i));
    EXPECT_NEAR(fw.FW_QLNewOBPer(i), 100 * fw.FW_QLNew(i) / fw.FW_QOBNew(i), 1e-12);
    EXPECT_EQ(fw.FW_LeftFloodwayWidth(i), 54.5);
    EXPECT_EQ(fw.FW_RightFloodwayWidth(i), 70);
  }
}

TEST(Floodway, RecomputingGivesTheSameRowsWhateverRanBefore) {
  auto xs = testvalley::Compound();
  cFloodway fw = Computed(*xs, {900, 2500}, {"0.5", 0, "", ""});
  const double left = fw.FW_LeftEncroachmentStation(2), calc = fw.FW_QRNewCalc(1), per = fw.FW_QLNewOBPer(2);
  // A manual run in between leaves nothing behind in the automatic rows.
  fw.setCompOption(1);
  fw.setUserLeftEncroachmentStation("20");
  fw.setUserRightEncroachmentStation("250");
  std::string msg;
  ASSERT_FALSE(fw.DataCheck(msg));
  fw.ComputeFloodWays();
  EXPECT_EQ(fw.FW_LeftEncroachmentStation(2), 20);
  fw.setCompOption(0);
  ASSERT_FALSE(fw.DataCheck(msg));
  fw.ComputeFloodWays();
  EXPECT_EQ(fw.FW_LeftEncroachmentStation(2), left);
  EXPECT_EQ(fw.FW_QRNewCalc(1), calc);
  EXPECT_EQ(fw.FW_QLNewOBPer(2), per);
}

TEST(Floodway, NaturalStageNotFound) {
  auto xs = testvalley::Compound();
  rt::RecordingNotifier rec;
  rt::ScopedNotifier scope(rec);
  cFloodway fw = Computed(*xs, {1e30}, {"1", 0, "", ""});
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, "CAN NOT FIND ELEVATION TO MEET Q");
  EXPECT_EQ(fw.FW_ValleyStage(1), xs->Ymin());
  EXPECT_EQ(fw.FW_ValleyDepth(1), 0);
  EXPECT_EQ(fw.FW_QL(1), 0);
  EXPECT_EQ(fw.FW_QLPer(1), 0);
  EXPECT_EQ(fw.FW_LeftEncroachmentStation(1), 100);
  EXPECT_EQ(fw.FW_RightEncroachmentStation(1), 140);
  EXPECT_FALSE(fw.FW_LeftSearchReachedEnd(1) || fw.FW_RightSearchReachedEnd(1));
  EXPECT_FALSE(fw.FW_StageSearchReachedTop(1));
}

// Manual mode with a discharge no stage can carry: the climb from the natural
// stage stops at the top of the section's walls instead of running for ever.
TEST(Floodway, ManualClimbStopsAtTheWallTop) {
  auto xs = testvalley::Compound();
  rt::RecordingNotifier rec;
  rt::ScopedNotifier scope(rec);
  rt::StepRecorder steps;
  cFloodway fw = Computed(*xs, {1e30, 2000}, {"1", 1, "50", "200"});
  EXPECT_EQ(rec.messages.size(), 1u);
  // The climb from the bed (the natural stage it could not find) takes a
  // foot at a time up to the walls' top, 1012 ft, and no further.
  ASSERT_EQ(steps.searches.size(), 2u);
  EXPECT_EQ(steps.searches[0].name, "The floodway stage search");
  EXPECT_EQ(steps.searches[0].steps, 1012);
  const double top = xs->GetPointY(0);
  EXPECT_EQ(top, 1012);
  EXPECT_TRUE(fw.FW_StageSearchReachedTop(1));
  EXPECT_GE(fw.FW_ValleyStageP1(1), top);
  EXPECT_LT(fw.FW_ValleyStageP1(1), top + 1);
  EXPECT_EQ(fw.FW_WSRise(1), fw.FW_ValleyStageP1(1) - xs->Ymin());
  EXPECT_LT(fw.FW_QNewChk(1), 1e30);
  ExpectRowSums(fw, 1, *xs);
  // The next row is computed as usual.
  EXPECT_FALSE(fw.FW_StageSearchReachedTop(2));
  ExpectManualStage(fw, 2, *xs, 50, 200);
}

}  // namespace
