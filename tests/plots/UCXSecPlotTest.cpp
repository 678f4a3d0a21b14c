#include <gtest/gtest.h>

#include <cmath>

#include "PlotFixtures.h"
#include "plots/input/UCXSecPlot.h"
#include "runtime/NumText.h"

using namespace plotfix;

namespace {
std::shared_ptr<cXSectionData> Example() {
  return Valley({{"0", "110", "0.05"}, {"100", "102", ""}, {"150", "100", "0.035"}, {"200", "102", "0.05"},
                 {"400", "112", ""}},
                "100", "200");
}
}  // namespace

TEST(UCXSecPlot, ScreenFrameAxesLabelsAndGrid) {
  auto screen = Screen(12000, 8000);
  UCXSecPlot plot;
  plot.RedirectForTests(screen.get(), nullptr);
  plot.PlotTheData2(*Example());
  const auto& f = plot.Frame();
  EXPECT_EQ(f.xL, 850);
  EXPECT_EQ(f.xR, 11250);
  EXPECT_EQ(f.yB, 650);
  EXPECT_EQ(f.yT, 7000);

  // Bottom and left edges solid.
  auto bottom = LinesAt(*screen, 850, 7350, 11250, 7350);
  ASSERT_EQ(bottom.size(), 1u);
  EXPECT_EQ(bottom[0].drawStyle, Surface::kSolid);
  ASSERT_EQ(LinesAt(*screen, 850, 7350, 850, 1000).size(), 1u);

  // Stations 0..400 every 50 ft, centred on 850 + 1300 i, half a line below the frame.
  for (int i = 0; i <= 8; ++i) {
    const std::string text = std::to_string(50 * i);
    const Call* c = FindText(*screen, text);
    ASSERT_NE(c, nullptr) << text;
    EXPECT_DOUBLE_EQ(c->x1, 850 + 1300 * i - 50.0 * text.size());
    EXPECT_DOUBLE_EQ(c->y1, 8000 - (650 - 120));
    // The dotted grid line crosses the bottom edge as a tick.
    auto grid = LinesAt(*screen, 850 + 1300 * i, 8000 - (650 - 120 + 25), 850 + 1300 * i, 1000);
    ASSERT_FALSE(grid.empty()) << i;
    EXPECT_EQ(grid[0].drawStyle, Surface::kDot);
  }
  // The right edge once more, solid.
  auto right = LinesAt(*screen, 11250, 7445, 11250, 1000);
  ASSERT_EQ(right.size(), 2u);
  EXPECT_EQ(right[1].drawStyle, Surface::kSolid);

  // Elevations on the left with two decimals, depths on the right with the axis's decimals.
  for (int j = 0; j <= 6; ++j) {
    const double h = 650 + j * 6350.0 / 6;
    const std::string elev = rt::FormatFixed(100 + 2 * j, 2);
    const Call* e = FindText(*screen, elev);
    ASSERT_NE(e, nullptr) << elev;
    EXPECT_NEAR(e->x1, 850 - 100.0 * elev.size() - 100, 1e-9);
    EXPECT_NEAR(e->y1, 8000 - h - 120, 1e-9);
    const std::string depth = std::to_string(2 * j);
    bool found = false;
    for (const auto& c : screen->CallsOf("Text"))
      if (c.text == depth && std::abs(c.x1 - 11350) < 1e-9 && std::abs(c.y1 - (8000 - h - 120)) < 1e-9) found = true;
    EXPECT_TRUE(found) << depth;
    auto grid = LinesAt(*screen, 770, 8000 - h, 11330, 8000 - h);
    ASSERT_EQ(grid.size(), 1u) << j;
    // Dotted on screen, the top edge included.
    EXPECT_EQ(grid[0].drawStyle, Surface::kDot);
  }

  // Titles in blue; the ground in red, two pixels wide; four segments, no walls.
  for (const char* t : {"Station (ft)", "Elevation (ft)", "Depth (ft)"}) {
    const Call* c = FindText(*screen, t);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->color, 0xFF0000);
  }
  EXPECT_EQ(LinesColoured(*screen, 0xFF, 2).size(), 4u);
  EXPECT_EQ(screen->CallsOf("EndDoc").size(), 0u);

  // "LOB" centred on the ground at station 100 (elevation 102), "ROB" at 200.
  const Call* lob = FindText(*screen, "LOB");
  ASSERT_NE(lob, nullptr);
  EXPECT_NEAR(lob->x1, 850 + 100 * 26 - 150, 1e-9);
  EXPECT_NEAR(lob->y1, 8000 - (650 + 2 * 6350.0 / 12) - 120, 1e-3);
  EXPECT_EQ(lob->color, 0);
  ASSERT_NE(FindText(*screen, "ROB"), nullptr);
}

TEST(UCXSecPlot, ManningBarDividersAndValues) {
  auto screen = Screen(12000, 8000);
  UCXSecPlot plot;
  plot.RedirectForTests(screen.get(), nullptr);
  auto v = Example();
  ASSERT_EQ(v->NumMannPlotSegments(), 3);
  plot.PlotTheData2(*v);
  // The bar 500 twips above the frame top, over the whole section.
  EXPECT_EQ(LinesAt(*screen, 850, 500, 11250, 500).size(), 1u);
  // Four dividers reaching 50 above the bar, from 100 above the ground.
  struct D { double station, elev; };
  for (D d : {D{0, 110}, D{150, 100}, D{200, 102}, D{400, 112}}) {
    const double x = 850 + 26 * d.station;
    const double h = 650 + (d.elev - 100) * 6350 / 12 + 100;
    EXPECT_EQ(LinesAt(*screen, x, 8000 - h, x, 450).size(), 1u) << d.station;
  }
  // The n of each zone centred over it, hanging from the bar.
  struct N { const char* text; double mid; };
  std::vector<Call> ns;
  for (const auto& c : screen->CallsOf("Text"))
    if (c.y1 == 500) ns.push_back(c);
  ASSERT_EQ(ns.size(), 3u);
  const N expect[] = {{"0.05", (850 + 4750) / 2.0}, {"0.035", (4750 + 6050) / 2.0}, {"0.05", (6050 + 11250) / 2.0}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ns[i].text, expect[i].text);
    EXPECT_DOUBLE_EQ(ns[i].x1 + 50.0 * ns[i].text.size(), expect[i].mid);
  }
}

TEST(UCXSecPlot, StationLabelsGroupDigitsAndFollowTheAxisDecimals) {
  struct Case {
    std::vector<Pt> pts;
    const char* lob;
    const char* rob;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {{{"1000", "10", "0.04"}, {"1200", "0", ""}, {"1400", "10", ""}}, "1000", "1400", {"1,000", "1,250", "1,400"}},
      {{{"0", "10", "0.04"}, {"1", "0", ""}, {"3.9", "10", ""}}, "0", "3.9", {"0.0", "0.5", "4.0"}},
  };
  for (const auto& c : cases) {
    auto screen = Screen();
    UCXSecPlot plot;
    plot.RedirectForTests(screen.get(), nullptr);
    plot.PlotTheData2(*Valley(c.pts, c.lob, c.rob));
    for (const auto& l : c.labels) EXPECT_NE(FindText(*screen, l), nullptr) << l;
  }
}

TEST(UCXSecPlot, FlatSectionStillGetsAnAxisAndItsGround) {
  auto screen = Screen();
  UCXSecPlot plot;
  plot.RedirectForTests(screen.get(), nullptr);
  plot.PlotTheData2(*Valley({{"0", "100", "0.04"}, {"50", "100", ""}, {"100", "100", ""}}, "0", "100"));
  EXPECT_EQ(LinesColoured(*screen, 0xFF, 2).size(), 2u);
  EXPECT_GT(plot.Frame().sy, 0);
  for (const auto& c : screen->calls) {
    EXPECT_TRUE(std::isfinite(c.x1) && std::isfinite(c.y1) && std::isfinite(c.x2) && std::isfinite(c.y2));
  }
}

TEST(UCXSecPlot, PaperPageTitleBlockAndBlackSolidLines) {
  FixedSite site;
  auto screen = Screen();
  auto paper = Paper();
  UCXSecPlot plot;
  plot.RedirectForTests(screen.get(), paper.get());
  plot.PlotTheData2(*Example());
  const size_t screenCalls = screen->calls.size();
  plot.setToPrinter(true);
  plot.PlotTheData2(*Example());
  EXPECT_EQ(screen->calls.size(), screenCalls);  // the picture is left as it was
  EXPECT_EQ(paper->Orientation(), Surface::kLandscape);
  EXPECT_EQ(paper->EndDocs(), 1);
  EXPECT_EQ(paper->CallsOf("Abandon").size(), 0u);

  const Call* elev = FindText(*paper, "Elevation (ft)");
  const Call* title = FindText(*paper, "VALLEY CROSS-SECTION");
  const Call* line = FindText(*paper, "6/15/2024, P-7, POLK, Beaver Creek");
  ASSERT_TRUE(elev && title && line);
  EXPECT_EQ(title->fontSize, 11);
  EXPECT_TRUE(title->fontBold);
  EXPECT_EQ(title->fontName, "Times New Roman");
  EXPECT_DOUBLE_EQ(title->x1, elev->x1);
  EXPECT_DOUBLE_EQ(elev->x1, 1440 - 700);
  // hE = yT + 300 + 50 + 1.5 TH(10 pt); the title 1.5 of its own lines above it.
  const double hE = (10800 - 2000) + 300 + 50 + 360;
  EXPECT_DOUBLE_EQ(title->y1, 10800 - (hE + 1.5 * 264));
  EXPECT_DOUBLE_EQ(line->x1, title->x1 + 110 * 20 + 400);
  EXPECT_DOUBLE_EQ(line->y1, 10800 - (hE + 360));
  EXPECT_FALSE(line->fontBold);
  EXPECT_EQ(line->fontSize, 10);

  for (const auto& c : paper->calls) {
    if (c.op == "Line") {
      EXPECT_EQ(c.color, 0);
      EXPECT_EQ(c.drawStyle, Surface::kSolid);
    }
    if (c.op == "Text") {
      EXPECT_EQ(c.color, 0) << c.text;
    }
  }
  EXPECT_EQ(LinesColoured(*paper, 0, 3).size(), 4u);  // the ground, 3 wide

  // ToPrinter stays set: the next drawing goes to paper again.
  plot.PlotTheData2(*Example());
  EXPECT_EQ(paper->EndDocs(), 2);
  EXPECT_EQ(screen->calls.size(), screenCalls);
}
