/*
 * Tests for UCRoadGradeOF, which plots a road grade profile and, once a result is set, the
 * overflow stage over it with a caption of the discharges. Example gives a five-point profile
 * whose low point is 100 and whose high end is 106. SetResult turns off profile-only mode, passes
 * the return period and discharges as text, and passes the overflow stage and depth as numbers.
 * Depths are measured from the profile's low point, so the profile alone gives an axis from 0 to
 * 6.
 */
#include <gtest/gtest.h>

#include "PlotFixtures.h"
#include "plots/input/UCRoadGradeOF.h"

using namespace plotfix;

namespace {
std::shared_ptr<cRoadGradeProfile> Example(const std::string& low = "100") {
  return Road({{"0", "105"}, {"50", "101"}, {"100", low}, {"150", "102"}, {"200", "106"}});
}

// The discharges go in already formatted and appear in the caption unchanged; the stage and depth
// are formatted by the plot.
void SetResult(UCRoadGradeOF& plot, double stage, double depth) {
  plot.setPlotProfileOnly(false);
  plot.setRP("100");
  plot.setDesignQ("5,000");
  plot.setQBridge("4,000");
  plot.setQOT("1,000");
  plot.setQOTElev(stage);
  plot.setOTMaxDepth(depth);
}
}  // namespace

TEST(UCRoadGradeOF, ExtentAndDepthAxisFollowTheStage) {
  struct Case {
    bool profileOnly;
    double stage, depth;
    double axisMin, axisMax;
    bool depthAxis;
    const char* label;  // the stage line's label, if any
  };
  // Stage 99 lowers the extent to 98.9, which is depth −1.1, and the axis rounds down to −2. Stage
  // 107 raises the extent to 108, which is depth 8.
  const Case cases[] = {
      {true, 0, 0, 0, 6, true, nullptr},
      // Below the road: the extent goes down to stage - 0.1; no water over the road.
      {false, 99, 0, -2, 6, false, "Stage at Road Profile (Bridge Stage + h*)"},
      // Above the road: up to stage + 1.
      {false, 107, 7, 0, 8, true, "Overflow Stage (Bridge Stage + h*)"},
      // A small depth below the threshold shows no depth axis.
      {false, 100.001, 0.001, 0, 6, false, "Overflow Stage (Bridge Stage + h*)"},
  };
  for (const auto& c : cases) {
    auto screen = Screen(12000, 8000);
    UCRoadGradeOF plot;
    plot.RedirectForTests(screen.get(), nullptr);
    plot.setRoadGradeProfile(Example());
    if (!c.profileOnly) SetResult(plot, c.stage, c.depth);
    plot.PlotTheData();
    const auto& f = plot.Frame();
    EXPECT_EQ(f.depth.min, c.axisMin) << c.stage;
    EXPECT_EQ(f.depth.max, c.axisMax) << c.stage;
    EXPECT_EQ(FindText(*screen, "Depth (ft)") != nullptr, c.depthAxis) << c.stage;
    EXPECT_EQ(TextsStartingWith(*screen, "RP = ").size(), c.profileOnly ? 0u : 1u);
    if (c.label) {
      EXPECT_NE(FindText(*screen, c.label), nullptr) << c.stage;
    }
    // The draw width must be back to 1 after the width-2 stage lines.
    EXPECT_EQ(screen->DrawWidth(), 1);
  }
}

TEST(UCRoadGradeOF, StageLinesAndTheirLabels) {
  {  // Below the road: one line across the whole frame, the label standing on it.
    auto screen = Screen(12000, 8000);
    UCRoadGradeOF plot;
    plot.RedirectForTests(screen.get(), nullptr);
    plot.setRoadGradeProfile(Example());
    SetResult(plot, 99, 0);
    plot.PlotTheData();
    const auto& f = plot.Frame();
    auto blue = LinesColoured(*screen, 0xFF0000, 2);
    ASSERT_EQ(blue.size(), 1u);
    // The line spans the frame from 850 to 11250, and its 41-character label is centred on the
    // frame's middle, 6050, at 100 per character.
    EXPECT_DOUBLE_EQ(blue[0].x1, 850);
    EXPECT_DOUBLE_EQ(blue[0].x2, 11250);
    EXPECT_NEAR(blue[0].y1, f.Y(f.H(99)), 1e-9);
    const Call* label = FindText(*screen, "Stage at Road Profile (Bridge Stage + h*)");
    EXPECT_NEAR(label->y1, blue[0].y1 - 240, 1e-9);
    EXPECT_DOUBLE_EQ(label->x1, 6050 - 100 * 41 / 2.0);
  }
  {  // Two wet stretches: both drawn, the label over the first.
    auto screen = Screen(12000, 8000);
    UCRoadGradeOF plot;
    plot.RedirectForTests(screen.get(), nullptr);
    // The hump at 104 between the two lows at 100 splits a stage of 102 into two separate wet
    // stretches.
    plot.setRoadGradeProfile(Road({{"0", "105"}, {"50", "100"}, {"100", "104"}, {"150", "100"}, {"200", "106"}}));
    SetResult(plot, 102, 2);
    plot.PlotTheData();
    const auto& f = plot.Frame();
    auto blue = LinesColoured(*screen, 0xFF0000, 2);
    ASSERT_EQ(blue.size(), 2u);
    const Call* label = FindText(*screen, "Overflow Stage (Bridge Stage + h*)");
    ASSERT_NE(label, nullptr);
    // The centre of the 34-character label lines up with the middle of the first stretch.
    EXPECT_NEAR(label->x1 + 100 * 34 / 2.0, (blue[0].x1 + blue[0].x2) / 2, 1e-9);
    EXPECT_NEAR(label->y1, f.Y(f.H(102)) - 240, 1e-9);
  }
}

TEST(UCRoadGradeOF, CaptionFollowsTheElevationTitle) {
  auto screen = Screen(12000, 8000);
  UCRoadGradeOF plot;
  plot.RedirectForTests(screen.get(), nullptr);
  plot.setRoadGradeProfile(Example());
  SetResult(plot, 1107.125, 7.005);
  plot.PlotTheData();
  auto caption = TextsStartingWith(*screen, "RP = ");
  ASSERT_EQ(caption.size(), 1u);
  // The stage 1107.125 shows as "1,107.13" and the depth 7.005 as "7.01": two decimals each, with
  // a thousands separator.
  EXPECT_EQ(caption[0].text,
            "RP = 100, Q = 5,000, Q-Bridge = 4,000, Q-Overflow = 1,000, Overflow Stage = 1,107.13, "
            "Maximum Overflow Depth = 7.01");
  const Call* title = FindText(*screen, "Elevation (ft)");
  EXPECT_DOUBLE_EQ(caption[0].x1, 200 + 1400 + 200);
  EXPECT_DOUBLE_EQ(caption[0].y1, title->y1);
  EXPECT_EQ(caption[0].color, 0);
}

TEST(UCRoadGradeOF, DepthAxisStartsAtExactlyZeroDespiteSinglePrecision) {
  auto screen = Screen();
  UCRoadGradeOF plot;
  plot.RedirectForTests(screen.get(), nullptr);
  // With the low point at 100.1, the axis must still start at exactly 0, and the bottom label must
  // read 100.10.
  plot.setRoadGradeProfile(Example("100.1"));
  plot.PlotTheData();
  EXPECT_EQ(plot.Frame().depth.min, 0);
  EXPECT_NE(FindText(*screen, "100.10"), nullptr);
}

TEST(UCRoadGradeOF, PaperTitles) {
  FixedSite site;
  struct Case {
    bool lob, profileOnly;
    const char* title;
  };
  // The bank flag chooses the LOB or ROB prefix, and profile-only mode adds " PROFILE" to the
  // title.
  for (Case c : {Case{true, false, "LOB-ROAD GRADE OVERFLOW"}, Case{false, true, "ROB-ROAD GRADE OVERFLOW PROFILE"}}) {
    auto paper = Paper();
    UCRoadGradeOF plot;
    plot.RedirectForTests(nullptr, paper.get());
    plot.setRoadGradeProfile(Example());
    if (!c.profileOnly) SetResult(plot, 103, 3);
    plot.setLOB(c.lob);
    plot.setToPrinter(true);
    plot.PlotTheData();
    EXPECT_EQ(paper->EndDocs(), 1);
    const Call* title = FindText(*paper, c.title);
    const Call* line = FindText(*paper, "6/15/2024, P-7, POLK, Beaver Creek");
    ASSERT_TRUE(title && line) << c.title;
    EXPECT_TRUE(title->fontBold);
    // The site line starts 300 past the end of the title, measured at 110 per character.
    EXPECT_DOUBLE_EQ(line->x1, title->x1 + 110.0 * std::string(c.title).size() + 300);
    for (const auto& l : paper->CallsOf("Line")) EXPECT_EQ(l.color, 0);
    if (!c.profileOnly) {
      EXPECT_EQ(LinesColoured(*paper, 0, 4).size(), 1u);  // the stage, 4 wide
    }
  }
}

// Without a profile, PlotTheData throws before the paper surface receives any call, so there is no
// job to end or abandon.
TEST(UCRoadGradeOF, WithoutAProfileNothingIsStarted) {
  auto paper = Paper();
  UCRoadGradeOF plot;
  plot.RedirectForTests(nullptr, paper.get());
  plot.setToPrinter(true);
  EXPECT_THROW(plot.PlotTheData(), rt::RuntimeFailure);
  EXPECT_TRUE(paper->calls.empty());
}
