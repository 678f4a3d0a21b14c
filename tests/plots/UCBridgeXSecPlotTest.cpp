/*
 * Tests for UCBridgeXSecPlot. Each test sends the plot to a recording screen or paper surface and
 * calls PlotTheData2 with a bridge section, a pier set and a flag. It then reads back the recorded
 * drawing calls and the plot's Frame. Example builds a channel whose lowest ground is 100 and
 * whose deck spans both abutments. TwoPiers puts one pier on flat ground and one on the sloping
 * bank. Expected positions go through Frame's X, Y and H, so the checks follow the plot's own
 * scaling rather than fixed coordinates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PlotFixtures.h"
#include "plots/input/UCBridgeXSecPlot.h"

using namespace plotfix;

namespace {
std::shared_ptr<cBridgeXSection> Example(const std::string& deckElev = "108") {
  return Bridge({{"0", "110"}, {"20", "100"}, {"80", "100"}, {"100", "110"}}, {"0", deckElev, "100", deckElev});
}
cPiers TwoPiers() {
  cPiers p;
  p.AddAPier(50, 113, 1, 4, 20);  // on flat ground
  p.AddAPier(10, 109, 1, 4, 20);  // on the sloping left bank
  return p;
}
}  // namespace

// With piers drawn, the taller top of 113 stands 13 above the lowest ground of 100, so the axis
// grows to 14 in 7 steps of 2 and the top label reads 114.00. Without piers, the 110 banks give 10
// in 10 steps.
TEST(UCBridgeXSecPlot, PiersRaiseTheDepthAxisOnlyWhenDrawn) {
  struct Case {
    bool plotPiers;
    double axisMax;
    long intervals;
    size_t boxes;
  };
  for (Case c : {Case{false, 10, 10, 0}, Case{true, 14, 7, 2}}) {
    auto screen = Screen(12000, 8000);
    UCBridgeXSecPlot plot;
    plot.RedirectForTests(screen.get(), nullptr);
    cPiers piers = TwoPiers();
    plot.PlotTheData2(*Example(), piers, c.plotPiers);
    EXPECT_EQ(plot.Frame().depth.max, c.axisMax);
    EXPECT_EQ(plot.Frame().depth.intervals, c.intervals);
    EXPECT_NE(FindText(*screen, c.plotPiers ? "114.00" : "110.00"), nullptr);
    EXPECT_EQ(screen->CallsOf("Box").size(), c.boxes);
    // The fill style must be back to transparent once the hatched pier boxes are done.
    EXPECT_EQ(screen->FillStyle(), Surface::kFillTransparent);
  }
}

TEST(UCBridgeXSecPlot, PierBoxesStandOnTheLowerGroundUnderTheirFaces) {
  auto screen = Screen(12000, 8000);
  UCBridgeXSecPlot plot;
  plot.RedirectForTests(screen.get(), nullptr);
  cPiers piers = TwoPiers();
  plot.PlotTheData2(*Example(), piers, true);
  const auto& f = plot.Frame();
  auto boxes = screen->CallsOf("Box");
  ASSERT_EQ(boxes.size(), 2u);
  // Station order: the pier at 10 first; its faces stand on 106 and 104.
  struct B { double left, bottom, right, top; };
  // Each box is 4 wide around its station and reaches the pier's given top. Its bottom is the
  // lower of the two face elevations, so the pier at 50 on flat ground gets 100 from both faces.
  const B expect[] = {{8, 104, 12, 109}, {48, 100, 52, 113}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_DOUBLE_EQ(boxes[i].x1, f.X(expect[i].left));
    EXPECT_DOUBLE_EQ(boxes[i].y1, f.Y(f.H(expect[i].bottom)));
    EXPECT_DOUBLE_EQ(boxes[i].x2, f.X(expect[i].right));
    EXPECT_DOUBLE_EQ(boxes[i].y2, f.Y(f.H(expect[i].top)));
    EXPECT_EQ(boxes[i].color, 0);
    EXPECT_EQ(boxes[i].fillStyle, Surface::kFillDownwardDiagonal);
  }
}

// A 6-wide pier at 99 has faces at 96 and 102. With no ground past station 100, the right face
// takes the last point's elevation, and the lower of the two values sets the bottom.
TEST(UCBridgeXSecPlot, PierFaceBeyondTheSectionUsesTheEndPointsGround) {
  auto screen = Screen();
  UCBridgeXSecPlot plot;
  plot.RedirectForTests(screen.get(), nullptr);
  cPiers piers;
  piers.AddAPier(99, 112, 1, 6, 20);  // its right face at 102, beyond the last station
  plot.PlotTheData2(*Example(), piers, true);
  auto boxes = screen->CallsOf("Box");
  ASSERT_EQ(boxes.size(), 1u);
  const auto& f = plot.Frame();
  // Ground at 96 is 108; at 102 the last point's 110: the box starts on 108.
  EXPECT_DOUBLE_EQ(boxes[0].y1, f.Y(f.H(108)));
}

// A deck at 115 lies above every ground point, yet the depth axis stays at 10, so the deck line is
// drawn without changing the frame. A deck with an empty right elevation draws no deck line at
// all.
TEST(UCBridgeXSecPlot, DeckLineNeverWidensTheAxisAndNeedsBothAbutments) {
  struct Case {
    std::array<std::string, 4> deck;
    size_t greenLines;
  };
  const Case cases[] = {{{"0", "115", "100", "115"}, 1}, {{"0", "108", "100", ""}, 0}};
  for (const auto& c : cases) {
    auto screen = Screen();
    UCBridgeXSecPlot plot;
    plot.RedirectForTests(screen.get(), nullptr);
    cPiers none;
    plot.PlotTheData2(*Bridge({{"0", "110"}, {"20", "100"}, {"80", "100"}, {"100", "110"}}, c.deck), none, false);
    EXPECT_EQ(LinesColoured(*screen, 0xFF00, 2).size(), c.greenLines);
    EXPECT_EQ(plot.Frame().depth.max, 10);
  }
}

// The ground rises at most 3.9 above its 100 bottom. Depth labels therefore use one decimal and
// elevation labels two, while station labels have no decimals but keep a thousands separator, as
// in "1,000".
TEST(UCBridgeXSecPlot, DepthLabelsFollowTheirOwnDecimals) {
  auto screen = Screen();
  UCBridgeXSecPlot plot;
  plot.RedirectForTests(screen.get(), nullptr);
  cPiers none;
  plot.PlotTheData2(*Bridge({{"0", "103.9"}, {"50", "100"}, {"1000", "103"}}), none, false);
  for (const char* t : {"0.0", "0.5", "4.0", "100.50", "0", "1,000"}) EXPECT_NE(FindText(*screen, t), nullptr) << t;
}

// A zero station span or zero depth span must still give max above min, so that scaling by the
// span leaves both ground segments with finite coordinates.
TEST(UCBridgeXSecPlot, EmptyRangesStillGiveUsableAxes) {
  // A flat section, and a section of one distinct station.
  const std::vector<std::vector<std::pair<std::string, std::string>>> sections = {
      {{"0", "100"}, {"50", "100"}, {"100", "100"}}, {{"50", "110"}, {"50", "100"}, {"50", "110"}}};
  for (const auto& pts : sections) {
    auto screen = Screen();
    UCBridgeXSecPlot plot;
    plot.RedirectForTests(screen.get(), nullptr);
    cPiers none;
    plot.PlotTheData2(*Bridge(pts), none, false);
    const auto& f = plot.Frame();
    EXPECT_GT(f.station.max, f.station.min);
    EXPECT_GT(f.depth.max, f.depth.min);
    EXPECT_EQ(LinesColoured(*screen, 0xFF, 2).size(), 2u);
    for (const auto& c : screen->CallsOf("Line")) EXPECT_TRUE(std::isfinite(c.x1) && std::isfinite(c.y2));
  }
}

TEST(UCBridgeXSecPlot, PaperTitleAndSixSiteTexts) {
  FixedSite site;
  auto paper = Paper();
  UCBridgeXSecPlot plot;
  plot.RedirectForTests(nullptr, paper.get());
  plot.setToPrinter(true);
  cPiers none;  // no active pier: the title still names them
  plot.PlotTheData2(*Example(), none, true);
  EXPECT_EQ(paper->EndDocs(), 1);
  EXPECT_EQ(LinesColoured(*paper, 0, 3).size(), 3u + 1u);  // the ground and the deck, black and 3 wide
  const Call* title = FindText(*paper, "BRIDGE CROSS-SECTION WITH PIERS");
  const Call* date = FindText(*paper, "Date: 6/15/2024");
  ASSERT_TRUE(title && date);
  EXPECT_DOUBLE_EQ(title->x1, 1440 - 700);
  const double hE = (10800 - 1800) + 100 + 50 + 360;
  EXPECT_DOUBLE_EQ(title->y1, 10800 - (hE + 1.5 * 264));
  // The 31-character title at 110 per character, plus a gap of 300, sets where the date starts on
  // the same row.
  EXPECT_DOUBLE_EQ(date->x1, title->x1 + 110 * 31 + 300);
  EXPECT_DOUBLE_EQ(date->y1, 10800 - (hE + 360));
  // The six texts follow one another on the line.
  const std::vector<std::string> texts = paper->Texts();
  auto it = std::find(texts.begin(), texts.end(), "Date: 6/15/2024");
  ASSERT_GE(std::distance(it, texts.end()), 6);
  const std::vector<std::string> six(it, it + 6);
  EXPECT_EQ(six, (std::vector<std::string>{"Date: 6/15/2024", "  County: POLK", "  Design No.: D1", "  Project: P-7",
                                           "  By: JS", "  Over: Beaver Creek"}));
  const Call* over = FindText(*paper, "  Over: Beaver Creek");
  EXPECT_DOUBLE_EQ(over->y1, date->y1);
  // Each of the six texts starts where the one before it ends, at 100 per character. The five
  // texts before the last have 15, 14, 16, 14 and 8 characters.
  EXPECT_DOUBLE_EQ(over->x1, date->x1 + 100.0 * (15 + 14 + 16 + 14 + 8));
}
