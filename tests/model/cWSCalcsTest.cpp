/*
 * Checks the search for the water-surface elevation at which a cross-section carries a target
 * discharge. Sections go through the program's read, check and process steps and reach cWSCalcs by
 * pointer. GetElevGivenQ returns the stage and fills in the computed discharge, the depth and the
 * evaluation count. QAt reads the discharge at a stage straight from the section, so the reported
 * discharge can be compared exactly.
 */
#include "model/cWSCalcs.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/cXSectionData.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/TextGrid.h"

namespace {

cXSectionData Section(const std::vector<std::vector<std::string>>& rows) {
  rt::MemoryGrid g(static_cast<long>(rows.size()) + 1, 4);
  for (size_t i = 0; i < rows.size(); ++i) g.SetRow(static_cast<long>(i) + 1, rows[i]);
  cXSectionData xs;
  // The overbank stations are the first and last station texts, so the whole section falls in the
  // middle share.
  xs.GetDataFromGrid(g, "0.001", rows.front()[0], rows.back()[0]);
  std::string msg;
  // CheckData returns true when a rule is broken and puts the reason in msg.
  EXPECT_FALSE(xs.CheckData(msg)) << msg;
  xs.ProcessRawData();
  return xs;
}

cXSectionData Box() { return Section({{"0", "10", "0.035"}, {"0", "0", ""}, {"10", "0", ""}, {"10", "10", ""}}); }

double QAt(const cXSectionData& xs, double ws) {
  double q = 0, a = 0, alpha = 0;
  std::array<double, 3> d{}, w{};
  xs.GetQGivenWS(ws, xs.GetPointX(1), xs.GetPointX(xs.NumDataPoints()), q, a, d, alpha, w);
  return q;
}

TEST(cWSCalcs, BoxSectionStages) {
  cXSectionData xs = Box();
  cWSCalcs calc;
  calc.setXSection(&xs);
  struct Case {
    double qt, stage;
    long evaluations;
  };
  // 100 cfs: one step to the bank tops, 17 halvings, the final evaluation.
  // 1000 cfs: steps to 10, 20 and 30 ft between the walls, 17 halvings, the final evaluation.
  for (const Case& c : {Case{100, 4.27055, 19}, Case{1000, 28.3823, 21}}) {
    rt::RecordingNotifier rec;
    rt::ScopedNotifier scope(rec);
    double qcalc = 0, depth = 0;
    long liter = 0;
    const double ws = calc.GetElevGivenQ(c.qt, qcalc, depth, liter);
    EXPECT_NEAR(ws, c.stage, 5e-5) << c.qt;
    EXPECT_EQ(liter, c.evaluations);
    // The box bed is at 0, so the depth equals the stage.
    EXPECT_EQ(depth, ws - 0);
    // This is exact: the reported discharge is the one computed at the returned stage.
    EXPECT_EQ(qcalc, QAt(xs, ws));
    EXPECT_NEAR(qcalc, c.qt, 1e-3 * c.qt);
    EXPECT_TRUE(rec.messages.empty());
  }
}

// A target of zero or less, or a flat section with no range to search, gives the lowest elevation,
// zeroed outputs and no evaluations. The -1 starting values show that each output is written.
TEST(cWSCalcs, NothingToSearchGivesYmin) {
  cXSectionData box = Box();
  cXSectionData flat = Section({{"0", "5", "0.03"}, {"10", "5", ""}, {"20", "5", ""}});
  struct Case {
    const cXSectionData* xs;
    double qt, ymin;
  };
  for (const Case& c : {Case{&box, 0, 0}, Case{&box, -5, 0}, Case{&flat, 100, 5}}) {
    rt::RecordingNotifier rec;
    rt::ScopedNotifier scope(rec);
    cWSCalcs calc;
    calc.setXSection(c.xs);
    double qcalc = -1, depth = -1;
    long liter = -1;
    EXPECT_EQ(calc.GetElevGivenQ(c.qt, qcalc, depth, liter), c.ymin);
    EXPECT_EQ(qcalc, 0);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(liter, 0);
    EXPECT_TRUE(rec.messages.empty());
  }
}

TEST(cWSCalcs, DischargeOutOfReach) {
  cXSectionData xs = Section({{"0", "100.5", "0.035"}, {"0", "100", ""}, {"10", "100", ""}, {"10", "100.5", ""}});
  cWSCalcs calc;
  calc.setXSection(&xs);
  rt::RecordingNotifier rec;
  rt::ScopedNotifier scope(rec);
  double qcalc = 0, depth = 0;
  long liter = 0;
  // The section is only 0.5 ft deep and never reaches 1e12 cfs, so after 201 evaluations the
  // lowest elevation, 100, comes back with zeroed outputs and one untitled notice.
  EXPECT_EQ(calc.GetElevGivenQ(1e12, qcalc, depth, liter), 100);
  EXPECT_EQ(qcalc, 0);
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(liter, 201);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, "CAN NOT FIND ELEVATION TO MEET Q");
  EXPECT_EQ(rec.messages[0].title, "");
}

TEST(cWSCalcs, ExactBracketDischargeReturnsThatElevation) {
  cXSectionData xs = Box();
  cWSCalcs calc;
  calc.setXSection(&xs);
  double qcalc = 0, depth = 0;
  long liter = 0;
  const double q10 = QAt(xs, 10);
  EXPECT_EQ(calc.GetElevGivenQ(q10, qcalc, depth, liter), 10);
  EXPECT_EQ(qcalc, q10);
  EXPECT_EQ(liter, 1);
  // The first midpoint.
  const double q5 = QAt(xs, 5);
  // Halving the 0 to 10 bracket lands on 5, which is met on the second evaluation.
  EXPECT_EQ(calc.GetElevGivenQ(q5, qcalc, depth, liter), 5);
  EXPECT_EQ(liter, 2);
}

TEST(cWSCalcs, NoSectionFails) {
  cWSCalcs calc;
  cXSectionData xs = Box();
  calc.setXSection(&xs);
  // ResetClass drops the section pointer, so the search then throws kObjectNotSet instead of
  // computing.
  calc.ResetClass();
  EXPECT_EQ(calc.XSection(), nullptr);
  double qcalc = 0, depth = 0;
  long liter = 0;
  try {
    calc.GetElevGivenQ(100, qcalc, depth, liter);
    FAIL();
  } catch (const rt::RuntimeFailure& e) {
    EXPECT_EQ(e.number, rt::kObjectNotSet);
  }
}

}  // namespace
