/*
 * Checks the valley backwater view and the valley stage plot by drawing onto recording surfaces
 * and then reading back the frame and the recorded calls. Each fixture attaches the surfaces
 * before giving the plot its section data. Every drawing goes through PlotTheData2 after the
 * result or stage and the printer flag are set. Positions are compared through XOf and YOf, so the
 * checks hold whatever scale the frame picks. Failures are expected as runtime failures carrying a
 * number, and a failed paper drawing must leave an abandoned page rather than an ended one.
 */
#include <gtest/gtest.h>

#include "plots/profiles/UCValleyBWPlot.h"
#include "plots/profiles/UCValleyStageCalcPlot.h"
#include "plots_profiles/ProfilesFixture.h"
#include "runtime/RuntimeFailure.h"

namespace profiles_test {
namespace {

class ValleyView : public ProfilesTest {
 protected:
  // The base SetUp creates the piers first; the relation joins the fixture's default valley
  // (ground 100..110 over stations 0..80) and its V-shaped bridge.
  void SetUp() override {
    ProfilesTest::SetUp();
    surfaces.Attach(plot);
    plot.setBridgeRiverValley(Relation(Valley(), Bridge()));
    plot.setPlotWSLine(true);
  }
  // Recorded calls are not cleared here, so successive drawings accumulate on the surfaces; the
  // two-page and the stage-below-ground tests rely on that.
  void Draw(const WSPlotResult& r, bool paper = false) {
    plot.UseResultForTests(r);
    plot.setToPrinter(paper);
    plot.PlotTheData2();
  }
  UCValleyBWPlot plot;
};

// 112.3 lies above the highest ground 110; with one foot added it is 13.3 ft above the lowest
// ground 100, and the axis rounds that up to 14 in seven steps of 2.
TEST_F(ValleyView, ValleyStageAboveTheSectionRaisesTheTopOneFoot) {
  WSPlotResult r = Result();
  r.ValleyStage = 112.3;
  Draw(r);
  const PlotFrame& f = plot.Frame();
  EXPECT_DOUBLE_EQ(f.depth.max, 14);
  EXPECT_EQ(f.depth.intervals, 7);
  EXPECT_EQ(LeftLabels(surfaces.screen, f),
            (std::vector<std::string>{"100.00", "102.00", "104.00", "106.00", "108.00", "110.00", "112.00", "114.00"}));

  // Equal to the highest point in single precision: the section's own range.
  r.ValleyStage = 110.000001;
  Draw(r);
  EXPECT_DOUBLE_EQ(plot.Frame().depth.max, 10);
  EXPECT_EQ(plot.Frame().depth.intervals, 10);
}

TEST_F(ValleyView, ManningBarAboveTheFrame) {
  Draw(Result());
  const PlotFrame& f = plot.Frame();
  const RecordingSurface& s = surfaces.screen;
  // The bar from the first segment's start to the last segment's end, 100 above the frame.
  bool bar = false;
  for (const Call& c : s.CallsOf("Line"))
    if (c.x1 == XOf(f, 0) && c.x2 == XOf(f, 80) && c.y1 == f.sh - (f.yT + 100) && c.y2 == c.y1) bar = true;
  EXPECT_TRUE(bar);
  // n texts hang below the bar, centred on their segments.
  const auto mid = TextsNamed(s, "0.035");
  ASSERT_EQ(mid.size(), 1u);
  // The 0.035 entered on the station-30 row applies until the next row carrying an n, at station
  // 60, so its text centres on 30..60; the 0.06 segments 0..30 and 60..80 give two texts.
  EXPECT_DOUBLE_EQ(mid[0].x1, (XOf(f, 30) + XOf(f, 60)) / 2 - s.TextWidth("0.035") / 2);
  EXPECT_DOUBLE_EQ(mid[0].y1, f.sh - (f.yT + 100));
  EXPECT_EQ(TextsNamed(s, "0.06").size(), 2u);
}

TEST_F(ValleyView, WaterSurfaceStandsOverTheFirstStretchOnly) {
  plot.setBridgeRiverValley(Relation(Valley(kRidgeValley), Bridge()));
  // Ground falls from 110 at 0 to 100 at 20, so 105 is reached at station 10; it rises to 106 at
  // 40, reaching 105 at 20 + 20 × 5/6 ≈ 36.67.
  Draw(Result());  // stage 105 below the ridge top 106: two pools
  const PlotFrame& f = plot.Frame();
  const RecordingSurface& s = surfaces.screen;
  const auto lines = Lines(s, PlotColor::kBlue, 2);
  ASSERT_EQ(lines.size(), 2u);
  // First pool from 10 to ~36.67 at 105.
  EXPECT_DOUBLE_EQ(lines[0].x1, XOf(f, 10));
  const auto label = TextsNamed(s, "Stage at Valley");
  ASSERT_EQ(label.size(), 1u);
  // Only the first pool gets the label, centred between 10 and about 36.67 and one text height
  // above its line.
  const double midX = XOf(f, (10 + (20 + 20.0 * 5 / 6)) / 2);
  EXPECT_NEAR(label[0].x1, midX - s.TextWidth("Stage at Valley") / 2, 1e-6);
  EXPECT_NEAR(label[0].y1, lines[0].y1 - s.TextHeight("Stage at Valley"), 1e-6);

  Draw(Result(), true);
  // On paper the same two water lines are recorded in black at width 4 instead of blue at width 2.
  EXPECT_EQ(Lines(surfaces.paper, PlotColor::kBlack, 4).size(), 2u);
}

// Discharges are printed with thousands separators, stage and h* with two decimals, and M and Kb
// with three, so 0.1234 becomes 0.123.
TEST_F(ValleyView, LegendWithReachDischargesMAndKb) {
  Draw(Result());
  EXPECT_TRUE(HasText(surfaces.screen,
                      "RP = 100, Q = 12,500, h* = 0.45, Valley Stage = 105.00, Qa = 1,000, Qb = 10,000, "
                      "Qc = 1,500, M = 0.800, Kb = 0.123"));
}

TEST_F(ValleyView, BWidthMarkersOnTheGroundAndReachDischarges) {
  Draw(Result());
  const PlotFrame& f = plot.Frame();
  const RecordingSurface& s = surfaces.screen;
  const auto lines = Lines(s, PlotColor::kBlack, 2);
  ASSERT_EQ(lines.size(), 2u);
  // Left b-station 25: ground 102 (between 104 at 20 and 100 at 30); the line reaches the frame top.
  EXPECT_DOUBLE_EQ(lines[0].x1, XOf(f, 25));
  EXPECT_NEAR(lines[0].y1, YOf(f, 102), 1e-6);
  EXPECT_NEAR(lines[0].y2, f.sh - f.yT, 1e-6);
  const auto left = TextsNamed(s, "b-Left");
  ASSERT_EQ(left.size(), 1u);
  EXPECT_NEAR(left[0].y1, f.sh - (f.yT - s.TextHeight("b-Left")), 1e-6);

  const std::vector<std::pair<std::string, double>> reaches = {
      {"Qa=1,000", (f.station.min + 25) / 2}, {"Qb=10,000", (25 + 55) / 2.0}, {"Qc=1,500", (f.station.max + 55) / 2}};
  for (const auto& [text, station] : reaches) {
    const auto t = TextsNamed(s, text);
    ASSERT_EQ(t.size(), 1u) << text;
    EXPECT_DOUBLE_EQ(t[0].x1, XOf(f, station) - s.TextWidth(text) / 2);
    // Each reach discharge is centred between its bounding stations and placed two text heights
    // below the frame top, one height lower than the b-Left text.
    EXPECT_NEAR(t[0].y1, f.sh - (f.yT - 2 * s.TextHeight(text)), 1e-6);
  }
}

// An h* of -1 marks a row without a b-width result; the legend is still written with the zeroed
// values.
TEST_F(ValleyView, RowWithoutBWidthResultHasNoMarkersButItsLegend) {
  WSPlotResult r = Result();
  r.Hbw = -1;
  r.ValleyBLeftStation = r.ValleyBRightStation = 0;
  r.Qa = r.Qb = r.Qc = r.M = r.Kb = 0;
  Draw(r);
  EXPECT_TRUE(surfaces.screen.CallsOf("Circle").empty());
  EXPECT_FALSE(HasText(surfaces.screen, "b-Left"));
  EXPECT_TRUE(TextsStarting(surfaces.screen, "Qa=").empty());
  EXPECT_TRUE(HasText(surfaces.screen,
                      "RP = 100, Q = 12,500, h* = -1.00, Valley Stage = 105.00, Qa = 0, Qb = 0, Qc = 0, M = 0.000, "
                      "Kb = 0.000"));
}

TEST_F(ValleyView, PaperTitleAndTwoIdenticalPages) {
  Draw(Result(), true);
  const auto first = surfaces.paper.calls;
  Draw(Result(), true);
  EXPECT_EQ(surfaces.paper.EndDocs(), 2);
  // Because calls accumulate, the second page's calls follow the first's, and each one must match
  // its counterpart.
  ASSERT_EQ(surfaces.paper.calls.size(), 2 * first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    const Call& a = first[i];
    const Call& b = surfaces.paper.calls[first.size() + i];
    EXPECT_EQ(a.op, b.op);
    EXPECT_EQ(a.text, b.text);
    EXPECT_DOUBLE_EQ(a.x1, b.x1);
    EXPECT_DOUBLE_EQ(a.y1, b.y1);
  }
  const auto title = TextsNamed(surfaces.paper, "BACKWATER: VALLEY");
  ASSERT_EQ(title.size(), 2u);
  EXPECT_DOUBLE_EQ(title[0].x1, plot.TitleX());
  EXPECT_TRUE(HasText(surfaces.paper, "Elevation at Valley (ft)"));
  EXPECT_TRUE(HasText(surfaces.paper, "Valley Stationing (ft)"));
  // Printing to paper records nothing on the screen surface.
  EXPECT_TRUE(surfaces.screen.calls.empty());
}

// ---- the valley stage plot ----

class StagePlot : public ProfilesTest {
 protected:
  void SetUp() override {
    ProfilesTest::SetUp();
    surfaces.Attach(plot);
    plot.setValleyXSec(Valley());
    plot.setStage("105.5");
    plot.setQ("12,500");
    plot.setRP("100");
    // The legend reprints these texts as given, so the comma in "12,500" and the empty depth
    // appear unchanged.
    plot.setDepth("");
    plot.setPlotWSLine(true);
  }
  UCValleyStageCalcPlot plot;
};

TEST_F(StagePlot, StageAboveTheAxisBecomesTheTopWithTheIntervalsKept) {
  plot.setStage("112.3");
  plot.PlotTheData2();
  const PlotFrame& f = plot.Frame();
  EXPECT_DOUBLE_EQ(f.depth.max, 112.3 - 100);
  // The top becomes exactly 12.3 while the ten intervals are kept, so the labels step by 1.23: 100
  // + 1.23 = 101.23, up to 112.30.
  EXPECT_EQ(f.depth.intervals, 10);  // as scaled for the section's 0..10
  const auto left = LeftLabels(surfaces.screen, f);
  ASSERT_EQ(left.size(), 11u);
  EXPECT_EQ(left[1], "101.23");
  EXPECT_EQ(left.back(), "112.30");
  // The water line lies on the frame's top edge.
  const auto water = Lines(surfaces.screen, PlotColor::kBlue, 2);
  ASSERT_EQ(water.size(), 1u);
  EXPECT_NEAR(water[0].y1, f.sh - f.yT, 1e-3);

  // A stage within the scaled axis leaves it.
  plot.setStage("109.9");
  plot.PlotTheData2();
  EXPECT_DOUBLE_EQ(plot.Frame().depth.max, 10);
}

TEST_F(StagePlot, LegendPrintsTheTextsUnchangedAndTheLabelStandsOnTheLine) {
  plot.PlotTheData2();
  const RecordingSurface& s = surfaces.screen;
  EXPECT_TRUE(HasText(s, "RP = 100, Q = 12,500, Stage = 105.5, Depth = "));
  const auto water = Lines(s, PlotColor::kBlue, 2);
  ASSERT_EQ(water.size(), 1u);
  const auto label = TextsNamed(s, "Valley Stage");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_NEAR(label[0].y1, water[0].y1 - s.TextHeight("Valley Stage"), 1e-6);
  EXPECT_TRUE(HasText(s, "Station (ft)"));
  EXPECT_TRUE(HasText(s, "Elevation (ft)"));

  // The stage lies below the lowest ground at 100.
  plot.setStage("99");  // below the ground: no line, no label, the legend stays
  plot.PlotTheData2();
  EXPECT_EQ(Lines(s, PlotColor::kBlue, 2).size(), 1u);  // only the first drawing's
  EXPECT_EQ(TextsNamed(s, "Valley Stage").size(), 1u);
  EXPECT_TRUE(HasText(s, "RP = 100, Q = 12,500, Stage = 99, Depth = "));
}

TEST_F(StagePlot, ActivePlotFollowsScreenDrawingsAndClears) {
  EXPECT_FALSE(plot.ActivePlot());
  plot.PlotTheData2();
  EXPECT_TRUE(plot.ActivePlot());
  plot.ClearThePlot();
  EXPECT_FALSE(plot.ActivePlot());
  plot.setToPrinter(true);
  plot.PlotTheData2();
  // A paper drawing does not set the flag; it stays true after a screen drawing, even when a paper
  // drawing follows.
  EXPECT_FALSE(plot.ActivePlot());  // paper leaves it
  EXPECT_TRUE(HasText(surfaces.paper, "VALLEY STAGE"));
  plot.setToPrinter(false);
  plot.PlotTheData2();
  plot.setToPrinter(true);
  plot.PlotTheData2();
  EXPECT_TRUE(plot.ActivePlot());
}

TEST_F(StagePlot, StageThatIsNoNumberFailsAndAbandonsThePage) {
  plot.setStage("12a");
  plot.setToPrinter(true);
  try {
    plot.PlotTheData2();
    FAIL() << "no failure";
  } catch (const rt::RuntimeFailure& e) {
    // "12a" fails to parse as a number, which raises a type mismatch.
    EXPECT_EQ(e.number, rt::kTypeMismatch);
  }
  EXPECT_EQ(surfaces.paper.EndDocs(), 0);
  // The failed paper drawing leaves one abandoned page and no ended one.
  EXPECT_EQ(surfaces.paper.CallsOf("Abandon").size(), 1u);
  EXPECT_EQ(surfaces.paper.CallsOf("Line").size(), 2u);  // the frame lines only
}

}  // namespace
}  // namespace profiles_test
