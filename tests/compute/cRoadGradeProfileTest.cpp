/*
 * Exercises cRoadGradeProfile from raw text to flow. Points come in either from a grid through
 * GetDataFromGrid or one at a time through AddDataPoint with a skew string. CheckData returns true
 * and fills a message when it finds a fault. ProcessRawData then builds the indexed point list
 * that the flow, area, plot-line and intersect queries read. The modWeir curve is loaded before
 * each test, and a recording notifier captures any warnings the profile raises.
 */
#include "compute/cRoadGradeProfile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "compute/modWeir.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// A road grade grid of 51 rows and 3 columns whose data rows 1.. are `rows`
// (an empty inner vector leaves a blank row).
rt::MemoryGrid Grid(const Rows& rows) {
  // Data rows start at 1 and row 0 is never written, so at most 50 points fit in this grid.
  rt::MemoryGrid g(51, 3);
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].empty()) g.SetRow(static_cast<long>(i) + 1, rows[i]);
  return g;
}

// One crest point: station x and elevation y.
struct Pt {
  double x, y;
};

// A checked and processed profile through the given crest points.
cRoadGradeProfile Profile(const std::vector<Pt>& pts, const std::string& skew = "0") {
  cRoadGradeProfile p;
  long row = 1;
  for (const auto& q : pts) {
    char sx[64], sy[64];
    // "%.17g" prints enough digits for the double to parse back exactly, so the profile reads the
    // same value the test wrote.
    std::snprintf(sx, sizeof sx, "%.17g", q.x);
    std::snprintf(sy, sizeof sy, "%.17g", q.y);
    // Rows are numbered from 1, matching grid numbering.
    p.AddDataPoint(sx, sy, row++);
  }
  p.setSkewAngleDegrees(skew);
  std::string msg;
  // CheckData returns true on a fault, so a bad helper input fails here and shows its message.
  EXPECT_FALSE(p.CheckData(msg)) << msg;
  p.ProcessRawData();
  return p;
}

class RoadGradeTest : public ::testing::Test {
 protected:
  // The weir curve is loaded before every test because the flow tests read the submergence
  // factors.
  void SetUp() override { modWeir::InitWeirCurve(); }
  rt::RecordingNotifier rec;
  // Declared after rec, so it is destroyed first and the installed notifier never outlives the
  // recorder.
  rt::ScopedNotifier scope{rec};
};

// Returns "" when the check passes. On a failure it returns whatever CheckData left in msg, so
// "untouched" shows up only if a failure writes no message.
std::string Check(const Rows& rows, const std::string& skew = "0") {
  cRoadGradeProfile p;
  p.GetDataFromGrid(Grid(rows), skew);
  std::string msg = "untouched";
  return p.CheckData(msg) ? msg : "";
}

TEST_F(RoadGradeTest, CheckDataRulesAndMessages) {
  struct Case {
    Rows rows;
    std::string skew, msg;
  };
  // Each case gives grid rows, skew text and the expected message. Point numbers in the messages
  // are grid row numbers, and both the station and the elevation of every point are tested for
  // blanks before any parsing. Equal stations pass but a decrease fails. The skew must lie
  // strictly between -90 and 90, and an empty skew is accepted.
  const Case cases[] = {
      {{}, "0", "There are no data points in the cross-section."},
      {{{"  ", " "}}, "0", "There are no data points in the cross-section."},
      {{{"0", "100"}, {"", "101"}}, "0", "You are missing a value for the \"Station\" for Point 2"},
      // Rows 3 and 4 empty, row 5 has a station only: the message names grid row 5.
      {{{"0", "100"}, {"10", "101"}, {}, {}, {"20", ""}}, "0",
       "You are missing a value for the \"Elevation\" for Point 5"},
      {{{"0", "100"}, {"10", "101"}, {}, {"20", ""}}, "0", "You are missing a value for the \"Elevation\" for Point 4"},
      // Both texts of every point are tested before any is parsed.
      {{{"x", "100"}, {"10", ""}}, "0", "You are missing a value for the \"Elevation\" for Point 2"},
      {{{"0", "100"}, {"1,5", "101"}}, "0",
       "The value entered for \"Station\" for Point 2 can not be evaluated as a number. Please re-enter."},
      {{{"0", "abc"}, {"x", "101"}}, "0",
       "The value entered for \"Elevation\" for Point 1 can not be evaluated as a number. Please re-enter."},
      {{{"0", "100"}, {"20", "101"}, {}, {}, {"10", "102"}}, "0",
       "\"Station\" values can not decrease (although they can be equal). Check the \"Station\" values for Point 2 "
       "and Point 5."},
      {{{"0", "100"}, {"10", "101"}, {"10", "103"}}, "0", ""},  // a vertical step in the road
      {{{"0", "100"}}, "ten", "\"FLOW SKEW\" value can not be evaluated as a number. Please re-enter."},
      {{{"0", "100"}}, "90", "\"FLOW SKEW\" value must be greater than -90 degrees and less than 90 degrees."},
      {{{"0", "100"}}, "-90", "\"FLOW SKEW\" value must be greater than -90 degrees and less than 90 degrees."},
      {{{"0", "100"}}, "89.9", ""},
      {{{"0", "100"}}, "-89.9", ""},
      {{{"0", "100"}}, "", ""},
  };
  // The case message and skew are printed with each failure so a failing row can be told apart.
  for (const auto& c : cases) EXPECT_EQ(Check(c.rows, c.skew), c.msg) << c.msg << " / skew '" << c.skew << "'";
}

TEST_F(RoadGradeTest, GridRowsBecomePointsWithTheirRowNumbers) {
  cRoadGradeProfile p;
  // The spaces around " 0 " and " 99.5" are ignored, and the blank rows 3 and 4 are skipped.
  p.GetDataFromGrid(Grid({{" 0 ", "100"}, {"10", " 99.5"}, {}, {}, {"30", "101"}}), "15");
  EXPECT_TRUE(p.ThereIsData());
  EXPECT_EQ(p.SkewAngleDegrees(), "15");
  // Reading alone builds no processed points; NumDataPoints stays 0 until ProcessRawData.
  EXPECT_EQ(p.NumDataPoints(), 0);
  std::string msg;
  ASSERT_FALSE(p.CheckData(msg)) << msg;
  EXPECT_DOUBLE_EQ(p.SkewDegreeValue(), 15);
  // Exact equality holds only because the test uses the same pi constant as the profile.
  EXPECT_EQ(p.CosSkew(), std::cos(15 * 3.14159265358979 / 180));
  p.ProcessRawData();
  // Processing adds a wall at each end, 1000 above the highest point (101 + 1000 = 1101). Indices
  // 0 and 4 are the walls, and NumDataPoints is the last index, not the count.
  EXPECT_EQ(p.NumDataPoints(), 4);
  const double xs[] = {0, 0, 10, 30, 30};
  const double ys[] = {1101, 100, 99.5, 101, 1101};
  for (long i = 0; i <= 4; ++i) {
    EXPECT_EQ(p.GetPointX(i), xs[i]) << i;
    EXPECT_EQ(p.GetPointY(i), ys[i]) << i;
  }
  EXPECT_EQ(p.Xmin(), 0);
  EXPECT_EQ(p.Xmax(), 30);
  // Ymin and Ymax cover the real points only; the 1101 walls are left out.
  EXPECT_EQ(p.Ymin(), 99.5);
  EXPECT_EQ(p.Ymax(), 101);
  // Index 5 lies past the last wall and throws.
  EXPECT_THROW(p.GetPointX(5), rt::RuntimeFailure);

  // A new read replaces the points and forgets the processing.
  p.GetDataFromGrid(Grid({}), "");
  EXPECT_FALSE(p.ThereIsData());
  EXPECT_EQ(p.NumDataPoints(), 0);
  try {
    // With no points, processing fails on a subscript and does not return an empty profile.
    p.ProcessRawData();
    FAIL() << "processing without points must fail";
  } catch (const rt::RuntimeFailure& f) {
    EXPECT_EQ(f.number, rt::kSubscriptOutOfRange);
  }
}

// An empty skew is turned into "0" and written back through that profile's own box callback; the
// other profile's box is not touched.
TEST_F(RoadGradeTest, EmptySkewBecomesZeroInItsOwnBoxOnly) {
  std::string leftShown = "7", rightShown = "";
  cRoadGradeProfile left, right;
  // The callback receives the skew text the profile wants shown.
  left.setFlowSkewBox([&](const std::string& s) { leftShown = s; });
  right.setFlowSkewBox([&](const std::string& s) { rightShown = s; });
  left.GetDataFromGrid(Grid({{"0", "100"}}), leftShown);
  right.GetDataFromGrid(Grid({{"0", "100"}}), rightShown);
  std::string msg;
  EXPECT_FALSE(left.CheckData(msg));
  EXPECT_FALSE(right.CheckData(msg));
  EXPECT_EQ(left.SkewAngleDegrees(), "7");
  EXPECT_EQ(leftShown, "7");
  EXPECT_EQ(right.SkewAngleDegrees(), "0");
  EXPECT_EQ(rightShown, "0");
  // A skew of 0 gives a cosine of exactly 1.
  EXPECT_EQ(right.CosSkew(), 1);
}

TEST_F(RoadGradeTest, LevelCrestWeirFlow) {
  const auto p = Profile({{0, 100}, {100, 100}});
  double q = -1;
  // FindQWeirGivenWS takes headwater, then tailwater, and writes the flow. The free flow is h^1.5
  // times length with coefficient 1: 1^1.5 x 100 = 100.
  p.FindQWeirGivenWS(101, 99, q);
  EXPECT_DOUBLE_EQ(q, 100);  // 1 ft of head over 100 ft, free flow
  p.FindQWeirGivenWS(101, 100.9, q);
  // Tailwater 0.9 above the crest over 1 ft of head gives a ratio of 0.9, which reduces the flow
  // by the polynomial factor to about 93.
  EXPECT_NEAR(q, 93.0, 0.01);  // tail-to-head ratio 0.9
  EXPECT_NEAR(q, 100 * modWeir::WeirSubmergencePoly(100.9 - 100), 1e-9);
  // A headwater at or below the crest gives exactly zero, not a negative flow.
  for (double hw : {100.0, 99.0}) {
    p.FindQWeirGivenWS(hw, 90, q);
    EXPECT_EQ(q, 0) << hw;
  }
  // A skew of 60 degrees halves the flow.
  const auto skewed = Profile({{0, 100}, {100, 100}}, "-60");
  skewed.FindQWeirGivenWS(101, 99, q);
  EXPECT_NEAR(q, 50, 1e-9);
  EXPECT_TRUE(rec.messages.empty());
}

// The midpoint sum over m equal strips of a sloping piece with free flow.
double StripSum(double hw, double x1, double y1, double x2, double y2, long m) {
  const double s = (y2 - y1) / (x2 - x1), w = (x2 - x1) / m;
  double q = 0, a = x1;
  for (long i = 0; i < m; ++i, a += w) {
    const double h = hw - (s * (a + w / 2) + (y1 - s * x1));
    if (h > 0) q += std::pow(h, 1.5) * w;
  }
  return q;
}

// The piece has slope 0.5. The table shows the strip count is the length rounded to the nearest
// whole number with halves going to the even one (2.5 to 2, 3.5 to 4, 1.5 to 2), and never less
// than one strip (0.3 to 1).
TEST_F(RoadGradeTest, SlopingPiecesAreCutIntoWholeFootStrips) {
  const auto p = Profile({{0, 100}, {10, 101}});
  const struct {
    double length;
    long strips;
  } cases[] = {{2.5, 2}, {3.5, 4}, {0.3, 1}, {1.5, 2}, {10, 10}};
  for (const auto& c : cases) {
    const double y2 = 100 + 0.5 * c.length;
    // The arguments are headwater, tailwater, then the two end points of the piece.
    const double q = p.GetSectionQNumIntegrate(102, 90, 0, 100, c.length, y2);
    EXPECT_NEAR(q, StripSum(102, 0, 100, c.length, y2, c.strips), 1e-12) << c.length;
    // Comparing with m + 1 strips shows the count is exact and not merely close.
    EXPECT_GT(std::fabs(q - StripSum(102, 0, 100, c.length, y2, c.strips + 1)), 1e-9) << c.length;
  }
  // Only the strips below the headwater count; a vertical piece never carries flow.
  EXPECT_NEAR(p.GetSectionQNumIntegrate(100.5, 90, 0, 100, 2, 101), std::pow(0.25, 1.5), 1e-12);
  // A piece only 0.000005 wide is treated as vertical and carries nothing, even under 100 ft of
  // head.
  EXPECT_EQ(p.GetSectionQNumIntegrate(200, 90, 5, 100, 5.000005, 150), 0);
}

TEST_F(RoadGradeTest, SubmergenceIsPerStrip) {
  // Two flat pieces at 100 and 102; the tailwater of 101 drowns only the lower one.
  const auto p = Profile({{0, 100}, {10, 100}, {10, 102}, {20, 102}});
  double q = 0;
  p.FindQWeirGivenWS(103, 101, q);
  // On the lower piece the head is 3 and the tail stands 1 above the crest. On the upper piece the
  // head is 1 and the tail of 101 is below its crest of 102, so it flows free.
  const double lower = std::pow(3.0, 1.5) * modWeir::WeirSubmergenceFactor(1, 3) * 10;
  const double upper = std::pow(1.0, 1.5) * 1 * 10;
  EXPECT_NEAR(q, lower + upper, 1e-9);
  EXPECT_EQ(modWeir::WeirSubmergenceFactor(1, 3), 1);  // ratio 1/3: still free
  // Tail 102.8 drowns both pieces: the ratio is 2.8/3 on the lower one and 0.8/1 on the upper.
  p.FindQWeirGivenWS(103, 102.8, q);
  EXPECT_NEAR(q, std::pow(3.0, 1.5) * modWeir::WeirSubmergencePoly(2.8 / 3) * 10 +
                     10 * modWeir::WeirSubmergencePoly(0.8),
              1e-6);
}

TEST_F(RoadGradeTest, SinglePointAndUncheckedProfilesCarryNothing) {
  const auto single = Profile({{50, 100}});
  // One point plus the two walls gives indices 0 to 2; there is no crest length, so both flow
  // queries give 0.
  EXPECT_EQ(single.NumDataPoints(), 2);
  double q = -1;
  single.FindQWeirGivenWS(150, 90, q);
  EXPECT_EQ(q, 0);
  single.FindQGivenWS(150, q);
  EXPECT_EQ(q, 0);

  // Points are added directly, with no grid and no passing check.
  cRoadGradeProfile unchecked;
  unchecked.AddDataPoint("0", "100", 1);
  unchecked.AddDataPoint("100", "100", 2);
  std::string msg;
  // Parse the points without a passing check: a bad skew fails after the points.
  unchecked.setSkewAngleDegrees("95");
  // The failing skew check still returns true after the points are parsed, so processing has
  // points to work on.
  EXPECT_TRUE(unchecked.CheckData(msg));
  unchecked.ProcessRawData();
  unchecked.FindQWeirGivenWS(101, 90, q);
  // A profile whose check failed on its skew gives zero flow.
  EXPECT_EQ(q, 0);
}

TEST_F(RoadGradeTest, FreeWeirIntegralAreaAndPlotLines) {
  // A V-shaped dip: the exact integral of (W - y)^1.5 is 2 x 0.4 x 5^2.5 at W = 5.
  const auto v = Profile({{0, 10}, {10, 0}, {20, 10}});
  double q = 0, area = 0;
  v.FindQGivenWS(5, q);
  EXPECT_NEAR(q, 0.8 * std::pow(5.0, 2.5), 1e-9);
  // The wet part runs from 5 to 15 with depth 5 at the middle, a triangle of 10 x 5 / 2 = 25.
  v.GetTotalAreaGivenWS(5, area);
  EXPECT_NEAR(area, 25, 1e-12);
  // A level crest: h^1.5 x length.
  const auto flat = Profile({{0, 100}, {40, 100}});
  flat.FindQGivenWS(102.25, q);
  // 2.25^1.5 x 40 = 3.375 x 40 = 135.
  EXPECT_NEAR(q, std::pow(2.25, 1.5) * 40, 1e-9);

  // Two dips separated by a dry hump: two wet stretches.
  const auto w = Profile({{0, 10}, {10, 0}, {20, 8}, {30, 0}, {40, 10}});
  cWSLine line;
  line.setWSElev(5);
  w.GetWSPlotLines(line);
  ASSERT_EQ(line.NumberOfLines(), 2);
  // Each line is x1, y1, x2, y2. At elevation 5 the rising side 10 to 20 (0 to 8) crosses at 10 +
  // 5/8 x 10 = 16.25, and the falling side 20 to 30 (8 to 0) crosses at 20 + 3/8 x 10 = 23.75.
  const double expect[2][4] = {{5, 5, 16.25, 5}, {23.75, 5, 35, 5}};
  for (long i = 1; i <= 2; ++i)
    for (long k = 1; k <= 4; ++k) EXPECT_NEAR(line.GetLinePoint(i, k), expect[i - 1][k - 1], 1e-12) << i << k;
  // Above the hump they merge into one.
  line.setWSElev(9);
  w.GetWSPlotLines(line);
  ASSERT_EQ(line.NumberOfLines(), 1);
  // At 9 the left end is where 10 - x = 9, giving x = 1; the right end is 30 + 9 = 39.
  EXPECT_NEAR(line.GetLinePoint(1, 1), 1, 1e-12);
  EXPECT_NEAR(line.GetLinePoint(1, 3), 39, 1e-12);
  EXPECT_TRUE(rec.messages.empty());
}

TEST_F(RoadGradeTest, IntersectOutsideItsSegmentWarnsAndClamps) {
  // With the walls at index 0, segment 1 joins (0,100) and (10,110).
  const auto p = Profile({{0, 100}, {10, 110}, {20, 120}});
  double x = 0, y = 0;
  // FindIntersect takes an elevation and a segment and writes the crossing: alpha (105 - 100) / 10
  // = 0.5 gives x = 5.
  p.FindIntersect(105, 1, x, y);
  EXPECT_DOUBLE_EQ(x, 5);
  EXPECT_DOUBLE_EQ(y, 105);
  EXPECT_TRUE(rec.messages.empty());
  p.FindIntersect(110.000001, 1, x, y);  // within 0.00001 of the higher end: that end
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 110);
  // Alpha (95 - 100) / 10 = -0.5 lies outside 0 to 1, so one warning is raised and the point is
  // clamped to the segment's start.
  p.FindIntersect(95, 1, x, y);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, "OverTopping, Warning: Alpha = -0.5, out of range for segment 1.");
  EXPECT_EQ(rec.messages[0].title, "");
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 100);
  // Segment 4 would need point 5, which does not exist, so the call throws.
  EXPECT_THROW(p.FindIntersect(105, 4, x, y), rt::RuntimeFailure);
}

}  // namespace
