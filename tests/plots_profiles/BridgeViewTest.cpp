/*
 * Checks the bridge backwater plot by drawing onto recording surfaces and inspecting the recorded
 * calls and the frame the plot exposes. Each test builds a WSPlotResult, hands it over with
 * UseResultForTests, picks screen or paper with setToPrinter and calls PlotTheData2. The fixture
 * attaches the plot to both surfaces and gives it the standard valley with a bridge section
 * carrying extra rows 10/108 and 90/108. It also turns water-surface lines on. Piers are read from
 * the modPiers store, so tests add them before drawing. The last test runs the overtopping variant
 * of the view on the same fixture data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/cPiers.h"
#include "plots/profiles/UCBridgeBWOTPlot.h"
#include "plots/profiles/UCBridgeBWPlot.h"
#include "plots_profiles/ProfilesFixture.h"
#include "runtime/RuntimeFailure.h"

namespace profiles_test {
namespace {

// Shares one attached UCBridgeBWPlot across a test; every test starts from the relation and
// water-line setting made in SetUp.
class BridgeView : public ProfilesTest {
 protected:
  void SetUp() override {
    ProfilesTest::SetUp();
    surfaces.Attach(plot);
    // The bridge rows 10/108 and 90/108 are the ones later drawn as the low chord in the combined
    // view.
    plot.setBridgeRiverValley(Relation(Valley(), Bridge(kBridge, {"10", "108", "90", "108"})));
    plot.setPlotWSLine(true);
  }
  // setToPrinter is set on every call because the flag otherwise stays as last set, so a screen
  // drawing after a paper one would go to paper again.
  void Draw(const WSPlotResult& r, bool paper = false) {
    plot.UseResultForTests(r);
    plot.setToPrinter(paper);
    plot.PlotTheData2();
  }
  UCBridgeBWPlot plot;
};

// One depth-axis expectation: stage and hstar go into BridgeStage and Hbw, an optional pier top
// adds one pier, and axisMax/intervals are the expected depth axis above the reference elevation.
struct AxisCase {
  const char* name;
  double stage, hstar;
  std::optional<double> pierTop;
  double axisMax;
  long intervals;
};

TEST_F(BridgeView, DepthAxisRaisedByWaterAndPierTops) {
  // The case names give the highest level to be shown; the axis rounds it up to whole steps. For
  // example, 108 + 3.3 gives a 0 to 14 axis in 7 steps of 2 above 100. A level that only ties the
  // top in single precision keeps 10 in 10 steps, while 0.001 ft more jumps to 12 in 6. A pier top
  // below the extent changes nothing.
  const std::vector<AxisCase> cases = {
      {"stage + h* 111.3 -> 112.3", 108, 3.3, std::nullopt, 14, 7},
      {"a pier top at 115 -> 115.1", 108, 3.3, 115, 16, 8},
      {"level equal to the top in single precision", 109, 1.000001, std::nullopt, 10, 10},
      {"0.001 ft above the top", 109, 1.001, std::nullopt, 12, 6},
      {"pier top below the extent", 108, 3.3, 105, 14, 7},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The pier store is rebuilt for every case, so a pier added in one case does not raise the
    // axis of the next.
    modPiers::CreatePiers();
    if (c.pierTop) modPiers::GetPiers().AddAPier(50, *c.pierTop, 1, 2, 10);
    WSPlotResult r = Result();
    r.BridgeStage = c.stage;
    r.Hbw = c.hstar;
    // Draw here does not clear the screen record, so it is cleared by hand to keep the cases
    // apart.
    surfaces.screen.calls.clear();
    Draw(r);
    const PlotFrame& f = plot.Frame();
    // The depth axis always starts at 0 at the reference elevation 100, the lowest ground,
    // whatever raises its top.
    EXPECT_DOUBLE_EQ(f.depth.min, 0);
    EXPECT_DOUBLE_EQ(f.depth.max, c.axisMax);
    EXPECT_EQ(f.depth.intervals, c.intervals);
    EXPECT_DOUBLE_EQ(f.refElev, 100);
  }
}

TEST_F(BridgeView, LabelsOfTheRaisedAxis) {
  WSPlotResult r = Result();
  r.BridgeStage = 108;
  r.Hbw = 3.3;
  Draw(r);
  // The same raised frame as the first axis case (0 to 14 in 7 steps). Left labels are 100 plus
  // each depth with two decimals; right labels are the depths with none. The title x is checked
  // against the widest left label plus one "0" width.
  const PlotFrame& f = plot.Frame();
  EXPECT_EQ(LeftLabels(surfaces.screen, f),
            (std::vector<std::string>{"100.00", "102.00", "104.00", "106.00", "108.00", "110.00", "112.00", "114.00"}));
  EXPECT_EQ(RightLabels(surfaces.screen, f), (std::vector<std::string>{"0", "2", "4", "6", "8", "10", "12", "14"}));
  // Station labels under the frame, 0 to 100.
  EXPECT_TRUE(HasText(surfaces.screen, "0"));
  EXPECT_TRUE(HasText(surfaces.screen, "100"));
  // The printed title's x is the left edge of the topmost elevation label.
  EXPECT_DOUBLE_EQ(plot.TitleX(), f.xL - surfaces.screen.TextWidth("114.00") - surfaces.screen.TextWidth("0"));
}

TEST_F(BridgeView, WaterSurfacesPensAndLabelPlaces) {
  // Stage 105 and h* 1: wet from station 20 to 80 at 106 and from 25 to 75 at 105.
  WSPlotResult r = Result();
  // Default result stage 105; h* 1 puts the upper surface at 106, so the wet stretches are 20–80
  // and 25–75 on this ground.
  r.Hbw = 1;
  Draw(r);
  const PlotFrame& f = plot.Frame();
  const RecordingSurface& s = surfaces.screen;
  // On screen the upper surface (stage + h*) is red and the lower (stage) blue, both one pixel
  // wide, one segment each.
  const auto upper = Lines(s, PlotColor::kRed, 1);
  ASSERT_EQ(upper.size(), 1u);
  EXPECT_DOUBLE_EQ(upper[0].x1, XOf(f, 20));
  EXPECT_DOUBLE_EQ(upper[0].x2, XOf(f, 80));
  EXPECT_NEAR(upper[0].y1, YOf(f, 106), 1e-6);
  const auto lower = Lines(s, PlotColor::kBlue, 1);
  ASSERT_EQ(lower.size(), 1u);
  EXPECT_DOUBLE_EQ(lower[0].x1, XOf(f, 25));

  // "Stage at Bridge + h*" stands on its line, "Stage at Bridge" hangs from its own, both centred on the stretch.
  const auto up = TextsNamed(s, "Stage at Bridge + h*");
  ASSERT_EQ(up.size(), 1u);
  // The upper label's centre sits at station 50, the middle of its 20–80 stretch; its y is one
  // text height above the line so the text stands on it.
  EXPECT_DOUBLE_EQ(up[0].x1, XOf(f, 50) - s.TextWidth("Stage at Bridge + h*") / 2);
  EXPECT_NEAR(up[0].y1, upper[0].y1 - s.TextHeight("Stage at Bridge + h*"), 1e-6);
  const auto low = TextsNamed(s, "Stage at Bridge");
  ASSERT_EQ(low.size(), 1u);
  // The lower label's top is at the line's y, so it hangs below its line.
  EXPECT_NEAR(low[0].y1, lower[0].y1, 1e-6);

  // Paper: both black and 4 wide.
  Draw(r, true);
  // On paper the two surfaces are drawn black and 4 wide, and no screen colours appear.
  EXPECT_EQ(Lines(surfaces.paper, PlotColor::kBlack, 4).size(), 2u);
  EXPECT_TRUE(Lines(surfaces.paper, PlotColor::kRed, 1).empty());
}

TEST_F(BridgeView, NoWetStretchDrawsNoLineAndNoLabelButTheLegend) {
  WSPlotResult r = Result();
  // Stage 99 is below the lowest ground at 100, so neither surface has a wet stretch.
  r.BridgeStage = 99;
  r.Hbw = 0.5;
  Draw(r);
  EXPECT_TRUE(Lines(surfaces.screen, PlotColor::kRed, 1).empty());
  EXPECT_TRUE(Lines(surfaces.screen, PlotColor::kBlue, 1).empty());
  EXPECT_FALSE(HasText(surfaces.screen, "Stage at Bridge + h*"));
  EXPECT_FALSE(HasText(surfaces.screen, "Stage at Bridge"));
  // The "RP = " legend is still written once even with no water line drawn.
  EXPECT_EQ(TextsStarting(surfaces.screen, "RP = ").size(), 1u);
}

TEST_F(BridgeView, LegendTextAndPlaceOnBothTargets) {
  // Numbers in the legend use digit grouping and fixed decimals: two for h*, freeboard, stage and
  // Vn2, and one for the areas.
  const std::string legend =
      "RP = 100, Q = 12,500, h* = 0.45, Freeboard = 2.50, Bridge Stage = 105.00, An2 = 1,234.6, "
      "Skewed An2 = 1,200.0, Vn2 = 10.42";
  Draw(Result());
  auto on = TextsNamed(surfaces.screen, legend);
  ASSERT_EQ(on.size(), 1u);
  // On screen the legend starts 200 right of the axis title's right edge, level with its top.
  EXPECT_DOUBLE_EQ(on[0].x1, plot.AxisTitleRight() + 200);
  EXPECT_DOUBLE_EQ(on[0].y1, plot.AxisTitleTop());

  Draw(Result(), true);
  on = TextsNamed(surfaces.paper, legend);
  ASSERT_EQ(on.size(), 1u);
  // On paper the legend moves to the title column, 1.25 heights of "QQ" above the axis title's
  // top.
  EXPECT_DOUBLE_EQ(on[0].x1, plot.TitleX());
  EXPECT_DOUBLE_EQ(on[0].y1, plot.AxisTitleTop() - 1.25 * surfaces.paper.TextHeight("QQ"));

  // Without water surfaces: no legend.
  plot.setPlotWSLine(false);
  // Cleared so the check below sees only the drawing made without water lines.
  surfaces.screen.calls.clear();
  Draw(Result());
  EXPECT_TRUE(TextsStarting(surfaces.screen, "RP = ").empty());
}

TEST_F(BridgeView, PiersAreHatchedBoxesOnTheLowerGroundUnderTheirFaces) {
  cPiers& piers = modPiers::GetPiers();
  // Added out of station order to show that boxes come out sorted by station.
  piers.AddAPier(60, 112, 1, 4, 10);  // faces at 58 and 62
  piers.AddAPier(30, 111, 1, 2, 10);
  Draw(Result());
  const auto boxes = surfaces.screen.CallsOf("Box");
  ASSERT_EQ(boxes.size(), 2u);
  const PlotFrame& f = plot.Frame();
  // In station order; the bottom of the box at 60 is the ground under its left face (101.6).
  EXPECT_DOUBLE_EQ(boxes[0].x1, XOf(f, 29));
  // The pier at 30, 2 ft wide, has its left face at 29; the box for 60 spans its faces 58 and 62.
  EXPECT_DOUBLE_EQ(boxes[1].x1, XOf(f, 58));
  EXPECT_DOUBLE_EQ(boxes[1].x2, XOf(f, 62));
  // The box runs from the ground under the left face (101.6 here) up to the pier's given top
  // elevation, 112.
  EXPECT_NEAR(boxes[1].y1, YOf(f, 101.6), 1e-6);
  EXPECT_NEAR(boxes[1].y2, YOf(f, 112), 1e-6);
  for (const Call& b : boxes) {
    EXPECT_EQ(b.fillStyle, Surface::kFillDownwardDiagonal);
    EXPECT_EQ(b.color, PlotColor::kBlack);
  }
  // After the hatched boxes the surface fill is set back to transparent, so later shapes are not
  // hatched.
  EXPECT_EQ(surfaces.screen.FillStyle(), Surface::kFillTransparent);
}

TEST_F(BridgeView, BWidthMarkersAtTheBridgeBStations) {
  Draw(Result());
  const RecordingSurface& s = surfaces.screen;
  const PlotFrame& f = plot.Frame();
  // The black 2-wide lines are the two b-width markers at bridge b stations 35 and 65. Each rises
  // from the ground there, 103 at station 35, to 100 units inside the frame top.
  const auto lines = Lines(s, PlotColor::kBlack, 2);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_DOUBLE_EQ(lines[0].x1, XOf(f, 35));
  EXPECT_NEAR(lines[0].y1, YOf(f, 103), 1e-6);
  EXPECT_NEAR(lines[0].y2, f.sh - (f.yT - 100), 1e-6);
  const auto circles = s.CallsOf("Circle");
  ASSERT_EQ(circles.size(), 2u);
  // Each marker's circle radius is one hundredth of the shorter frame side.
  EXPECT_DOUBLE_EQ(circles[0].x2, std::min(f.xR - f.xL, f.yT - f.yB) / 100.0);
  const auto left = TextsNamed(s, "b-Left");
  ASSERT_EQ(left.size(), 1u);
  // "b-Left" ends 25 left of its marker and "b-Right" starts 25 right of its own. Both sit one
  // text height lower than the marker tops.
  EXPECT_DOUBLE_EQ(left[0].x1 + s.TextWidth("b-Left"), XOf(f, 35) - 25);
  EXPECT_NEAR(left[0].y1, f.sh - (f.yT - 100 - s.TextHeight("b-Left")), 1e-6);
  const auto right = TextsNamed(s, "b-Right");
  ASSERT_EQ(right.size(), 1u);
  EXPECT_DOUBLE_EQ(right[0].x1, XOf(f, 65) + 25);
}

TEST_F(BridgeView, PaperPageTitleBlockAndEndDoc) {
  Draw(Result(), true);
  const RecordingSurface& p = surfaces.paper;
  EXPECT_EQ(p.Orientation(), Surface::kLandscape);
  EXPECT_EQ(p.EndDocs(), 1);
  // A paper drawing leaves the screen record untouched, so it stays empty in this test.
  EXPECT_TRUE(surfaces.screen.calls.empty());  // the screen picture is not touched
  const auto title = TextsNamed(p, "BACKWATER: BRIDGE");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].fontSize, 11);
  EXPECT_TRUE(title[0].fontBold);
  EXPECT_DOUBLE_EQ(title[0].x1, plot.TitleX());
  // The 11-point bold title stands 2.5 title heights above the axis title: one line for the legend
  // below it plus spacing.
  EXPECT_DOUBLE_EQ(title[0].y1, plot.AxisTitleTop() - 2.5 * 264);  // TH at 11 points
  // The site line follows 250 twips after the title at size 10.
  const auto texts = p.CallsOf("Text");
  // The site line is the next text after the title. It starts after the title's 17 characters at
  // 110 each plus a 250 gap, at 10 points, 2.5 heights of 240 above the axis title.
  const auto it = std::find_if(texts.begin(), texts.end(), [](const Call& c) { return c.text == "BACKWATER: BRIDGE"; });
  ASSERT_NE(it + 1, texts.end());
  EXPECT_DOUBLE_EQ((it + 1)->x1, title[0].x1 + 17 * 110 + 250);
  EXPECT_EQ((it + 1)->fontSize, 10);
  EXPECT_DOUBLE_EQ((it + 1)->y1, plot.AxisTitleTop() - 2.5 * 240);
  // Everything on paper is black.
  for (const Call& c : p.calls) EXPECT_EQ(c.color, PlotColor::kBlack) << c.op << " " << c.text;

  // Without water surfaces the title stands 1.5 title heights above the axis title.
  plot.setPlotWSLine(false);
  // Cleared so only the drawing without water lines is checked.
  surfaces.paper.calls.clear();
  Draw(Result(), true);
  const auto lower = TextsNamed(surfaces.paper, "BACKWATER: BRIDGE");
  ASSERT_EQ(lower.size(), 1u);
  EXPECT_DOUBLE_EQ(lower[0].y1, plot.AxisTitleTop() - 1.5 * 264);
  EXPECT_TRUE(TextsStarting(surfaces.paper, "RP = ").empty());
  EXPECT_EQ(surfaces.paper.CallsOf("Circle").size(), 2u);  // the markers are drawn in any case
}

TEST_F(BridgeView, FlatSectionWithoutWaterAboveStillGivesAFiniteDrawing) {
  // A flat bridge at 100 with stage, h* and b elevation below it leaves no water and no height
  // range from the ground. The frame must still give a non-empty depth axis and finite
  // coordinates.
  plot.setBridgeRiverValley(Relation(Valley(), Bridge({{"0", "100"}, {"100", "100"}})));
  WSPlotResult r = Result();
  r.BridgeStage = 99;
  r.Hbw = 0.5;
  r.BridgeBElev = 99;
  Draw(r, true);
  const PlotFrame& f = plot.Frame();
  EXPECT_GT(f.depth.max, f.depth.min);
  for (const Call& c : surfaces.paper.calls) {
    EXPECT_TRUE(std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2)) << c.op;
  }
  EXPECT_EQ(surfaces.paper.EndDocs(), 1);
}

TEST_F(BridgeView, MissingResultFailsAndAbandonsThePage) {
  // With no result to read, PlotTheData2 on paper must fail with kObjectNotSet.
  plot.UseResultForTests(std::nullopt);  // no engine was set
  plot.setToPrinter(true);
  try {
    plot.PlotTheData2();
    FAIL() << "no failure";
  } catch (const rt::RuntimeFailure& e) {
    EXPECT_EQ(e.number, rt::kObjectNotSet);
  }
  // The failure abandons the page rather than ending the document.
  EXPECT_EQ(surfaces.paper.EndDocs(), 0);
  EXPECT_EQ(surfaces.paper.CallsOf("Abandon").size(), 1u);
}

TEST_F(ProfilesTest, OvertoppingBridgeViewUsesTheBridgeShare) {
  UCBridgeBWOTPlot plot;
  surfaces.Attach(plot);
  plot.setBridgeRiverValley(Relation(Valley(), Bridge()));
  plot.setPlotWSLine(true);
  WSPlotResult r = Result();
  // The overtopping view takes h* from HbwOT, so the axis stays at 10 and the upper line sits at
  // 105 + 1. Its legend splits Q into the design and bridge discharges.
  r.Hbw = 5;     // the whole discharge's h* would raise the axis
  r.HbwOT = 1;   // the bridge share's does not
  plot.UseResultForTests(r);
  plot.PlotTheData2();
  EXPECT_DOUBLE_EQ(plot.Frame().depth.max, 10);
  const auto upper = Lines(surfaces.screen, PlotColor::kRed, 1);
  ASSERT_EQ(upper.size(), 1u);
  EXPECT_NEAR(upper[0].y1, YOf(plot.Frame(), 106), 1e-6);
  EXPECT_TRUE(HasText(surfaces.screen,
                      "RP = 100, Q-Design = 12,500, Q-Bridge = 9,800, h* = 1.00, Freeboard = 2.50, "
                      "Bridge Stage = 105.00, An2 = 1,234.6, Skewed An2 = 1,200.0, Vn2 = 8.17"));
  plot.setToPrinter(true);
  plot.PlotTheData2();
  // The paper title names the overtopping case.
  EXPECT_TRUE(HasText(surfaces.paper, "BACKWATER (With Overtopping): BRIDGE"));
}

}  // namespace
}  // namespace profiles_test
