/*
 * Tests cRatingCurve on a box channel. The curve is pointed at a processed cXSectionData and given
 * a start, end and step as text. CheckData validates these, and ComputeRatingCurve then fills two
 * 1-based row sets. Table rows advance from the start by repeated addition of the step and finish
 * with a row at the end elevation if the last added stage is not already there. In the cases
 * shown, plot rows use 1 ft steps when the step is larger than that, and the step itself
 * otherwise. Each row's flow values come from the section's own GetQGivenWS.
 */
#include "model/cRatingCurve.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/cXSectionData.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/TextGrid.h"

namespace {

// A box channel 10 ft wide with its bed at 100 ft and bank tops at 110 ft.
cXSectionData Box() {
  // The n value 0.035 is given only in the first row.
  rt::MemoryGrid g(5, 4);
  g.SetRow(1, {"0", "110", "0.035"});
  g.SetRow(2, {"0", "100", ""});
  g.SetRow(3, {"10", "100", ""});
  g.SetRow(4, {"10", "110", ""});
  cXSectionData xs;
  // The slope text "0.0004" has a square root of 0.02, which is why conveyance is expected as
  // Q/0.02. The section must pass its check and be processed before the curve can use it.
  xs.GetDataFromGrid(g, "0.0004", "0", "10");
  std::string msg;
  EXPECT_FALSE(xs.CheckData(msg)) << msg;
  xs.ProcessRawData();
  return xs;
}

// Curve takes the address of xs, so each test keeps xs alive while rc is in use.
cRatingCurve Curve(const cXSectionData& xs, const std::string& start, const std::string& end,
                   const std::string& step) {
  cRatingCurve rc;
  rc.setXSection(&xs);
  rc.setStartElev(start);
  rc.setEndElev(end);
  rc.setStepSize(step);
  return rc;
}

std::vector<double> Stages(const cRatingCurve& rc, bool table) {
  std::vector<double> v;
  const long n = table ? rc.NumTablePoints() : rc.NumPlotPoints();
  for (long i = 1; i <= n; ++i) v.push_back(table ? rc.TableWSElev(i) : rc.PlotWSElev(i));
  return v;
}

// The stages start + step + step ... as repeated addition gives them, below end.
std::vector<double> Added(double start, double end, double step) {
  std::vector<double> v;
  for (double ws = start; ws < end; ws = ws + step) v.push_back(ws);
  return v;
}

TEST(cRatingCurve, RowStages) {
  cXSectionData xs = Box();
  const std::vector<double> plotTo110 = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
  struct Case {
    const char *start, *end, *step;
    std::vector<double> table, plot;
  };
  // With a step of 3 the additions stop at 109, and the end row 110 is appended after it.
  const Case cases[] = {
      {"100", "110", "2", {100, 102, 104, 106, 108, 110}, plotTo110},
      {"100", "110", "3", {100, 103, 106, 109, 110}, plotTo110},
      // 109.95 + 0.1 is not below 110: no row at the end.
      {"100", "110", "9.95", {100, 109.95}, plotTo110},
      {"100", "102", "0.5", {100, 100.5, 101, 101.5, 102}, {100, 100.5, 101, 101.5, 102}},
      // Eleven added rows, the last about 6e-14 short of 101, and none at 101 itself.
      {"100", "101", "0.1", Added(100, 101, 0.1), Added(100, 101, 0.1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " " + c.end + " " + c.step);
    cRatingCurve rc = Curve(xs, c.start, c.end, c.step);
    std::string msg;
    ASSERT_FALSE(rc.CheckData(msg)) << msg;
    rc.ComputeRatingCurve();
    EXPECT_EQ(Stages(rc, true), c.table);
    EXPECT_EQ(Stages(rc, false), c.plot);
  }
  // The additions give 11 stages, and the last one is still below 101. Because of this no separate
  // end row is added.
  EXPECT_EQ(Added(100, 101, 0.1).size(), 11u);
  EXPECT_LT(Added(100, 101, 0.1).back(), 101);
}

TEST(cRatingCurve, RowValues) {
  cXSectionData xs = Box();
  // A start of 95 lies below the bed at 100, so the first row has a depth of -5.
  cRatingCurve rc = Curve(xs, "95", "105", "5");
  std::string msg;
  ASSERT_FALSE(rc.CheckData(msg)) << msg;
  rc.ComputeRatingCurve();
  ASSERT_EQ(rc.NumTablePoints(), 3);
  // Below and at the bed: negative or zero depth, nothing flowing.
  for (long i : {1L, 2L}) {
    EXPECT_EQ(rc.TableQ(i), 0);
    EXPECT_EQ(rc.TableWArea(i), 0);
    EXPECT_EQ(rc.TableVelocity(i), 0);
    EXPECT_EQ(rc.TableConveyance(i), 0);
    EXPECT_EQ(rc.TableAlpha1(i), 0);
  }
  EXPECT_EQ(rc.TableDepth(1), -5);
  double q = 0, a = 0, alpha = 0;
  std::array<double, 3> d{}, w{};
  // The same stations 0 and 10 are passed, so Q matches the row exactly. At 105 the area is 10·5 =
  // 50, and one rectangular flow area gives alpha 1.
  xs.GetQGivenWS(105, 0, 10, q, a, d, alpha, w);
  EXPECT_EQ(rc.TableWSElev(3), 105);
  EXPECT_EQ(rc.TableDepth(3), 5);
  EXPECT_EQ(rc.TableQ(3), q);
  EXPECT_EQ(rc.TableWArea(3), 50);
  EXPECT_EQ(rc.TableVelocity(3), q / 50);
  EXPECT_EQ(rc.TableConveyance(3), q / 0.02);
  EXPECT_EQ(rc.TableAlpha1(3), 1);
  // Plot rows keep no coefficient; their other values match the table.
  ASSERT_EQ(rc.NumPlotPoints(), 11);
  EXPECT_EQ(rc.PlotWSElev(10), 104);
  xs.GetQGivenWS(104, 0, 10, q, a, d, alpha, w);
  EXPECT_EQ(rc.PlotQ(10), q);
  EXPECT_EQ(rc.PlotDepth(10), 4);
  EXPECT_EQ(rc.PlotWArea(10), 40);
  EXPECT_EQ(rc.PlotVelocity(10), q / 40);
  EXPECT_EQ(rc.PlotConveyance(10), q / 0.02);
}

// Before computing there are no rows and even index 0 fails. After computing, index 0 reads as 0.
// Row 7 lies past the 6 table rows, and plot row 12 lies past the 11 plot rows.
TEST(cRatingCurve, RowsBeforeComputeOrOutOfRangeFail) {
  cXSectionData xs = Box();
  cRatingCurve rc = Curve(xs, "100", "110", "2");
  EXPECT_EQ(rc.NumTablePoints(), 0);
  EXPECT_EQ(rc.NumPlotPoints(), 0);
  EXPECT_THROW(rc.TableQ(0), rt::RuntimeFailure);
  EXPECT_THROW(rc.PlotQ(0), rt::RuntimeFailure);
  std::string msg;
  ASSERT_FALSE(rc.CheckData(msg));
  rc.ComputeRatingCurve();
  EXPECT_EQ(rc.TableQ(0), 0);
  EXPECT_THROW(rc.TableQ(7), rt::RuntimeFailure);
  EXPECT_THROW(rc.PlotDepth(12), rt::RuntimeFailure);
}

TEST(cRatingCurve, CheckMessages) {
  cXSectionData xs = Box();
  struct Case {
    const char *start, *end, *step, *message;
  };
  // The end must exceed the bed at 100, so an end of exactly 100 fails. The row limit also counts
  // plot rows: 100 to 20100 is only 200 table rows but 20000 one-foot plot rows. At 1E17, adding 1
  // does not change a double, so the stage would never advance.
  const Case cases[] = {
      {"", "110", "1", "Missing value for the Starting Elevation."},
      {"100", "", "1", "Missing value for the Ending Elevation."},
      {"100", "110", "", "Missing value for the Increment."},
      {"1o0", "110", "1", "Value entered for Starting Elevation can not be evaluated as a number. Please re-enter."},
      {"100", "x", "1", "Value entered for Ending Elevation can not be evaluated as a number. Please re-enter."},
      {"100", "110", "1..", "Value entered for Step Size can not be evaluated as a number. Please re-enter."},
      {"100", "110", "0", "The Step Size must be > 0."},
      {"100", "110", "-1", "The Step Size must be > 0."},
      {"100", "100", "1", "Ending Elevation must be greater than Starting Elevation."},
      {"90", "100", "1", "Ending Elevation of 100 is less than the minimum channel elevation of 100."},
      {"80", "99.5", "1", "Ending Elevation of 99.5 is less than the minimum channel elevation of 100."},
      // Steps that would run away or never advance.
      {"100", "110", "0.0009", "The Step Size is too small: more than 10000 rows would be computed."},
      {"100", "20100", "100", "The Step Size is too small: more than 10000 rows would be computed."},
      {"1E+17", "1.00000000000002E+17", "1", "The Step Size is too small: more than 10000 rows would be computed."},
  };
  for (const Case& c : cases) {
    cRatingCurve rc = Curve(xs, c.start, c.end, c.step);
    std::string msg;
    EXPECT_TRUE(rc.CheckData(msg)) << c.message;
    EXPECT_EQ(msg, c.message);
  }
  // The largest ranges that still pass, and the message left alone on success.
  for (const char* step : {"0.001", "1"}) {
    cRatingCurve rc = Curve(xs, "100", step[0] == '1' ? "10099" : "109.99", step);
    std::string msg = "untouched";
    EXPECT_FALSE(rc.CheckData(msg)) << step << ": " << msg;
    EXPECT_EQ(msg, "untouched");
  }
}

}  // namespace
