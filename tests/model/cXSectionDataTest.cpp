/*
 * Exercises the cross-section model from start to end. It reads point rows, slope and overbank
 * texts from a grid, checks them against input rules in a fixed order, and processes them into
 * points with end walls and Manning n subsections. It then computes discharge, area, the velocity
 * coefficient and a three-way split of flow and area at a water surface. MakeGrid and Section
 * build sections in read, check, process order, and the two Q helpers wrap GetQGivenWS into a
 * QResult. FailureOf turns a thrown RuntimeFailure into its number, and many expectations are
 * hand-worked numbers for boxes, vees and trapezoids.
 */
#include "model/cXSectionData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/cWSLine.h"
#include "model/modMath.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/TextGrid.h"

namespace {

using Row = std::vector<std::string>;  // station, elevation, Manning n; all blank = a blank grid row

// The grid has one more row than the list, and the list fills it from row 1.
rt::MemoryGrid MakeGrid(const std::vector<Row>& rows) {
  rt::MemoryGrid g(static_cast<long>(rows.size()) + 1, 4);
  for (size_t i = 0; i < rows.size(); ++i) g.SetRow(static_cast<long>(i) + 1, rows[i]);
  return g;
}

// Reads, checks and processes a section whose overbank stations default to its ends.
cXSectionData Section(const std::vector<Row>& rows, const std::string& slope = "0.001") {
  cXSectionData xs;
  // The overbank stations default to the first and last station texts.
  xs.GetDataFromGrid(MakeGrid(rows), slope, rows.front()[0], rows.back()[0]);
  std::string msg;
  EXPECT_FALSE(xs.CheckData(msg)) << msg;
  xs.ProcessRawData();
  return xs;
}

cXSectionData Box() { return Section({{"0", "10", "0.035"}, {"0", "0", ""}, {"10", "0", ""}, {"10", "10", ""}}); }

// Holds every output of GetQGivenWS; qDist and wetArea hold the shares left of, between and right
// of the two split stations.
struct QResult {
  double q = 0, area = 0, alpha = 0;
  std::array<double, 3> qDist{}, wetArea{};
};

QResult Q(const cXSectionData& xs, double ws, double l, double r) {
  QResult res;
  xs.GetQGivenWS(ws, l, r, res.q, res.area, res.qDist, res.alpha, res.wetArea);
  return res;
}

// Splits at point 1 and at the last index, both on the section's end stations, so the middle share
// holds everything.
QResult Q(const cXSectionData& xs, double ws) { return Q(xs, ws, xs.GetPointX(1), xs.GetPointX(xs.NumDataPoints())); }

// Returns the number of a thrown RuntimeFailure, or 0 when f returns normally; other exceptions
// pass through.
int FailureOf(auto&& f) {
  try {
    f();
  } catch (const rt::RuntimeFailure& e) {
    return e.number;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Reading and checking

struct CheckCase {
  const char* name;
  std::vector<Row> rows;
  std::string slope, lob, rob;
  std::string message;  // empty: the check passes
};

// A valid three-point vee, used wherever only the slope or overbank texts vary.
const std::vector<Row> kGood = {{"0", "10", "0.035"}, {"5", "0", ""}, {"10", "10", ""}};

std::vector<CheckCase> CheckCases() {
  // Several cases break two rules, so the expected message also fixes which check runs first.
  return {
      {"NoPoints", {{"", "", ""}, {"", "", ""}}, "0.001", "0", "10", "There are no data points in the cross-section."},
      {"OnlyNTyped", {{"0", "10", "0.035"}, {"", "", "0.04"}}, "0.001", "0", "10",
       "You are missing a value for the \"Station\" for Point 2"},
      {"MissingElevation", {{"0", "10", "0.035"}, {"5", "", ""}}, "0.001", "0", "10",
       "You are missing a value for the \"Elevation\" for Point 2"},
      // Missing texts of every point are reported before any bad number.
      {"MissingBeforeBadNumber", {{"0", "10", "0.035"}, {"x", "0", ""}, {"10", "", ""}}, "0.001", "0", "10",
       "You are missing a value for the \"Elevation\" for Point 3"},
      {"FirstNBlankAfterBlankRow", {{"", "", ""}, {"0", "10", ""}, {"10", "10", "0.03"}}, "0.001", "0", "10",
       "A \"Manning n\" value must be assigned for the first station, Point 2"},
      {"StationNotNumber", {{"0", "10", "0.035"}, {"5a", "0", ""}}, "0.001", "0", "5",
       "The value entered for \"Station\" for Point 2 can not be evaluated as a number. Please re-enter."},
      // Grid rows, not point numbers: row 2 is blank, the bad point is row 4.
      {"ElevationNotNumberRowNumber", {{"0", "10", "0.035"}, {"", "", ""}, {"5", "0", ""}, {"8", "1..", ""}},
       "0.001", "0", "8",
       "The value entered for \"Elevation\" for Point 4 can not be evaluated as a number. Please re-enter."},
      {"NNotNumber", {{"0", "10", "0.035"}, {"5", "0", "n"}}, "0.001", "0", "5",
       "The value entered for \"Manning n\" for Point 2 can not be evaluated as a number. Please re-enter."},
      {"NZero", {{"0", "10", "0.035"}, {"5", "0", "0"}}, "0.001", "0", "5",
       "The value entered for \"Manning n\" for Point 2 is <= 0. A \"Manning n\" value must be > 0."},
      {"NNegativeFirst", {{"0", "10", "-0.01"}, {"5", "0", ""}}, "0.001", "0", "5",
       "The value entered for \"Manning n\" for Point 1 is <= 0. A \"Manning n\" value must be > 0."},
      // Numbers are checked point by point: point 2's bad n comes before point 3's bad station.
      {"PointByPoint", {{"0", "10", "0.035"}, {"5", "0", "-1"}, {"q", "0", ""}}, "0.001", "0", "5",
       "The value entered for \"Manning n\" for Point 2 is <= 0. A \"Manning n\" value must be > 0."},
      {"DecreasingStation", {{"0", "10", "0.035"}, {"6", "0", ""}, {"", "", ""}, {"5", "10", ""}}, "0.001", "0", "5",
       "\"Station\" values can not decrease (although they can be equal). Check the \"Station\" values for Point 2 "
       "and Point 4."},
      {"SlopeEmpty", kGood, "  ", "0", "10", "You need to enter a value for \"Channel Slope\"."},
      {"SlopeNotNumber", kGood, "0.001x", "0", "10",
       "The \"Channel Slope\" value can not be evaluated as a number. Please re-enter."},
      {"SlopeZero", kGood, "0", "0", "10",
       "The \"Channel Slope\" value equals 0. The \"Channel Slope\" must be > 0."},
      {"SlopeNegative", kGood, "-0.0005", "0", "10",
       "The \"Channel Slope\" value equals -0.0005. The \"Channel Slope\" must be > 0."},
      {"LOBEmpty", kGood, "0.001", "", "10", "Please enter a value for the \"Left Overbank Station\"."},
      {"LOBNotNumber", kGood, "0.001", "abc", "10",
       "The \"Left Overbank Station\" value can not be evaluated as a number. Please re-enter."},
      {"LOBLeftOfSection", kGood, "0.001", "-0.5", "10",
       "The \"Left Overbank Station\" must be >= the minimum valley station."},
      {"ROBEmpty", kGood, "0.001", "0", "", "Please enter a value for the \"Right Overbank Station\"."},
      {"ROBNotNumber", kGood, "0.001", "0", "1O",
       "The \"Right Overbank Station\" value can not be evaluated as a number. Please re-enter."},
      {"ROBRightOfSection", kGood, "0.001", "0", "10.01",
       "The \"Right Overbank Station\" must be <= the maximum valley station."},
      {"ROBLeftOfLOB", kGood, "0.001", "6", "4",
       "The \"Left Overbank Station\" must be smaller than the \"Right Overbank Station\"."},
      // Passing inputs.
      {"EqualOverbanksAtEnds", kGood, "0.001", "0", "10", ""},
      {"EqualOverbanks", kGood, "0.001", "4", "4", ""},
      {"EqualStations", {{"0", "10", "0.035"}, {"0", "0", ""}, {"10", "0", ""}, {"10", "10", ""}}, "1E-3", "0", "10",
       ""},
      {"SinglePoint", {{"5", "3", "0.03"}}, "0.001", "5", "5", ""},
      {"BlanksAroundTexts", {{" 0 ", " 10", "0.035 "}, {"5", "0", "  "}, {"10", "10", ""}}, " 0.001 ", " 0", "10 ",
       ""},
  };
}

class CheckDataTest : public testing::TestWithParam<CheckCase> {};

TEST_P(CheckDataTest, FirstBrokenRuleGivesItsMessage) {
  const CheckCase& c = GetParam();
  cXSectionData xs;
  xs.GetDataFromGrid(MakeGrid(c.rows), c.slope, c.lob, c.rob);
  // Seeding msg shows that a passing check leaves it untouched.
  std::string msg = "untouched";
  const bool isError = xs.CheckData(msg);
  if (c.message.empty()) {
    EXPECT_FALSE(isError) << msg;
    EXPECT_EQ(msg, "untouched");
  } else {
    EXPECT_TRUE(isError);
    EXPECT_EQ(msg, c.message);
  }
}

// Each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Rules, CheckDataTest, testing::ValuesIn(CheckCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(cXSectionDataRead, BlankRowsSkippedAndRowsKept) {
  rt::MemoryGrid g = MakeGrid({{"", "", ""}, {"0", "10", "0.035"}, {"", "", ""}, {"10", "10", ""}});
  cXSectionData xs;
  // The texts are stored trimmed, but the point count stays 0 until processing and the overbank
  // numbers are only read by the check.
  xs.GetDataFromGrid(g, " 0.002 ", " 0 ", " 10 ");
  EXPECT_EQ(xs.ChannelSlope(), "0.002");
  EXPECT_EQ(xs.NumDataPoints(), 0);
  std::string msg;
  ASSERT_FALSE(xs.CheckData(msg)) << msg;
  EXPECT_EQ(xs.ChannelSlopeValue(), 0.002);
  EXPECT_EQ(xs.LOBStation(), 0);
  EXPECT_EQ(xs.ROBStation(), 10);
  xs.ProcessRawData();
  // The count is the last point index: the two real points sit at 1 and 2, between walls at 0 and
  // 3.
  EXPECT_EQ(xs.NumDataPoints(), 3);
}

TEST(cXSectionDataProcess, WallsExtentsAndPoints) {
  cXSectionData xs = Section({{"-5", "12", "0.035"}, {"0", "3", ""}, {"20", "4", ""}, {"30", "11", ""}});
  EXPECT_EQ(xs.NumDataPoints(), 5);
  EXPECT_EQ(xs.GetPointX(0), -5);
  // A wall is added at each end, here 1000 above the highest real elevation of 12.
  EXPECT_EQ(xs.GetPointY(0), 1012);
  EXPECT_EQ(xs.GetPointX(5), 30);
  EXPECT_EQ(xs.GetPointY(5), 1012);
  // The extents come from the real points only, not from the walls.
  EXPECT_EQ(xs.Xmin(), -5);
  EXPECT_EQ(xs.Xmax(), 30);
  EXPECT_EQ(xs.Ymin(), 3);
  EXPECT_EQ(xs.MinElev(), 3);
  EXPECT_EQ(xs.Ymax(), 12);
  double maxY = 0;
  xs.FindMaxRealDataElevation(maxY);
  EXPECT_EQ(maxY, 12);
  EXPECT_EQ(FailureOf([&] { xs.GetPointX(6); }), rt::kSubscriptOutOfRange);

  cXSectionData empty;
  EXPECT_EQ(empty.NumDataPoints(), 0);
  EXPECT_EQ(empty.NumMannPlotSegments(), 0);
  // On an empty section index 0 reads 0, while index 1 throws.
  EXPECT_EQ(empty.GetMannPlotSegmentX1(0), 0);
  EXPECT_EQ(empty.Ymin(), 0);
  EXPECT_EQ(FailureOf([&] { empty.GetMannPlotSegmentX1(1); }), rt::kSubscriptOutOfRange);
}

// ---------------------------------------------------------------------------
// Manning n subsections and plot segments

struct NCase {
  const char* name;
  std::vector<std::string> ns;  // n typed at points 1..N of a 6-point section
  // The number of Manning n subsections expected after processing.
  long subsections;
  // The number of plot segments, which split at smaller n differences than subsections do.
  long plotSegments;
};

class MannNTest : public testing::TestWithParam<NCase> {};

TEST_P(MannNTest, SubsectionsAndPlotSegments) {
  const NCase& c = GetParam();
  const char* xs[] = {"0", "10", "20", "30", "40", "50"};
  const char* ys[] = {"10", "2", "0", "0", "2", "10"};
  std::vector<Row> rows;
  for (size_t i = 0; i < 6; ++i) rows.push_back({xs[i], ys[i], c.ns[i]});
  cXSectionData s = Section(rows);
  EXPECT_EQ(s.NumMannNSec(), c.subsections);
  EXPECT_EQ(s.NumMannPlotSegments(), c.plotSegments);
}

// In ComparedWithOpeningN, 0.0350008 is 8e-7 from the opening 0.035 and stays in its subsection.
// 0.0350016 is 1.6e-6 from it and opens a second one, though it is only 8e-7 from its neighbour.
// Each change above 1e-8 still starts a plot segment, giving 3. An n at the last point opens
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Rules, MannNTest,
    testing::Values(NCase{"OneN", {"0.035", "", "", "", "", ""}, 1, 1},
                    NCase{"SameNRepeated", {"0.035", "0.035", "", "0.035", "", ""}, 1, 1},
                    NCase{"LastPointNeverOpens", {"0.035", "", "", "", "", "0.08"}, 1, 1},
                    NCase{"ThreeSubsections", {"0.03", "", "0.04", "", "0.05", "0.09"}, 3, 3},
                    // Differences between 1e-8 and 1e-6 split the plot line only.
                    NCase{"WithinSubsectionTolerance", {"0.035", "0.0350005", "", "", "", ""}, 1, 2},
                    // Compared with the n that opened the subsection, not with the previous point's.
                    NCase{"ComparedWithOpeningN", {"0.035", "0.0350008", "0.0350016", "", "", ""}, 2, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(cXSectionDataProcess, PlotSegmentEnds) {
  cXSectionData s = Section({{"0", "10", "0.03"}, {"10", "2", ""}, {"20", "0", "0.04"}, {"30", "0", ""},
                             {"40", "2", "0.05"}, {"50", "10", "0.09"}});
  ASSERT_EQ(s.NumMannPlotSegments(), 3);
  // Each segment runs from the point whose n opened it to the point that opens the next; the last
  // runs to the final point, and the 0.09 at point 6 makes no segment.
  const double expected[3][5] = {{0, 10, 20, 0, 0.03}, {20, 0, 40, 2, 0.04}, {40, 2, 50, 10, 0.05}};
  for (long i = 1; i <= 3; ++i) {
    EXPECT_EQ(s.GetMannPlotSegmentX1(i), expected[i - 1][0]);
    EXPECT_EQ(s.GetMannPlotSegmentY1(i), expected[i - 1][1]);
    EXPECT_EQ(s.GetMannPlotSegmentX2(i), expected[i - 1][2]);
    EXPECT_EQ(s.GetMannPlotSegmentY2(i), expected[i - 1][3]);
    EXPECT_EQ(s.GetMannPlotSegmentMannN(i), expected[i - 1][4]);
  }
}

// ---------------------------------------------------------------------------
// Hydraulics

TEST(cXSectionDataHydraulics, BoxSectionWorkedExample) {
  cXSectionData xs = Box();
  // Splitting at 2 and 8 at WS 5 gives area 10 × 5 = 50 and wetted perimeter 5 + 10 + 5 = 20. With
  // one n, alpha is 1, and the area shares are 2 × 5, 6 × 5 and 2 × 5.
  QResult r = Q(xs, 5, 2, 8);
  EXPECT_NEAR(r.q, 123.656, 5e-4);
  // Manning's formula with the customary-unit constant 1.486.
  EXPECT_NEAR(r.q, 1.486 / 0.035 * std::pow(50.0, 5.0 / 3.0) * std::sqrt(0.001) / std::pow(20.0, 2.0 / 3.0), 1e-9);
  EXPECT_DOUBLE_EQ(r.area, 50);
  EXPECT_DOUBLE_EQ(r.alpha, 1);
  EXPECT_DOUBLE_EQ(r.wetArea[0], 10);
  EXPECT_DOUBLE_EQ(r.wetArea[1], 30);
  EXPECT_DOUBLE_EQ(r.wetArea[2], 10);
  EXPECT_NEAR(r.qDist[0], 13.870, 5e-4);
  EXPECT_NEAR(r.qDist[1], 95.917, 5e-4);
  EXPECT_NEAR(r.qDist[2], 13.870, 5e-4);
  // The three flow shares add back up to the total.
  EXPECT_NEAR(r.qDist[0] + r.qDist[1] + r.qDist[2], r.q, 1e-9 * r.q);
}

TEST(cXSectionDataHydraulics, DryLimit) {
  cXSectionData xs = Box();
  // A depth of 0.0001 counts as dry, while 0.001 flows.
  QResult dry = Q(xs, 0.0001, 2, 8);
  EXPECT_EQ(dry.q, 0);
  EXPECT_EQ(dry.area, 0);
  EXPECT_EQ(dry.alpha, 0);
  EXPECT_EQ(dry.qDist, (std::array<double, 3>{0, 0, 0}));
  EXPECT_GT(Q(xs, 0.001).q, 0);
  EXPECT_EQ(Q(xs, -50).q, 0);
}

TEST(cXSectionDataHydraulics, WallsAboveBankTopsAddToPerimeter) {
  cXSectionData xs = Box();
  // Banks 10 ft each, bed 10 ft, and 2 ft of each wall above the bank tops.
  QResult r = Q(xs, 12);
  EXPECT_DOUBLE_EQ(r.area, 120);
  // The perimeter of 34 is the 10 ft bed, the two 10 ft bank faces and 2 ft of each wall.
  EXPECT_NEAR(r.q, modMath::ManningQ(0.035, 120, 34, 0.001), 1e-9 * r.q);
  // The wet walls go to the outer parts with no area, so those parts carry nothing.
  EXPECT_EQ(r.qDist[0], 0);
  EXPECT_EQ(r.qDist[2], 0);
  EXPECT_NEAR(r.qDist[1], r.q, 1e-12 * r.q);
  EXPECT_EQ(r.wetArea, (std::array<double, 3>{0, 120, 0}));
}

TEST(cXSectionDataHydraulics, CompoundSectionSumsSubsections) {
  // n 0.03 from station 0 to 20, 0.04 from 20 to 40, 0.05 from 40 on; the n at the last point is ignored.
  cXSectionData xs = Section({{"0", "10", "0.03"}, {"10", "2", ""}, {"20", "0", "0.04"}, {"30", "0", ""},
                              {"40", "2", "0.05"}, {"50", "10", "0.09"}});
  const double s = 0.001;
  // At WS 5: left bank wet from station 6.25, right bank to 43.75.
  const double a1 = 5.625 + 40, p1 = std::sqrt(3.75 * 3.75 + 9) + std::sqrt(104.0);
  // The flat bed from 20 to 30 under 5 ft gives 50 over a 10 ft perimeter, and the rise from 30 to
  // 40 adds another 40 and sqrt(104).
  const double a2 = 50 + 40, p2 = 10 + std::sqrt(104.0);
  // The mirror of the left bank's wet triangle, running from station 40 to 43.75.
  const double a3 = 5.625, p3 = std::sqrt(3.75 * 3.75 + 9);
  const double q1 = modMath::ManningQ(0.03, a1, p1, s), q2 = modMath::ManningQ(0.04, a2, p2, s),
               q3 = modMath::ManningQ(0.05, a3, p3, s);
  QResult r = Q(xs, 5);
  EXPECT_NEAR(r.area, a1 + a2 + a3, 1e-12);
  EXPECT_NEAR(r.q, q1 + q2 + q3, 1e-9 * r.q);
  const double qa = q1 + q2 + q3, aa = a1 + a2 + a3;
  const double v1 = q1 / a1, v2 = q2 / a2, v3 = q3 / a3, vbar = qa / aa;
  // Alpha weighs each subsection's velocity squared by its discharge, against the mean velocity
  // over the whole area.
  EXPECT_NEAR(r.alpha, (v1 * v1 * q1 + v2 * v2 * q2 + v3 * v3 * q3) / (vbar * vbar * qa), 1e-9);
  EXPECT_GT(r.alpha, 1);
}

TEST(cXSectionDataHydraulics, PoolsSplitByDryRidgeMergeAboveIt) {
  // One n; a ridge at elevation 5 between pools of different depth.
  cXSectionData xs = Section({{"0", "10", "0.035"}, {"10", "0", ""}, {"20", "5", ""}, {"30", "2", ""}, {"40", "10", ""}});
  // At 4 the ridge top at 5 is dry, so the two pools flow as separate parts although n is the
  // same.
  EXPECT_GT(Q(xs, 4).alpha, 1 + 1e-6);  // two flow subsections with unequal velocities
  EXPECT_DOUBLE_EQ(Q(xs, 6).alpha, 1);  // one pool
}

TEST(cXSectionDataHydraulics, TrapezoidOneSubsectionAlphaOne) {
  cXSectionData xs = Section({{"0", "10", "0.04"}, {"10", "0", ""}, {"20", "0", ""}, {"30", "10", ""}});
  QResult r = Q(xs, 5);
  EXPECT_DOUBLE_EQ(r.alpha, 1);
  // The top width is 20, from station 5 to 25, and the bed is 10, so at depth 5 the area is (20 +
  // 10) / 2 × 5 = 75.
  EXPECT_DOUBLE_EQ(r.area, 75);
}

TEST(cXSectionDataHydraulics, SplitAtPointStationAndEnds) {
  cXSectionData xs = Section({{"0", "10", "0.04"}, {"10", "0", ""}, {"20", "0", ""}, {"30", "10", ""}});
  // L on point 2: the bank left of it goes wholly to the left share.
  QResult r = Q(xs, 5, 10, 30);
  // The bank from station 5 to 10 holds 5 × 5 / 2 = 12.5; the middle takes the bed's 50 and the
  // right bank's 12.5.
  EXPECT_DOUBLE_EQ(r.wetArea[0], 12.5);
  EXPECT_DOUBLE_EQ(r.wetArea[1], 62.5);
  EXPECT_EQ(r.wetArea[2], 0);
  EXPECT_EQ(r.qDist[2], 0);
  EXPECT_NEAR(r.qDist[0] + r.qDist[1], r.q, 1e-12 * r.q);
  // Split stations beyond the ends: everything in the middle.
  QResult all = Q(xs, 5, -100, 100);
  EXPECT_EQ(all.wetArea, (std::array<double, 3>{0, 75, 0}));
  EXPECT_NEAR(all.qDist[1], all.q, 1e-12 * all.q);
}

TEST(cXSectionDataHydraulics, SplitSharesAddUpAndGrowWithStation) {
  // Three n subsections, a dry ridge at WS 4.5 and vertical steps; split stations
  // swept across points, subsection boundaries and pools.
  cXSectionData xs = Section({{"0", "10", "0.03"}, {"5", "3", ""}, {"5", "1", ""}, {"12", "0", "0.04"},
                              {"18", "5", ""}, {"25", "2", ""}, {"31", "2", "0.06"}, {"40", "10", ""}});
  for (double ws : {4.5, 7.0}) {
    const QResult total = Q(xs, ws);
    double lastLeft = -1, lastRight = 1e300;
    for (double st = -1; st <= 41; st += 0.5) {
      SCOPED_TRACE(testing::Message() << "ws " << ws << " station " << st);
      const QResult left = Q(xs, ws, st, 41);
      const QResult right = Q(xs, ws, -1, st);
      // The total does not depend on where the split stations are.
      EXPECT_EQ(left.q, total.q);
      EXPECT_NEAR(left.qDist[0] + left.qDist[1] + left.qDist[2], total.q, 1e-9 * total.q);
      EXPECT_NEAR(left.wetArea[0] + left.wetArea[1], total.area, 1e-9 * total.area);
      EXPECT_NEAR(right.wetArea[1] + right.wetArea[2], total.area, 1e-9 * total.area);
      // Area left of a station is the area right of it taken away from the whole.
      EXPECT_NEAR(left.wetArea[0], right.wetArea[1], 1e-9 * total.area);
      // Swept left to right, the left share never shrinks and the right share never grows, within
      // rounding.
      EXPECT_GE(left.wetArea[0], lastLeft - 1e-12);
      EXPECT_LE(right.wetArea[2], lastRight + 1e-12);
      lastLeft = left.wetArea[0];
      lastRight = right.wetArea[2];
    }
    // At station 41, past the right end, all the area is left of the split and none is right of
    // it.
    EXPECT_NEAR(lastLeft, total.area, 1e-9 * total.area);
    EXPECT_EQ(lastRight, 0);
  }
}

TEST(cXSectionDataHydraulics, StationSplitEqualsTheFullSplitBitForBit) {
  // The floodway searches read one share of the split for many stations at one
  // surface; the per-surface splitter must give exactly the same numbers.
  cXSectionData xs = Section({{"0", "10", "0.03"}, {"5", "3", ""}, {"5", "1", ""}, {"12", "0", "0.04"},
                              {"18", "5", ""}, {"25", "2", ""}, {"25", "2", ""}, {"31", "2", "0.06"},
                              {"33.3", "4.1", ""}, {"40", "10", ""}});
  for (double ws : {0.00005, 2.0, 4.5, 7.0, 10.0, 600.0}) {
    for (double fixed : {-1.0, 5.0, 13.7, 25.0, 41.0}) {
      // The left splitter holds the right station at fixed and gives the left share for any left
      // station; the right splitter does the mirror.
      const cXSectionData::StationSplit left(xs, ws, fixed, true), right(xs, ws, fixed, false);
      double st = -1.3;
      for (int k = 0; k < 450; ++k, st = st + 0.1) {
        // The accumulated 0.1 steps are inexact, so the floor also hits integer stations that fall
        // on points, including the repeated point at 25.
        for (double s : {st, std::floor(st)}) {
          SCOPED_TRACE(testing::Message() << "ws " << ws << " fixed " << fixed << " station " << s);
          EXPECT_EQ(left.QBeyond(s), Q(xs, ws, s, fixed).qDist[0]);
          EXPECT_EQ(right.QBeyond(s), Q(xs, ws, fixed, s).qDist[2]);
        }
      }
    }
  }
}

TEST(cXSectionDataHydraulics, CrossedSplitStationsGiveNoFlowToNegativeMiddle) {
  cXSectionData xs = Box();
  // With the split stations crossed, the middle spans 6 ft backwards, giving 6 × 5 = -30 area and
  // zero flow. The box is symmetric, so each outer share gets half.
  QResult r = Q(xs, 5, 8, 2);
  EXPECT_DOUBLE_EQ(r.wetArea[1], -30);
  EXPECT_EQ(r.qDist[1], 0);
  EXPECT_NEAR(r.qDist[0], r.q / 2, 1e-12 * r.q);
  EXPECT_NEAR(r.qDist[2], r.q / 2, 1e-12 * r.q);
}

TEST(cXSectionDataHydraulics, NoFlowAreaGivesZerosNotNaN) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {"SinglePoint", {{"5", "3", "0.03"}}},
      {"AllAtOneStation", {{"5", "3", "0.03"}, {"5", "1", ""}, {"5", "2", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A single point, or points all at one station, leave no flow width, and the results are zero
    // rather than 0/0.
    cXSectionData xs = Section(c.rows);
    for (double ws : {3.5, 20.0, 2000.0}) {
      QResult r = Q(xs, ws);
      EXPECT_EQ(r.q, 0);
      EXPECT_EQ(r.area, 0);
      EXPECT_EQ(r.alpha, 0);
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.qDist[k], 0);
        EXPECT_EQ(r.wetArea[k], 0);
      }
    }
  }
}

TEST(cXSectionDataHydraulics, ZeroLengthSubsectionCarriesNothing) {
  // Repeated points make an n subsection of one zero-length segment.
  cXSectionData xs = Section({{"0", "10", "0.03"}, {"5", "0", ""}, {"5", "0", "0.04"}, {"5", "0", "0.05"},
                              {"10", "10", ""}});
  cXSectionData one = Section({{"0", "10", "0.03"}, {"5", "0", ""}, {"5", "0", "0.05"}, {"10", "10", ""}});
  // The 0.04 subsection spans only the zero-length segment at station 5, so the section flows like
  // the one without it. That is a vee whose WS 5 top runs from 2.5 to 7.5, giving 5 × 5 / 2 =
  // 12.5.
  QResult r = Q(xs, 5);
  QResult expected = Q(one, 5);
  EXPECT_DOUBLE_EQ(r.q, expected.q);
  EXPECT_DOUBLE_EQ(r.area, 12.5);
  EXPECT_DOUBLE_EQ(r.alpha, expected.alpha);
  EXPECT_TRUE(std::isfinite(r.alpha));
}

TEST(cXSectionDataHydraulics, UnprocessedSectionFails) {
  cXSectionData xs;
  xs.AddDataPoint("0", "0", "0.03", 1);
  double q = 0, a = 0, alpha = 0;
  std::array<double, 3> d{}, w{};
  // Without ProcessRawData there are no processed points to index, so both calls throw
  // kSubscriptOutOfRange.
  EXPECT_EQ(FailureOf([&] { xs.GetQGivenWS(5, 0, 0, q, a, d, alpha, w); }), rt::kSubscriptOutOfRange);
  EXPECT_EQ(FailureOf([&] { xs.BottomElevFromStation(0); }), rt::kSubscriptOutOfRange);
  cXSectionData box = Box();
  // A NaN water surface throws kOverflow.
  EXPECT_EQ(FailureOf([&] { box.GetQGivenWS(std::nan(""), 0, 10, q, a, d, alpha, w); }), rt::kOverflow);
}

TEST(cXSectionDataGeometry, BottomElevFromStation) {
  cXSectionData xs = Section({{"0", "12", "0.03"}, {"0", "2", ""}, {"10", "4", ""}, {"20", "6", ""}, {"20", "9", ""}});
  struct Case {
    double station, elevation;
  };
  const Case cases[] = {
      {0, 12},   // the first of the points at station 0, not the wall or a 0/0
      {5, 3},    // interpolated
      {10, 4},   // on a point
      {20, 6},   // the first of the points at station 20
      {-1, 12},  // left of the section: the first point's elevation
      {25, 9},   // right of the section: the last point's elevation
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(xs.BottomElevFromStation(c.station), c.elevation) << c.station;
  // A NaN station falls back to the first point's elevation, like a station left of the section.
  EXPECT_DOUBLE_EQ(xs.BottomElevFromStation(std::numeric_limits<double>::quiet_NaN()), 12);
}

TEST(cXSectionDataGeometry, WaterSurfaceLines) {
  cWSLine line;
  line.setWSElev(5);
  cXSectionData vee = Section({{"0", "10", "0.03"}, {"10", "0", ""}, {"20", "10", ""}});
  // Column 3 of GetLinePoint is the right end's station: the vee at 5 runs from 5 to 15.
  vee.GetWSPlotLines(line);
  ASSERT_EQ(line.NumberOfLines(), 1);
  EXPECT_DOUBLE_EQ(line.GetLinePoint(1, 1), 5);
  EXPECT_DOUBLE_EQ(line.GetLinePoint(1, 2), 5);
  EXPECT_DOUBLE_EQ(line.GetLinePoint(1, 3), 15);
  EXPECT_DOUBLE_EQ(line.GetLinePoint(1, 4), 5);

  cXSectionData island =
      Section({{"0", "10", "0.03"}, {"10", "0", ""}, {"20", "6", ""}, {"30", "0", ""}, {"40", "10", ""}});
  island.GetWSPlotLines(line);
  ASSERT_EQ(line.NumberOfLines(), 2);
  EXPECT_DOUBLE_EQ(line.GetLinePoint(1, 1), 5);
  // The ridge at 6 rises above 5 and splits the surface. The segment from 10 to 20 rises 6 ft and
  // reaches 5 at 10 + 5 × 10 / 6.
  EXPECT_NEAR(line.GetLinePoint(1, 3), 10 + 50.0 / 6, 1e-12);
  EXPECT_NEAR(line.GetLinePoint(2, 1), 30 - 50.0 / 6, 1e-12);
  EXPECT_DOUBLE_EQ(line.GetLinePoint(2, 3), 35);

  // Above the walls there is no closed pool.
  line.setWSElev(2000);
  island.GetWSPlotLines(line);
  EXPECT_EQ(line.NumberOfLines(), 0);
}

TEST(cXSectionDataGeometry, FindIntersect) {
  cXSectionData vee = Section({{"0", "10", "0.03"}, {"10", "0", ""}, {"20", "10", ""}});
  rt::RecordingNotifier rec;
  rt::ScopedNotifier scope(rec);
  double x = 0, y = 0;
  // Segment 1 runs from point 1 to point 2 and falls from 10 to 0 over 10 ft, so 2.5 is met at
  // 7.5.
  vee.FindIntersect(2.5, 1, x, y);
  EXPECT_DOUBLE_EQ(x, 7.5);
  EXPECT_DOUBLE_EQ(y, 2.5);
  // Within 0.0001 ft of the high end: the high end itself.
  vee.FindIntersect(9.99995, 2, x, y);
  EXPECT_EQ(x, 20);
  EXPECT_EQ(y, 10);
  EXPECT_TRUE(rec.messages.empty());
  // Out of range: warned and clamped.
  vee.FindIntersect(12, 1, x, y);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, "Warning: Alpha = -0.2, out of range for segment 1.");
  EXPECT_EQ(rec.messages[0].title, "");
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 10);
  // Segment 4 would need a point after the last index.
  EXPECT_EQ(FailureOf([&] { vee.FindIntersect(5, 4, x, y); }), rt::kSubscriptOutOfRange);
}

}  // namespace
