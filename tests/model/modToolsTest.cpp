/*
 * Checks the numeric and text helpers and the water-surface line store. GetAxisScale is checked
 * against a table of exact results, then against extreme ranges for bounds alone.
 * MultiplyTextValues must leave its outputs alone on bad input, and ReplaceDoubleQuotes is checked
 * against fixed pairs. cWSLine must number its segments from 1 and keep its elevation across
 * ClearData.
 */
#include "model/modTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/cWSLine.h"
#include "runtime/RuntimeFailure.h"

namespace {

// One expected GetAxisScale result: the data range in, and the axis ends, interval count and
// decimal places out.
struct AxisCase {
  double dmin, dmax, amin, amax;
  long intervals, decimals;
};

// Each row fixes the exact scale. For 0..37 the axis is 0..40 in 8 intervals, a step of 5 with no
// decimals. For 0..1 it is -0.1..1.1 in 12 intervals, a step of 0.1 needing 1 decimal.
TEST(GetAxisScale, Table) {
  const AxisCase cases[] = {
      {0, 37, 0, 40, 8, 0},       {102.3, 118.9, 102, 120, 9, 0}, {0, 4, 0, 4, 4, 0},
      {0, 3.9, 0, 4, 8, 1},       {0, 10.5, 0, 12, 6, 0},         {0, 50, 0, 50, 5, 0},
      {0, 51, 0, 60, 6, 0},       {-3.2, 7.7, -4, 8, 6, 0},       {850.2, 862.7, 850, 864, 7, 0},
      {0, 725, 0, 800, 8, 0},     {0, 1, -0.1, 1.1, 12, 1},       {0, 0.35, -0.05, 0.35, 8, 2},
  };
  for (const auto& c : cases) {
    double amin = 0, amax = 0;
    long n = 0, d = 0;
    modTools::GetAxisScale(c.dmin, c.dmax, amin, amax, n, d);
    EXPECT_NEAR(amin, c.amin, 1e-9) << c.dmin << ".." << c.dmax;
    EXPECT_NEAR(amax, c.amax, 1e-9) << c.dmin << ".." << c.dmax;
    EXPECT_EQ(n, c.intervals) << c.dmin << ".." << c.dmax;
    EXPECT_EQ(d, c.decimals) << c.dmin << ".." << c.dmax;
  }
}

// These ranges have no exact expected scale. Each one must still give finite ends with amin
// strictly below amax, cover both inputs, use 1 to 30 intervals and need at most 15 decimals.
TEST(GetAxisScale, DegenerateRangesStillGiveAUsableAxis) {
  const double max = std::numeric_limits<double>::max();
  // This is 2^53, where adding 1 to the value no longer changes it.
  const double two53 = 9007199254740992.0;
  const std::pair<double, double> cases[] = {
      {5, 5}, {7, 3}, {0, 0}, {0, 1e-300}, {1e12, 1e12 + 0.001}, {-1e300, 1e300}, {1e9, 1e9 + 1},
      // Extremes: a range beyond the largest double, equal values where a step
      // of 1 is lost, narrow ranges far from zero, limits at the largest double.
      {-1.7e308, 1.7e308}, {-max, max}, {0, max}, {-max, 0}, {max, max}, {-max, -max}, {two53, two53},
      {-two53, -two53}, {1e19, 1e19 + 4096}, {1e19, 1e19 + 2e7}, {-1e19 - 2e7, -1e19}, {1e200, 1e200},
      {-1e14, -99999999999952.5}, {1e14, 1e14 + 47.5}, {-4e-10, 4e-10}, {1e-300, 2e-300}, {1.7e308, max},
      {-1.7976924082439065e+308, 191}, {-1.744159171886139e+308, 4.9e-324},
  };
  for (const auto& [lo, hi] : cases) {
    double amin = 0, amax = 0;
    long n = 0, d = 0;
    modTools::GetAxisScale(lo, hi, amin, amax, n, d);
    EXPECT_TRUE(std::isfinite(amin) && std::isfinite(amax)) << lo << ".." << hi;
    EXPECT_LT(amin, amax) << lo << ".." << hi;
    // min and max are used because some pairs are reversed, such as 7..3, and the axis must cover
    // both values either way.
    EXPECT_LE(amin, std::min(lo, hi));
    EXPECT_GE(amax, std::max(lo, hi));
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 30);
    EXPECT_LE(d, 15);
  }
}

// On success the product is also written back as text. On failure ok is false and the output text
// and number keep their earlier values, which the "keep" and -1 markers detect.
TEST(modTools, VersionAndTextProduct) {
  EXPECT_EQ(modTools::GetVersionString(), "v2.0.0");
  std::string text = "keep";
  double product = -1;
  bool ok = false;
  modTools::MultiplyTextValues("0.002", "150", text, product, ok);
  EXPECT_TRUE(ok);
  // 0.002 times 150 gives 0.3, both as a double and as the text "0.3".
  EXPECT_DOUBLE_EQ(product, 0.3);
  EXPECT_EQ(text, "0.3");
  // An empty operand and a non-numeric operand must both be refused.
  for (auto [a, b] : {std::pair{"", "150"}, std::pair{"0.002", "abc"}}) {
    text = "keep";
    product = -1;
    modTools::MultiplyTextValues(a, b, text, product, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(product, -1);
  }
}

// Each double quote becomes two single quotes. Text of only spaces becomes empty, while text with
// anything else keeps its spaces and line breaks.
TEST(modTools, ReplaceDoubleQuotes) {
  const std::pair<std::string, std::string> cases[] = {
      {"a\"b", "a''b"}, {"\"0.035\"\"", "''0.035''''"}, {"   ", ""}, {"", ""}, {"  x  ", "  x  "},
      {"two\r\nlines \"", "two\r\nlines ''"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(modTools::ReplaceDoubleQuotes(in), out) << in;
}

// An empty line reports 0 for any point. Segment 1 holds the four values given to AddLine as
// points 1 to 4.
TEST(cWSLine, SegmentsAndPoints) {
  cWSLine line;
  EXPECT_EQ(line.NumberOfLines(), 0);
  EXPECT_EQ(line.WSElev(), 0);
  EXPECT_EQ(line.GetLinePoint(0, 1), 0);
  line.setWSElev(5);
  line.AddLine(1, 2, 3, 4);
  for (long k = 1; k <= 4; ++k) EXPECT_EQ(line.GetLinePoint(1, k), k);
  EXPECT_EQ(line.GetLinePoint(1, 5), 0);
  EXPECT_EQ(line.GetLinePoint(7, 5), 0);  // a point number outside 1..4 is no fault
  // A segment number past the count of added segments raises a failure, unlike an out-of-range
  // point number.
  EXPECT_THROW(line.GetLinePoint(2, 1), rt::RuntimeFailure);
  // ClearData removes the segments but keeps the elevation set earlier.
  line.ClearData();
  EXPECT_EQ(line.NumberOfLines(), 0);
  EXPECT_EQ(line.WSElev(), 5);
}

}  // namespace
