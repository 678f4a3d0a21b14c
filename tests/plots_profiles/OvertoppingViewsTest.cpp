// The valley and the combined views of a backwater result with roadway
// overtopping: their legends split the design discharge, h* is the bridge
// share's, and the combined view's bridge layer writes its depth labels again
// with two decimals.
#include <gtest/gtest.h>

#include "compute/cBackwaterOT.h"
#include "plots/profiles/UCBridgeValleyBWOTXPlots.h"
#include "plots/profiles/UCValleyBWOTPlot.h"
#include "plots_profiles/ProfilesFixture.h"
#include "runtime/RuntimeFailure.h"

namespace profiles_test {
namespace {

constexpr long kValleyWater = 0xF00101;  // red 1, green 1, blue 240

// The fixed result both legends are checked against.
WSPlotResult Fixed() {
  WSPlotResult r = Result();
  r.RP = "100";
  r.Q = 12500;
  r.QBridge = 11000.4;
  r.QOverTop = 1499.6;
  r.Hbw = 0.456;
  r.HbwOT = 0.456;
  r.FreeBoard = 2.5;
  r.ValleyStage = 101.234;
  r.BridgeStage = 100.5;
  r.Qa = 1000;
  r.Qb = 10000;
  r.Qc = 1500;
  return r;
}

template <class Plot>
class OvertoppingView : public ProfilesTest {
 protected:
  void SetUp() override {
    ProfilesTest::SetUp();
    surfaces.Attach(plot);
    plot.setPlotWSLine(true);
    relation = Relation(Valley(), Bridge(kBridge, {"10", "108", "90", "108"}));
    plot.setBridgeRiverValley(relation);
  }
  void Draw(const WSPlotResult& r, bool paper = false) {
    surfaces.screen.calls.clear();
    surfaces.paper.calls.clear();
    plot.UseResultForTests(r);
    plot.setToPrinter(paper);
    plot.PlotTheData2();
  }
  std::shared_ptr<cBridgeRiverValley> relation;
  Plot plot;
};

using ValleyOT = OvertoppingView<UCValleyBWOTPlot>;
using CombinedOT = OvertoppingView<UCBridgeValleyBWOTXPlots>;

TEST_F(ValleyOT, LegendSurfaceAndPaperTitle) {
  Draw(Fixed());
  const RecordingSurface& s = surfaces.screen;
  EXPECT_TRUE(HasText(s,
                      "RP = 100, Q-Design = 12,500, Q-Valley = 11,000, Q-Overtop = 1,500, h* = 0.46, "
                      "Valley Stage = 101.23, Qa = 1,000, Qb = 10,000, Qc = 1,500"));
  const auto water = Lines(s, PlotColor::kBlue, 2);
  ASSERT_FALSE(water.empty());
  EXPECT_NEAR(water[0].y1, YOf(plot.Frame(), 101.234), 1e-6);
  EXPECT_TRUE(HasText(s, "Stage at Valley"));
  EXPECT_TRUE(HasText(s, "Qb=10,000"));

  Draw(Fixed(), true);
  EXPECT_TRUE(HasText(surfaces.paper, "BACKWATER (With Overtopping): VALLEY"));
  EXPECT_EQ(surfaces.paper.EndDocs(), 1);
}

TEST_F(CombinedOT, LegendSurfacesAndLabelPlaces) {
  Draw(Fixed());
  const PlotFrame& f = plot.Frame();
  const RecordingSurface& s = surfaces.screen;
  EXPECT_TRUE(HasText(s,
                      "RP = 100, Q-Design = 12,500, Q-Valley = 11,000, Q-Overtop = 1,500, h* = 0.46, "
                      "Freeboard = 2.50, Valley Stage = 101.23, Bridge Stage = 100.50"));
  const auto valley = Lines(s, kValleyWater, 1);
  ASSERT_EQ(valley.size(), 1u);
  EXPECT_NEAR(valley[0].y1, YOf(f, 101.234, plot.ElevationOffset()), 1e-6);
  const auto vl = TextsNamed(s, "Valley Stage at Bridge");
  ASSERT_EQ(vl.size(), 1u);
  EXPECT_DOUBLE_EQ(vl[0].x1, valley[0].x1);  // from the first stretch's left end
  const auto upper = Lines(s, PlotColor::kRed, 2);
  const auto lower = Lines(s, PlotColor::kBlue, 2);
  ASSERT_FALSE(upper.empty());
  ASSERT_FALSE(lower.empty());
  EXPECT_NEAR(upper.back().y1, YOf(f, 100.956), 1e-6);
  const auto ul = TextsNamed(s, "Bridge Stage + h*");
  ASSERT_EQ(ul.size(), 1u);
  EXPECT_DOUBLE_EQ(ul[0].x1, upper.back().x2);  // from the last stretch's right end
  const auto ll = TextsNamed(s, "Bridge Stage");
  ASSERT_EQ(ll.size(), 1u);
  EXPECT_DOUBLE_EQ(ll[0].x1, lower.back().x2);

  Draw(Fixed(), true);
  EXPECT_TRUE(HasText(surfaces.paper, "BACKWATER(with Overtopping): BRIDGE & VALLEY"));
}

TEST_F(CombinedOT, MinusOneHStarPutsTheUpperSurfaceOneFootBelowTheStage) {
  WSPlotResult r = Fixed();
  r.BridgeStage = 104;
  r.HbwOT = -1;
  Draw(r);
  const PlotFrame& f = plot.Frame();
  const auto upper = Lines(surfaces.screen, PlotColor::kRed, 2);
  const auto lower = Lines(surfaces.screen, PlotColor::kBlue, 2);
  ASSERT_FALSE(upper.empty());
  ASSERT_FALSE(lower.empty());
  EXPECT_NEAR(upper.back().y1, YOf(f, 103), 1e-6);
  EXPECT_NEAR(lower.back().y1, YOf(f, 104), 1e-6);
}

TEST_F(CombinedOT, WaterAboveBothSectionsRaisesTheTopByTheBridgeShareHStar) {
  WSPlotResult r = Fixed();
  r.BridgeStage = 111;
  r.Hbw = 5;     // the whole discharge's h* is not the one drawn
  r.HbwOT = 2;
  r.ValleyStage = 100;
  Draw(r);
  // 111 + 2 + 1 = 114 ft, 14 ft above the bridge's lowest ground at 100.
  EXPECT_GE(plot.Frame().depth.max, 14);
  EXPECT_LT(plot.Frame().depth.max, 18);
}

TEST_F(CombinedOT, DepthLabelsWrittenTwiceTheBridgeLayersWithTwoDecimals) {
  Draw(Fixed());
  const PlotFrame& f = plot.Frame();
  std::vector<std::string> right;
  for (const Call& c : surfaces.screen.CallsOf("Text"))
    if (std::abs(c.x1 - (f.xR + surfaces.screen.TextWidth("0"))) < 0.01) right.push_back(c.text);
  const size_t n = static_cast<size_t>(f.depth.intervals) + 1;
  ASSERT_EQ(right.size(), 2 * n);
  // The axis decimals first (whole feet here), then two decimals at the same places.
  EXPECT_EQ(right[0], "0");
  EXPECT_EQ(right[n], "0.00");
  EXPECT_EQ(right[n - 1] + ".00", right[2 * n - 1]);
}

// Elevations are labelled from the bridge's lowest ground as entered: at
// 1,234.565 ft a single-precision reference would read 1,234.56.
TEST_F(CombinedOT, ElevationLabelsStartAtTheBridgeBottomAsEntered) {
  RelationInput in;
  in.valleyDatum = "0";
  in.bridgeDatum = "1140";  // the valley ground raised to 1,241 .. 1,251 ft
  relation = Relation(Valley(), Bridge({{"0", "1244.565"}, {"50", "1234.565"}, {"100", "1244.565"}}), in);
  plot.setBridgeRiverValley(relation);
  WSPlotResult r = Fixed();
  r.BridgeStage = 1238;
  r.ValleyStage = 100.5;
  Draw(r);
  const PlotFrame& f = plot.Frame();
  ASSERT_DOUBLE_EQ(f.depth.min, 0);
  const auto left = LeftLabels(surfaces.screen, f);
  ASSERT_GE(left.size(), 2u);
  EXPECT_EQ(left[0], "1,234.57");
  EXPECT_EQ(left[1], "1,236.57");
  // The bridge's lowest point lies on the frame's bottom edge.
  const auto bridge = Lines(surfaces.screen, PlotColor::kCyan, 2);
  ASSERT_EQ(bridge.size(), 2u);
  EXPECT_DOUBLE_EQ(bridge[0].y2, f.sh - f.yB);
}

// The family's rules that both new views keep.
template <class Plot>
using OvertoppingViews = OvertoppingView<Plot>;
using BothViews = ::testing::Types<UCValleyBWOTPlot, UCBridgeValleyBWOTXPlots>;
TYPED_TEST_SUITE(OvertoppingViews, BothViews);

// Flat sections with the water not above them: an empty depth range would
// divide by zero; the page is still drawn whole with finite positions.
TYPED_TEST(OvertoppingViews, FlatSectionsGiveAFiniteWholePage) {
  this->plot.setBridgeRiverValley(Relation(Valley({{"0", "100", "0.035"}, {"80", "100", ""}}),
                                           Bridge({{"0", "100"}, {"100", "100"}})));
  WSPlotResult r = Fixed();
  r.ValleyStage = 99;
  r.BridgeStage = 99;
  r.HbwOT = 0.5;
  this->Draw(r, true);
  const PlotFrame& f = this->plot.Frame();
  EXPECT_GT(f.depth.max, f.depth.min);
  for (const Call& c : this->surfaces.paper.calls)
    EXPECT_TRUE(std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2)) << c.op;
  EXPECT_EQ(this->surfaces.paper.EndDocs(), 1);
}

TYPED_TEST(OvertoppingViews, MissingRunFailsAndAbandonsThePage) {
  this->plot.UseResultForTests(std::nullopt);
  this->plot.setToPrinter(true);
  try {
    this->plot.PlotTheData2();
    FAIL() << "no failure";
  } catch (const rt::RuntimeFailure& e) {
    EXPECT_EQ(e.number, rt::kObjectNotSet);
  }
  EXPECT_EQ(this->surfaces.paper.EndDocs(), 0);
  EXPECT_EQ(this->surfaces.paper.CallsOf("Abandon").size(), 1u);
}

// A row whose h* is -1 has no b-width result: no markers, no reach
// discharges, but its legend.
TYPED_TEST(OvertoppingViews, RowWithoutBWidthResultDrawsNoMarkersNoReachDischarges) {
  WSPlotResult r = Fixed();
  r.Hbw = -1;
  r.HbwOT = -1;
  r.ValleyBLeftStation = r.ValleyBRightStation = 0;
  r.Qa = r.Qb = r.Qc = 0;
  this->Draw(r);
  const RecordingSurface& s = this->surfaces.screen;
  EXPECT_TRUE(s.CallsOf("Circle").empty());
  EXPECT_FALSE(HasText(s, "b-Left"));
  EXPECT_FALSE(HasText(s, "b-Right"));
  for (const char* q : {"Qa=", "Qb=", "Qc="}) EXPECT_TRUE(TextsStarting(s, q).empty()) << q;
  EXPECT_EQ(TextsStarting(s, "RP = 100, Q-Design = 12,500, Q-Valley = 11,000, Q-Overtop = 1,500, h* = -1.00").size(),
            1u);
}

TEST_F(CombinedOT, OffsetTextThatIsNoNumberRaisesTypeMismatchAndAbandonsThePage) {
  relation->setElevOffSet("abc");
  for (bool paper : {false, true}) {
    SCOPED_TRACE(paper);
    try {
      Draw(Fixed(), paper);
      FAIL() << "no failure";
    } catch (const rt::RuntimeFailure& e) {
      EXPECT_EQ(e.number, rt::kTypeMismatch);
    }
  }
  EXPECT_EQ(surfaces.paper.EndDocs(), 0);
  EXPECT_EQ(surfaces.paper.CallsOf("Abandon").size(), 1u);
}

}  // namespace
}  // namespace profiles_test
