/*
 * Tests for UCFloodwayPlot, which draws a cFloodway result over its cross-section. The plot shows
 * the natural water surface, the encroached surface between the two floodway limits, the limits
 * themselves, and a caption of the run's figures. Each test computes a floodway on the Compound
 * fixture section and hands it with the section to setFloodWay before PlotTheData. The recorded
 * calls are then checked against values read from the same cFloodway accessors, each at index 1,
 * so expectations track the computation.
 */
#include <gtest/gtest.h>

#include "PlotFixtures.h"
#include "model/cWSLine.h"
#include "plots/input/UCFloodwayPlot.h"
#include "runtime/NumText.h"

using namespace plotfix;


TEST(UCFloodwayPlot, CaptionNamesTheModeAndTheResult) {
  auto xs = Compound();
  struct Case {
    std::shared_ptr<cFloodway> fw;
    const char* mode;
  };
  // Mode 0 gives the automatic caption and mode 1 with limits 50 and 200 the manual one. Both
  // widths are taken from the cFloodway with one decimal and a thousands separator.
  const Case cases[] = {{FloodwayComputed(xs, 2000, 0), ", Mode: Auto"}, {FloodwayComputed(xs, 2000, 1, "50", "200"), ", Mode: Man."}};
  for (const auto& c : cases) {
    auto screen = Screen();
    UCFloodwayPlot plot;
    plot.RedirectForTests(screen.get(), nullptr);
    plot.setFloodWay(c.fw, xs);
    plot.PlotTheData();
    const cFloodway& fw = *c.fw;
    const std::string expect = "    RP = 100, Q = 2,000" + std::string(c.mode) + ", Allowable Rise: 1.00" +
                               ", Left Floodway Width = " + rt::FormatFixed(fw.FW_LeftFloodwayWidth(1), 1, true) +
                               ", Right Floodway Width = " + rt::FormatFixed(fw.FW_RightFloodwayWidth(1), 1, true);
    const Call* caption = FindText(*screen, expect);
    ASSERT_NE(caption, nullptr) << expect;
    // On the row of "Elevation (ft)", right after it, in black.
    const Call* title = FindText(*screen, "Elevation (ft)");
    EXPECT_DOUBLE_EQ(caption->y1, title->y1);
    EXPECT_DOUBLE_EQ(caption->x1, title->x1 + 1400);
    EXPECT_EQ(caption->color, 0);
    EXPECT_EQ(title->color, 0xFF0000);
  }
}

TEST(UCFloodwayPlot, WaterLayersLimitsAndLabels) {
  auto xs = Compound();
  auto fwp = FloodwayComputed(xs, 1000, 1, "50", "200");
  const cFloodway& fw = *fwp;
  auto screen = Screen();
  UCFloodwayPlot plot;
  plot.RedirectForTests(screen.get(), nullptr);
  plot.setFloodWay(fwp, xs);
  plot.PlotTheData();
  const auto& f = plot.Frame();

  // The expected natural lines are rebuilt by asking the section for its water-surface lines at
  // the valley stage. The plot must draw that same count in blue.
  cWSLine natural;
  natural.setWSElev(fw.FW_ValleyStage(1));
  xs->GetWSPlotLines(natural);
  ASSERT_GE(natural.NumberOfLines(), 1);
  EXPECT_EQ(LinesColoured(*screen, 0xFF0000, 2).size(), static_cast<size_t>(natural.NumberOfLines()));
  const double mid = (f.X(50) + f.X(200)) / 2;
  const std::string nat = "Natural Stage = " + rt::FormatFixed(fw.FW_ValleyStage(1), 2, true);
  const Call* natLabel = FindText(*screen, nat);
  ASSERT_NE(natLabel, nullptr);
  // The label is centred between the limits at 50 per character, half of a 100-per-character
  // width, and sits 240 above the natural surface.
  EXPECT_NEAR(natLabel->x1, mid - 50.0 * nat.size(), 1e-9);
  EXPECT_NEAR(natLabel->y1, f.Y(f.H(natural.GetLinePoint(1, 2))) - 240, 1e-9);

  // The encroached surface: one straight red line between the limits.
  const double p1 = fw.FW_ValleyStageP1(1);
  auto red = LinesColoured(*screen, 0xFF, 2);
  ASSERT_EQ(red.size(), 8u);  // the 7 ground segments and the encroached line
  EXPECT_NEAR(red.back().x1, f.X(50), 1e-9);
  EXPECT_NEAR(red.back().x2, f.X(200), 1e-9);
  EXPECT_NEAR(red.back().y1, f.Y(f.H(p1)), 1e-9);
  const std::string rise = "W.S. Rise = " + rt::FormatFixed(fw.FW_WSRise(1), 2, true) +
                           ", Encroached Stage = " + rt::FormatFixed(p1, 2, true);
  ASSERT_NE(FindText(*screen, rise), nullptr);

  // The limits in green from the ground to 1 ft above the encroached stage, labelled on top.
  auto green = LinesColoured(*screen, 0xFF00, 2);
  ASSERT_EQ(green.size(), 2u);
  EXPECT_NEAR(green[0].y1, f.Y(f.H(5)), 1e-9);
  EXPECT_NEAR(green[0].y2, f.Y(f.H(p1 + 1)), 1e-9);
  const Call* l50 = FindText(*screen, "50.0");
  const Call* l200 = FindText(*screen, "200.0");
  ASSERT_TRUE(l50 && l200);
  // The "200.0" label starts 250 left of its limit line and 240 above the limit's top, which is
  // the encroached stage plus 1.
  EXPECT_NEAR(l200->x1, f.X(200) - 250, 1e-9);
  EXPECT_NEAR(l200->y1, f.Y(f.H(p1 + 1)) - 240, 1e-9);
}

TEST(UCFloodwayPlot, PaperPageEndsAfterTheWaterLayers) {
  FixedSite site;
  auto xs = Compound();
  auto paper = Paper();
  UCFloodwayPlot plot;
  plot.RedirectForTests(nullptr, paper.get());
  plot.setFloodWay(FloodwayComputed(xs, 2000, 0), xs);
  plot.setToPrinter(true);
  plot.PlotTheData();
  EXPECT_EQ(paper->EndDocs(), 1);
  EXPECT_EQ(paper->calls.back().op, "EndDoc");
  const Call* title = FindText(*paper, "ZELO FLOODWAY");
  const Call* line = FindText(*paper, "6/15/2024, P-7, POLK, Beaver Creek");
  ASSERT_TRUE(title && line);
  // "ZELO FLOODWAY" has 13 characters at 110 each, and the site line starts 400 beyond its end.
  EXPECT_DOUBLE_EQ(line->x1, title->x1 + 110 * 13 + 400);
  EXPECT_EQ(LinesColoured(*paper, 0, 4).size(), 1u + 1u + 2u);  // natural, encroached, two limits
  // On paper every line is black; the layers differ in width instead.
  for (const auto& l : paper->CallsOf("Line")) EXPECT_EQ(l.color, 0);
}

// A target rise that is not a number makes PlotTheData throw a type-mismatch failure partway
// through. The paper job is then abandoned rather than ended, so no page is finished.
TEST(UCFloodwayPlot, AFailureMidwayAbandonsThePage) {
  auto xs = Compound();
  auto fw = FloodwayComputed(xs, 2000, 0);
  fw->setTargetRise("one foot");  // no longer a number
  auto paper = Paper();
  UCFloodwayPlot plot;
  plot.RedirectForTests(nullptr, paper.get());
  plot.setFloodWay(fw, xs);
  plot.setToPrinter(true);
  try {
    plot.PlotTheData();
    FAIL() << "no failure";
  } catch (const rt::RuntimeFailure& e) {
    EXPECT_EQ(e.number, rt::kTypeMismatch);
  }
  EXPECT_EQ(paper->EndDocs(), 0);
  EXPECT_EQ(paper->calls.back().op, "Abandon");
}
