/*
 * Tests for UCScourPlot, which draws a crossing's computed scour over the bridge section. It shows
 * CSU and Laursen pier scour ticks, the contraction scour line, abutment scour ticks and the pier
 * box. The ScourPlotTest fixture calls ScourCrossing::Init in SetUp and runs the scour engine with
 * or without overtopping. Fill then hands the plot the result, the bridge section, the shared
 * modPiers set and both abutment elevations as text; every test fills the plot before calling
 * PlotTheData2. DisplayMessageForMissingAbutmentElevation judges the elevations given to the plot.
 * A recording notifier stays installed for each whole test so that messages can be counted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PlotFixtures.h"
#include "model/modPiers.h"
#include "plots/input/UCScourPlot.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"

using namespace plotfix;

namespace {
class ScourPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScourCrossing::Init();
  }

  // Run(true) gives the overtopping result, which the paper title reports as "WITH Overtopping".
  std::shared_ptr<cScour> Run(bool overtop = false) { return crossing.Run(overtop); }
  ScourCrossing crossing;
  // A reference into the crossing, so the plot receives the same section the engine ran on.
  std::shared_ptr<cBridgeXSection>& bridge = crossing.bridge;

  void Fill(UCScourPlot& plot, const std::shared_ptr<cScour>& s, const std::string& left, const std::string& right) {
    plot.setmcScour(s);
    plot.setxdata(bridge);
    plot.setcPiers(modPiers::GetPiers());
    plot.setLeftAbutPlotElev(left);
    plot.setRightAbutPlotElev(right);
  }

  // Depth and elevation are each rounded half to even at one decimal and joined by a comma, the
  // form printed beside each tick.
  static std::string Values(double depth, double elev) {
    return rt::FormatGeneral(rt::RoundHalfEven(depth, 1)) + ", " + rt::FormatGeneral(rt::RoundHalfEven(elev, 1));
  }

  rt::RecordingNotifier notes;
  rt::ScopedNotifier scope{notes};
};
}  // namespace

TEST_F(ScourPlotTest, AxesTakeInEveryScourElevation) {
  auto s = Run();
  auto screen = Screen();
  UCScourPlot plot;
  plot.RedirectForTests(screen.get(), nullptr);
  // The left elevation " 112 " is trimmed to "112" and accepted, while "abc" leaves the right
  // abutment invalid.
  Fill(plot, s, " 112 ", "abc");
  plot.PlotTheData2(true);
  const auto& f = plot.Frame();
  // Stations widened 10 ft each side: 70 .. 230 gives 60 .. 240.
  EXPECT_EQ(f.station.min, 60);
  EXPECT_EQ(f.station.max, 240);
  const double contraction = 100 - s->LiveBedYs(1);
  const double leftElev = 112 - std::max(s->ys_Froehlich_LA(1), s->HIRE_LA_ys(1));
  // The lowest expected mark is the smallest of these: the contraction elevation less 5, the
  // left-abutment elevation less 5, the two pier scour elevations, and the channel bottom of 100.
  // The axis minimum may lie below it, but by less than one interval.
  const double lowest = std::min({contraction - 5, leftElev - 5, s->Piers_CSU_ScourElev(1, 1),
                                  s->Piers_Laursen_ScourElev(1, 1), 100.0});
  EXPECT_LE(f.depth.min, lowest);
  EXPECT_GT(f.depth.min, lowest - (f.depth.max - f.depth.min) / f.depth.intervals - 1e-9);
  EXPECT_GE(f.depth.max, 112.1);
  // With refElev at 0, the axis limits compare directly with elevations such as 112.1.
  EXPECT_EQ(f.refElev, 0);
  EXPECT_DOUBLE_EQ(plot.MeanChannelStation(), 150);
  EXPECT_EQ(plot.LeftAbutPlotElev(), "112");
  EXPECT_TRUE(plot.LeftAbutElevValid());
  EXPECT_FALSE(plot.RightAbutElevValid());
}

TEST_F(ScourPlotTest, MarksAndTheirTexts) {
  auto s = Run();
  auto screen = Screen();
  UCScourPlot plot;
  plot.RedirectForTests(screen.get(), nullptr);
  Fill(plot, s, "112", "");
  plot.PlotTheData2(true);
  const auto& f = plot.Frame();

  EXPECT_NE(FindText(*screen, "Elevation(ft)        RP=100 Q=3000"), nullptr);  // 3000.5 to even
  EXPECT_NE(FindText(*screen, " Pier Scour Elevation = Mininum Channel Elevation - Pier Scour Depth"), nullptr);
  EXPECT_EQ(screen->CallsOf("Box").size(), 1u);

  // A tick: 1 ft long at the scour elevation, its name ending 50 twips to its left,
  // its depth and elevation starting 50 twips to its right.
  struct Mark {
    const char* name;
    double station, depth, elev;
  };
  const double contraction = 100 - s->LiveBedYs(1);
  const Mark marks[] = {
      {"CSU", 150, s->CSU_PierScour(1, 1), s->Piers_CSU_ScourElev(1, 1)},
      {"LAR", 150, s->LaursenPierScour(1, 1), s->Piers_Laursen_ScourElev(1, 1)},
      {"Froelich", 75, s->ys_Froehlich_LA(1), 112 - s->ys_Froehlich_LA(1)},
  };
  for (const auto& m : marks) {
    const double y = f.Y(f.H(m.elev));
    EXPECT_EQ(LinesAt(*screen, f.X(m.station - 0.5), y, f.X(m.station + 0.5), y).size(), 1u) << m.name;
    const Call* name = FindText(*screen, m.name);
    ASSERT_NE(name, nullptr) << m.name;
    EXPECT_EQ(name->fontSize, 8);
    // Names use 80 per character at size 8, so "CSU" starts 3 × 80 + 50 = 290 left of the tick's
    // start and 96 above it.
    EXPECT_NEAR(name->x1, f.X(m.station - 0.5) - 80.0 * std::string(m.name).size() - 50, 1e-6);
    EXPECT_NEAR(name->y1, y - 96, 1e-6);
    const Call* values = FindText(*screen, Values(m.depth, m.elev));
    ASSERT_NE(values, nullptr) << m.name;
    EXPECT_NEAR(values->x1, f.X(m.station + 0.5) + 50, 1e-6);
  }
  // The contraction line 10 ft either side of the channel's mean station.
  const double yc = f.Y(f.H(contraction));
  // With a mean channel station of 150, the contraction line runs from 140 to 160.
  EXPECT_EQ(LinesAt(*screen, f.X(140), yc, f.X(160), yc).size(), 1u);
  EXPECT_NE(FindText(*screen, "Contraction"), nullptr);
  EXPECT_NE(FindText(*screen, Values(s->LiveBedYs(1), contraction)), nullptr);
  // The left abutment 5 ft left of the first station; no right abutment.
  EXPECT_NE(FindText(*screen, "Left-Abutment"), nullptr);
  EXPECT_EQ(FindText(*screen, "Right-Abutment"), nullptr);
  EXPECT_EQ(screen->FillStyle(), Surface::kFillTransparent);
  // No thin solid line on screen may carry a colour; scour marks are drawn in black.
  for (const auto& l : screen->CallsOf("Line"))
    if (l.drawWidth == 1 && l.drawStyle == Surface::kSolid && l.color != 0) ADD_FAILURE() << "coloured mark line";
}

TEST_F(ScourPlotTest, MissingAbutmentElevationMessage) {
  const std::string tail =
      " because Elev. value(s) have not been entered for Abutment Scour Plotting in the Bridge Cross-Section form.";
  struct Case {
    const char* left;
    const char* right;
    std::string message;
  };
  // Blank, whitespace-only or non-numeric elevations count as missing. Both missing gives one
  // combined sentence, and both present gives no message.
  const Case cases[] = {
      {"", "", "Left Abutment  and Right Abutment  scour  are not plotted" + tail},
      {"abc", "110", "Left Abutment  scour  is not plotted" + tail},
      {"110", " ", "Right Abutment  scour  is not plotted" + tail},
      {"110", "111", ""},
  };
  auto s = Run();
  for (const auto& c : cases) {
    // The notifier lives as long as the fixture, so its messages are cleared before each case.
    notes.messages.clear();
    auto screen = Screen();
    UCScourPlot plot;
    plot.RedirectForTests(screen.get(), nullptr);
    Fill(plot, s, c.left, c.right);
    plot.PlotTheData2(true);
    plot.DisplayMessageForMissingAbutmentElevation();
    if (c.message.empty()) {
      EXPECT_TRUE(notes.messages.empty());
    } else {
      ASSERT_EQ(notes.messages.size(), 1u) << c.left << "|" << c.right;
      EXPECT_EQ(notes.messages[0].text, c.message);
      EXPECT_EQ(notes.messages[0].title, "");
    }
  }
}

TEST_F(ScourPlotTest, PaperHeaderAndNoMessage) {
  FixedSite site;
  auto s = Run(true);
  auto paper = Paper();
  UCScourPlot plot;
  plot.RedirectForTests(nullptr, paper.get());
  // Both elevations are empty here, yet the paper run must raise no message.
  Fill(plot, s, "", "");
  plot.setToPrinter(true);
  plot.PlotTheData2(true);
  plot.DisplayMessageForMissingAbutmentElevation();
  EXPECT_TRUE(notes.messages.empty());
  EXPECT_EQ(paper->EndDocs(), 1);
  const Call* title = FindText(*paper, "Bridge Scour - WITH Overtopping");
  const Call* left = FindText(*paper, "Elevation(ft)        RP=100 Q=3000");
  ASSERT_TRUE(title && left);
  EXPECT_EQ(title->fontSize, 10);
  EXPECT_TRUE(title->fontBold);
  // Both start half the width of "Elevation(ft)" left of the frame.
  EXPECT_DOUBLE_EQ(title->x1, 1440 - 650);
  EXPECT_DOUBLE_EQ(left->x1, 1440 - 650);
  const std::vector<std::string> texts = paper->Texts();
  // Returns the text recorded right after t, or an empty string when t is missing or is last; the
  // test uses it to check the order of header texts.
  auto after = [&](const std::string& t) {
    auto it = std::find(texts.begin(), texts.end(), t);
    return it == texts.end() || it + 1 == texts.end() ? std::string() : *(it + 1);
  };
  EXPECT_EQ(after("Elevation(ft)        RP=100 Q=3000"), "  Project: P-7");
  EXPECT_EQ(after("  Project: P-7"), "  By: JS");
  EXPECT_EQ(after("Bridge Scour - WITH Overtopping"), "Date: 6/15/2024");
  const Call* date = FindText(*paper, "Date: 6/15/2024");
  // The 31-character title at 100 per character, plus 300, puts the date just past it on the same
  // row.
  EXPECT_DOUBLE_EQ(date->x1, title->x1 + 100 * 31 + 300);
  EXPECT_DOUBLE_EQ(date->y1, title->y1);
  for (const auto& l : paper->CallsOf("Line")) EXPECT_EQ(l.color, 0);
}

// A pier added to the shared set after Fill still prints one box, because the plot keeps drawing
// the piers it was given before the edit.
TEST_F(ScourPlotTest, PiersEditedAfterTheComputationDoNotChangeThePrint) {
  auto s = Run();
  auto screen = Screen();
  auto paper = Paper();
  UCScourPlot plot;
  plot.RedirectForTests(screen.get(), paper.get());
  Fill(plot, s, "112", "112");
  plot.PlotTheData2(true);
  // The user adds a pier before printing: the engine knows nothing of it.
  modPiers::GetPiers().AddAPier(120, 111, 5, 2, 20);
  modPiers::GetPiers().SortAscending();
  plot.setToPrinter(true);
  EXPECT_NO_THROW(plot.PlotTheData2(true));
  EXPECT_EQ(paper->CallsOf("Box").size(), 1u);
  EXPECT_EQ(paper->EndDocs(), 1);
  // Even a pier set that no longer matches the engine never reads past its list.
  plot.setcPiers(modPiers::GetPiers());
  EXPECT_NO_THROW(plot.PlotTheData2(true));
  EXPECT_EQ(paper->EndDocs(), 2);
}
