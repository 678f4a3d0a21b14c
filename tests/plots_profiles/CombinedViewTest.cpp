/*
 * Checks the combined bridge-and-valley backwater plot and the valley-over-bridge section plot on
 * recording surfaces. CombinedView builds a relation from the standard valley, a bridge with rows
 * 10/108 and 90/108, and optional RelationInput fields such as datums, slope, distance and skew.
 * Each Draw clears the screen record, sets the result and the target, and calls PlotTheData2. The
 * combined plot raises the valley by an elevation offset and re-stations the bridge into valley
 * stations, so expectations go through XOf and YOf with that offset. The section-plot tests check
 * the offset caption and a warning box shown only after the picture is complete.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/cPiers.h"
#include "platform/Services.h"
#include "plots/profiles/UCBridgeValleyBWXPlots.h"
#include "plots/profiles/UCBridgeValleyXPlots.h"
#include "plots_profiles/ProfilesFixture.h"
#include "runtime/RuntimeFailure.h"

namespace profiles_test {
namespace {

// Screen colour the combined plot uses for the valley water line.
constexpr long kValleyWater = 0xF00101;

class CombinedView : public ProfilesTest {
 protected:
  void SetUp() override {
    ProfilesTest::SetUp();
    surfaces.Attach(plot);
    plot.setPlotWSLine(true);
    // An empty RelationInput gives the default relation, whose elevation offset is 1.
    Use({});
  }
  // Rebuilds the relation and keeps it, so tests can call AdjustedX or setElevOffSet on the same
  // object the plot draws from.
  void Use(const RelationInput& in) {
    relation = Relation(Valley(), Bridge(kBridge, {"10", "108", "90", "108"}), in);
    plot.setBridgeRiverValley(relation);
  }
  // The screen record is cleared on each Draw but the paper record is not, so paper calls add up
  // across draws in one test.
  void Draw(const WSPlotResult& r, bool paper = false) {
    surfaces.screen.calls.clear();
    plot.UseResultForTests(r);
    plot.setToPrinter(paper);
    plot.PlotTheData2();
  }
  std::shared_ptr<cBridgeRiverValley> relation;
  UCBridgeValleyBWXPlots plot;
};

TEST_F(CombinedView, ValleyRaisedByOffsetAndDatumsBridgeRestationed) {
  RelationInput in;
  in.valleyDatum = "95";
  in.bridgeDatum = "100";
  Use(in);
  Draw(Result());
  // Slope 0.002 over distance 500 gives 1 ft, and the datum difference 100 − 95 adds 5.
  EXPECT_DOUBLE_EQ(plot.ElevationOffset(), 6);  // 0.002 x 500 + (100 - 95)
  const PlotFrame& f = plot.Frame();
  EXPECT_DOUBLE_EQ(f.refElev, 100);
  // The valley's first ground segment, raised 6 ft; the bridge's, re-stationed (bridge 50 = valley 40).
  const auto valley = Lines(surfaces.screen, PlotColor::kRed, 2);
  ASSERT_FALSE(valley.empty());
  EXPECT_DOUBLE_EQ(valley[0].x1, XOf(f, 0));
  EXPECT_NEAR(valley[0].y1, YOf(f, 110, 6), 1e-6);
  const auto bridge = Lines(surfaces.screen, PlotColor::kCyan, 2);
  ASSERT_EQ(bridge.size(), 2u);
  EXPECT_DOUBLE_EQ(bridge[0].x1, XOf(f, -10));
  EXPECT_NEAR(bridge[0].y1, YOf(f, 110), 1e-6);
  // The low chord, green 2 wide on screen.
  const auto chord = Lines(surfaces.screen, PlotColor::kGreen, 2);
  ASSERT_EQ(chord.size(), 1u);
  EXPECT_DOUBLE_EQ(chord[0].x1, XOf(f, 0));
  EXPECT_DOUBLE_EQ(chord[0].x2, XOf(f, 80));
}

// One extent expectation: relation inputs and the three water levels, then the expected station
// and depth limits of the frame.
struct ExtentCase {
  const char* name;
  RelationInput relation;
  double bridgeStage, hstar, valleyStage;
  double stationMin, stationMax, depthMin, depthMax;
};

TEST_F(CombinedView, ExtentsOfTheTwoSectionsAndTheWater) {
  RelationInput skew60;
  skew60.skew = "60";
  RelationInput lower;
  lower.slope = "-0.002";
  lower.distance = "1000";  // the valley 2 ft lower
  // With slope −0.002 over 1000 the offset is −2, so the valley bottom drops to 98, below the
  // reference 100.
  const std::vector<ExtentCase> cases = {
      {"bridge ends beyond the valley widen the stations", {}, 105, 0.45, 105, -10, 90, 0, 12},
      {"a skew of 60 halves the bridge: the valley sets the stations", skew60, 105, 0.45, 105, 0, 80, 0, 12},
      {"raised valley water raises the top again", {}, 111, 1, 112.5, -10, 90, 0, 16},
      {"a lower valley bottom gives negative depths", lower, 105, 0.45, 105, -10, 90, -2, 10},
  };
  // Each case rebuilds the relation with Use, so skew or slope from one case does not carry into
  // the next.
  for (const ExtentCase& c : cases) {
    SCOPED_TRACE(c.name);
    Use(c.relation);
    WSPlotResult r = Result();
    r.BridgeStage = c.bridgeStage;
    r.Hbw = c.hstar;
    r.ValleyStage = c.valleyStage;
    Draw(r);
    const PlotFrame& f = plot.Frame();
    EXPECT_DOUBLE_EQ(f.station.min, c.stationMin);
    EXPECT_DOUBLE_EQ(f.station.max, c.stationMax);
    EXPECT_DOUBLE_EQ(f.depth.min, c.depthMin);
    EXPECT_DOUBLE_EQ(f.depth.max, c.depthMax);
  }
  // The last drawing's right-hand labels start below 0.
  const auto right = RightLabels(surfaces.screen, plot.Frame());
  // Frame and labels come from the last case, the lowered valley: depths start at −2 and
  // elevations at 98.00.
  ASSERT_FALSE(right.empty());
  EXPECT_EQ(right.front(), "-2");
  EXPECT_EQ(LeftLabels(surfaces.screen, plot.Frame()).front(), "98.00");
}

TEST_F(CombinedView, ThreeWaterSurfacesTheirLabelsAndTheLegend) {
  // The valley surface, in its own colour and one pixel wide, is drawn at its stage plus the
  // offset of 1. The upper bridge surface may have several segments, and the last one is the one
  // carrying the label.
  Draw(Result());  // stages 105 and 105 + 0.45; offset 1
  const PlotFrame& f = plot.Frame();
  const RecordingSurface& s = surfaces.screen;
  const auto valley = Lines(s, kValleyWater, 1);
  ASSERT_EQ(valley.size(), 1u);
  EXPECT_NEAR(valley[0].y1, YOf(f, 105, 1), 1e-6);
  const auto upper = Lines(s, PlotColor::kRed, 2);
  const auto lower = Lines(s, PlotColor::kBlue, 2);
  ASSERT_FALSE(upper.empty());
  ASSERT_EQ(lower.size(), 1u);
  EXPECT_NEAR(upper.back().y1, YOf(f, 105.45), 1e-6);

  const auto vl = TextsNamed(s, "Valley Stage at Bridge");
  ASSERT_EQ(vl.size(), 1u);
  // The valley label starts at its line's left end with its top on the line, so it hangs below.
  EXPECT_DOUBLE_EQ(vl[0].x1, valley[0].x1);  // from the left end, hanging below the line
  EXPECT_DOUBLE_EQ(vl[0].y1, valley[0].y1);
  const auto ul = TextsNamed(s, "Bridge Stage + h*");
  ASSERT_EQ(ul.size(), 1u);
  // The upper label starts where the last upper segment ends and stands one text height above it.
  EXPECT_DOUBLE_EQ(ul[0].x1, upper.back().x2);  // from the right end, standing on the line
  EXPECT_NEAR(ul[0].y1, upper.back().y1 - s.TextHeight("Bridge Stage + h*"), 1e-6);
  const auto ll = TextsNamed(s, "Bridge Stage");
  ASSERT_EQ(ll.size(), 1u);
  // The lower label hangs from its line like the valley label.
  EXPECT_DOUBLE_EQ(ll[0].y1, lower[0].y1);

  // The legend gives the valley stage in its own datum.
  EXPECT_TRUE(HasText(s,
                      "RP = 100, Q = 12,500, h* = 0.45, Freeboard = 2.50, Valley Stage = 105.00, "
                      "Bridge Stage = 105.00"));
}

TEST_F(CombinedView, SeveralStretchesValleyLabelOnTheFirstBridgeLabelsOnTheLast) {
  // A ground with a hump at 106 between two lows, so the bridge water at 105 splits into two
  // stretches.
  const Rows island = {{"0", "110"}, {"25", "100"}, {"50", "106"}, {"75", "100"}, {"100", "110"}};
  relation = Relation(Valley(kRidgeValley), Bridge(island));
  plot.setBridgeRiverValley(relation);
  WSPlotResult r = Result();
  // The ridge valley likewise leaves two wet valley stretches, giving two lines of each kind.
  r.ValleyStage = 104;  // 105 with the offset: below the valley ridge at 107
  Draw(r);
  const RecordingSurface& s = surfaces.screen;
  const auto valley = Lines(s, kValleyWater, 1);
  const auto lower = Lines(s, PlotColor::kBlue, 2);
  ASSERT_EQ(valley.size(), 2u);
  ASSERT_EQ(lower.size(), 2u);
  const auto vl = TextsNamed(s, "Valley Stage at Bridge");
  ASSERT_EQ(vl.size(), 1u);
  // Only one label per surface: the valley label goes on the first stretch and the bridge label at
  // the right end of the last.
  EXPECT_DOUBLE_EQ(vl[0].x1, valley[0].x1);
  const auto ll = TextsNamed(s, "Bridge Stage");
  ASSERT_EQ(ll.size(), 1u);
  EXPECT_DOUBLE_EQ(ll[0].x1, lower[1].x2);
}

TEST_F(CombinedView, MarkersOnTheRaisedValleyGroundAndPiersRestationed) {
  RelationInput skew60;
  skew60.skew = "60";
  Use(skew60);
  // Skew 60 halves bridge widths, so a pier 4 wide at 60 is drawn 2 wide.
  modPiers::GetPiers().AddAPier(60, 112, 1, 4, 10);
  Draw(Result());
  const PlotFrame& f = plot.Frame();
  const RecordingSurface& s = surfaces.screen;
  const auto markers = Lines(s, PlotColor::kBlack, 2);
  ASSERT_EQ(markers.size(), 2u);
  // The b-width marker at station 25 starts on the valley ground there, 102 raised by the offset
  // of 1, and here reaches the frame top itself.
  EXPECT_DOUBLE_EQ(markers[0].x1, XOf(f, 25));
  EXPECT_NEAR(markers[0].y1, YOf(f, 102, 1), 1e-6);
  EXPECT_NEAR(markers[0].y2, f.sh - f.yT, 1e-6);
  EXPECT_TRUE(HasText(s, "Qb=10,000"));
  // A pier 4 ft wide is drawn 2 ft wide about its re-stationed centre.
  const auto boxes = s.CallsOf("Box");
  ASSERT_EQ(boxes.size(), 1u);
  // The box's left edge is the left face 58 mapped through the relation's AdjustedX.
  EXPECT_NEAR(boxes[0].x1, XOf(f, relation->AdjustedX(58)), 1e-6);
  EXPECT_NEAR(boxes[0].x2 - boxes[0].x1, 2 * f.sx, 1e-6);
}

TEST_F(CombinedView, RowWithoutBWidthResultDrawsNoMarkersNoReachDischarges) {
  WSPlotResult r = Result();
  // An Hbw of −1 marks a row without a b-width result: no marker circles and no Qa/Qb/Qc texts.
  // The legend still prints h* as −1.00.
  r.Hbw = -1;
  Draw(r);
  EXPECT_TRUE(surfaces.screen.CallsOf("Circle").empty());
  EXPECT_TRUE(TextsStarting(surfaces.screen, "Qa=").empty());
  EXPECT_EQ(TextsStarting(surfaces.screen, "RP = 100, Q = 12,500, h* = -1.00").size(), 1u);
}

TEST_F(CombinedView, OffsetTextThatIsNoNumberFailsAfterTheFrameLines) {
  // A non-numeric offset text fails with kTypeMismatch after the two frame lines are drawn and
  // before any text, on both targets.
  relation->setElevOffSet("abc");
  for (bool paper : {false, true}) {
    SCOPED_TRACE(paper);
    try {
      Draw(Result(), paper);
      FAIL() << "no failure";
    } catch (const rt::RuntimeFailure& e) {
      EXPECT_EQ(e.number, rt::kTypeMismatch);
    }
    const RecordingSurface& target = paper ? surfaces.paper : surfaces.screen;
    EXPECT_EQ(target.CallsOf("Line").size(), 2u);
    EXPECT_TRUE(target.CallsOf("Text").empty());
  }
  // Only the paper pass opened a page; it is abandoned, not ended.
  EXPECT_EQ(surfaces.paper.EndDocs(), 0);
  EXPECT_EQ(surfaces.paper.CallsOf("Abandon").size(), 1u);
}

TEST_F(CombinedView, PaperPage) {
  Draw(Result(), true);
  const RecordingSurface& p = surfaces.paper;
  EXPECT_EQ(TextsNamed(p, "BACKWATER: BRIDGE & VALLEY").size(), 1u);
  EXPECT_EQ(TextsNamed(p, "Valley Stationing (ft)").size(), 1u);
  EXPECT_EQ(TextsNamed(p, "Elevation at Bridge (ft)").size(), 1u);
  // Both layers write "Depth (ft)", so it appears twice.
  EXPECT_EQ(TextsNamed(p, "Depth (ft)").size(), 2u);  // by each layer, at the same place
  EXPECT_EQ(Lines(p, PlotColor::kBlack, 2).size(), 1u);  // the low chord; markers are 3 wide on paper
  EXPECT_EQ(Lines(p, PlotColor::kBlack, 4).size(), 3u);
  EXPECT_EQ(p.EndDocs(), 1);
}

// ---- the valley-over-bridge section plot ----

// Records how much was drawn when a box was shown.
class CountingServices : public TestServices {
 public:
  // Keeps a reference to the target surface and records its call count at the moment a message box
  // is shown. It then passes the box on to TestServices, which keeps the message.
  explicit CountingServices(const RecordingSurface& s) : surface(s) {}
  MsgResult ShowMessageBox(const std::string& text, MsgButtons buttons, const std::string& title,
                           MsgIcon icon) override {
    callsWhenShown = surface.calls.size();
    return TestServices::ShowMessageBox(text, buttons, title, icon);
  }
  const RecordingSurface& surface;
  size_t callsWhenShown = 0;
};

struct OffsetCase {
  const char* name;
  std::string slope;
  bool paper;
  std::string caption;
  bool warning;
};

TEST_F(ProfilesTest, SectionPlotOffsetCaptionAndWarning) {
  // The caption always shows the offset difference with one decimal. Only 1.04 on screen exceeds
  // one foot and raises the box: exactly 1 does not, and 3 is printed, where no box is shown.
  const std::vector<OffsetCase> cases = {
      {"lowest points coincide", "0", false, " Offset Difference = 0.0", false},
      {"exactly one foot", "1", false, " Offset Difference = 1.0", false},
      {"1.04 ft", "1.04", false, " Offset Difference = 1.0", true},
      {"printed with 3 ft", "3", true, " Offset Difference = 3.0", false},
  };
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    Surfaces surf;
    UCBridgeValleyXPlots plot;
    surf.Attach(plot);
    RelationInput in;
    in.slope = c.slope;
    in.distance = "1";
    plot.setBridgeRiverValley(Relation(Valley(), Bridge(), in));
    plot.setToPrinter(c.paper);
    const RecordingSurface& target = c.paper ? surf.paper : surf.screen;
    CountingServices services(target);
    ScopedServices scope(services);
    plot.PlotTheData2();
    const auto caption = TextsNamed(target, c.caption);
    ASSERT_EQ(caption.size(), 1u);
    EXPECT_DOUBLE_EQ(caption[0].x1, plot.AxisTitleRight() + 200);
    EXPECT_DOUBLE_EQ(caption[0].y1, plot.AxisTitleTop());
    // OffsetWarning is set whenever the difference exceeds one foot, on paper too, even though the
    // box is only shown on screen.
    EXPECT_EQ(plot.OffsetWarning(), c.slope == "1.04" || c.slope == "3");
    ASSERT_EQ(services.messages.size(), c.warning ? 1u : 0u);
    if (c.warning) {
      EXPECT_EQ(services.messages[0].title, "WARNING");
      EXPECT_EQ(services.messages[0].buttons, MsgButtons::OKOnly);
      EXPECT_EQ(services.messages[0].text,
                "After translation of the valley cross-section to the bridge cross-section the elevation difference "
                "between the lowest valley elevation and the lowest bridge elevation (Offset Difference = 1.04) is "
                "more than 1 foot.\r\n\r\nIt is suggested you review your valley cross-section to determine whether "
                "it is representative of a \"typical\" cross-section, and your bridge cross-section to determine "
                "whether it contains areas that do not contribute to effective flow area. It also suggested you "
                "review the channel slope.");
      // The box comes only after the last drawing call, so the warning never interrupts a
      // half-drawn picture.
      EXPECT_EQ(services.callsWhenShown, target.calls.size());  // after the picture is complete
    }
  }
}

TEST_F(ProfilesTest, SectionPlotTitlesAndPage) {
  UCBridgeValleyXPlots plot;
  surfaces.Attach(plot);
  plot.setBridgeRiverValley(Relation(Valley(), Bridge(kBridge, {"10", "108", "90", "108"})));
  // Neither the water-line flag nor the valley water elevation adds a legend, markers or water
  // lines to this plot.
  plot.setPlotWSLine(true);  // kept, but it changes nothing
  plot.setWSValleyElev(105);
  plot.setToPrinter(true);
  plot.PlotTheData2();
  const RecordingSurface& p = surfaces.paper;
  EXPECT_TRUE(HasText(p, "Valley Station (ft)"));
  EXPECT_TRUE(HasText(p, "Elevation at the Bridge (ft)"));
  const auto title = TextsNamed(p, "VALLEY-BRIDGE CROSS-SECTIONS");
  ASSERT_EQ(title.size(), 1u);
  EXPECT_DOUBLE_EQ(title[0].y1, plot.AxisTitleTop() - 1.5 * 264);
  EXPECT_TRUE(TextsStarting(p, "RP = ").empty());
  EXPECT_TRUE(p.CallsOf("Circle").empty());
  EXPECT_EQ(Lines(p, PlotColor::kBlack, 4).size(), 0u);
  // Only the low chord is drawn 2 wide, and nothing is drawn 4 wide. The depth axis stays at 12,
  // set by the two sections alone.
  EXPECT_EQ(Lines(p, PlotColor::kBlack, 2).size(), 1u);  // the low chord
  EXPECT_EQ(p.EndDocs(), 1);
  // The water level does not widen the axis: the two sections alone (offset 1).
  EXPECT_DOUBLE_EQ(plot.Frame().depth.max, 12);
}

}  // namespace
}  // namespace profiles_test
