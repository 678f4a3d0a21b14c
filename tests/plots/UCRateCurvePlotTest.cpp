/*
 * Tests for UCRateCurvePlot, which draws a cRatingCurve as stage against discharge. Stages go on
 * the left, depths on the right and staggered discharge labels below. The Curve helper builds a
 * valley with its bottom at 100 between stations 0 and 200, then sets the start, end and step as
 * text. It requires CheckData to report no problem and, unless told not to, computes the curve.
 * PlotXRatingCurve draws on the screen surface and PrintXRatingCurve on the paper one; both leave
 * their layout in Frame.
 */
#include <gtest/gtest.h>

#include "PlotFixtures.h"
#include "model/cRatingCurve.h"
#include "plots/input/UCRateCurvePlot.h"
#include "runtime/Notifier.h"

using namespace plotfix;

namespace {
struct Curve {
  std::shared_ptr<cXSectionData> valley =
      Valley({{"0", "110", "0.04"}, {"100", "100", ""}, {"200", "110", ""}}, "0", "200");
  cRatingCurve curve;
  Curve(const std::string& start, const std::string& end, const std::string& step = "1", bool compute = true) {
    curve.setXSection(valley.get());
    curve.setStartElev(start);
    curve.setEndElev(end);
    curve.setStepSize(step);
    std::string msg;
    // CheckData returns false when the data are usable and otherwise fills msg, which is shown on
    // failure.
    EXPECT_FALSE(curve.CheckData(msg)) << msg;
    if (compute) curve.ComputeRatingCurve();
  }
};
}  // namespace

TEST(UCRateCurvePlot, StaggeredDischargeLabelsAndTheirGridLines) {
  Curve c("100", "105");
  auto screen = Screen(12000, 8000);
  UCRateCurvePlot plot;
  plot.RedirectForTests(screen.get(), nullptr);
  plot.PlotXRatingCurve(c.curve);
  const auto& f = plot.Frame();
  EXPECT_EQ(f.xL, 850);
  EXPECT_EQ(f.yB, 850);
  // The Q labels: even ones half a line below the frame, odd ones 1.2 lines lower.
  ASSERT_GT(c.curve.NumPlotPoints(), 1);
  int checked = 0;
  for (const auto& grid : screen->CallsOf("Line")) {
    // Only dotted vertical lines are discharge grid lines. With yB at 850 and a 240 line, even
    // ones end 755 above the screen bottom and odd ones 492 (850 − 408 + 50).
    if (grid.drawStyle != Surface::kDot || grid.x1 != grid.x2) continue;
    const double lower = 8000 - grid.y1;
    const bool even = std::abs(lower - (850 - 120 + 25)) < 1e-9;
    const bool odd = std::abs(lower - (850 - 1.7 * 240 + 50)) < 1e-9;
    EXPECT_TRUE(even || odd) << lower;
    ++checked;
  }
  EXPECT_GE(checked, 4);
  const Call* zero = FindText(*screen, "0");
  ASSERT_NE(zero, nullptr);
  // The "0" label sits at 730, half a 240 line below the 850 frame bottom, with y counted down
  // from the top of the 8000 screen.
  EXPECT_DOUBLE_EQ(zero->y1, 8000 - (850 - 120));
  // Red curve, one segment between consecutive points.
  EXPECT_EQ(LinesColoured(*screen, 0xFF, 2).size(), static_cast<size_t>(c.curve.NumPlotPoints() - 1));
  // Stages on the left from the channel bottom, depths on the right; blue titles.
  EXPECT_NE(FindText(*screen, "100.00"), nullptr);
  EXPECT_NE(FindText(*screen, "105.00"), nullptr);
  for (const char* t : {"Stage (ft)", "Depth (ft)", "Q (ft^3/s)"}) {
    const Call* title = FindText(*screen, t);
    ASSERT_NE(title, nullptr) << t;
    EXPECT_EQ(title->color, 0xFF0000);
  }
}

TEST(UCRateCurvePlot, ZeroDepthLineOnScreenOnly) {
  struct Case {
    const char* start;
    double dMin;
  };
  // The zero-depth line is at the channel bottom of 100. A start of 100 puts it on the frame's
  // bottom edge, so two lines share that spot on screen; a start of 99 gives a depth range from
  // −1.
  for (Case k : {Case{"100", 0}, Case{"99", -1}}) {
    Curve c(k.start, "105");
    auto screen = Screen(12000, 8000);
    auto paper = Paper();
    UCRateCurvePlot plot;
    plot.RedirectForTests(screen.get(), paper.get());
    plot.PlotXRatingCurve(c.curve);
    const auto& f = plot.Frame();
    // For a start of 99 the scale is 6550 / 6, about 1091.7 per foot, so the zero line lies at
    // about 8000 − (1091.7 + 850) = 6058.3.
    const double sy = (7400.0 - 850) / (5 - k.dMin);
    const double y0 = 8000 - ((0 - k.dMin) * sy + 850);
    // On the bottom edge when the curve starts at the channel bottom (drawn with the frame too).
    EXPECT_EQ(LinesAt(*screen, f.xL, y0, f.xR, y0).size(), k.dMin == 0 ? 2u : 1u) << k.start;
    plot.PrintXRatingCurve(c.curve);
    const double paperSy = (10800.0 - 2000 - 1200) / (5 - k.dMin);
    const double py0 = 10800 - ((0 - k.dMin) * paperSy + 1200);
    // On paper the zero line is not added, so at that height only the frame's own edge is found,
    // and only when the start is 100.
    EXPECT_EQ(LinesAt(*paper, plot.Frame().xL, py0, plot.Frame().xR, py0).size(), k.dMin == 0 ? 1u : 0u);
  }
}

TEST(UCRateCurvePlot, PaperPageLayout) {
  FixedSite site;
  // The step text keeps its surrounding spaces and is printed exactly as given.
  Curve c("100", "105", " 1 ");
  auto paper = Paper();
  UCRateCurvePlot plot;
  plot.RedirectForTests(nullptr, paper.get());
  plot.PrintXRatingCurve(c.curve);
  EXPECT_EQ(paper->EndDocs(), 1);
  const auto& f = plot.Frame();
  // The left margin fits the last stage, "105.00".
  EXPECT_EQ(f.xL, 600 + 700);
  const double yT = 10800 - 2000;
  const double hS = yT + 3 * 240 + 75;
  const Call* line = FindText(*paper, "6/15/2024, P-7, POLK, Beaver Creek");
  const Call* title = FindText(*paper, "VALLEY RATING CURVE");
  const Call* step = FindText(*paper, "Step Size:  1 ");
  ASSERT_TRUE(line && title && step);
  EXPECT_DOUBLE_EQ(line->x1, 1300);
  EXPECT_DOUBLE_EQ(line->y1, 10800 - hS);
  EXPECT_DOUBLE_EQ(title->x1, 1300);
  EXPECT_DOUBLE_EQ(title->y1, 10800 - (hS + 264 + 50));
  EXPECT_TRUE(title->fontBold);
  EXPECT_EQ(title->fontSize, 11);
  // The step text starts a tenth of the way across the frame, from its left edge of 1300 towards
  // its right edge of 14010.
  EXPECT_DOUBLE_EQ(step->x1, 1300 + (14010 - 1300) / 10.0);
  EXPECT_DOUBLE_EQ(step->y1, 10800 - (yT + 1.2 * 240));
  const Call* q = FindText(*paper, "Q (ft^3/s)");
  EXPECT_DOUBLE_EQ(q->y1, 10800 - (1200 - 0.5 * 240 - 2.4 * 240));
  // The curve on paper is one black, width-4 segment per pair of consecutive points, and no paper
  // line is dotted.
  EXPECT_EQ(LinesColoured(*paper, 0, 4).size(), static_cast<size_t>(c.curve.NumPlotPoints() - 1));
  for (const auto& l : paper->CallsOf("Line")) EXPECT_EQ(l.drawStyle, Surface::kSolid);
}

TEST(UCRateCurvePlot, StopsAfterTheFrameAndAbandonsThePage) {
  struct Case {
    const char* end;
    bool compute;
    size_t messages;
  };
  // No points at all: the message. One point: a silent stop.
  for (Case k : {Case{"105", false, 1}, Case{"100.05", true, 0}}) {
    Curve c("100", k.end, "1", k.compute);
    rt::RecordingNotifier notes;
    rt::ScopedNotifier scope(notes);
    auto screen = Screen();
    auto paper = Paper();
    UCRateCurvePlot plot;
    plot.RedirectForTests(screen.get(), paper.get());
    plot.PlotXRatingCurve(c.curve);
    EXPECT_EQ(screen->CallsOf("Line").size(), 4u);
    EXPECT_TRUE(screen->CallsOf("Text").empty());
    plot.PrintXRatingCurve(c.curve);
    EXPECT_EQ(paper->CallsOf("Line").size(), 4u);
    EXPECT_EQ(paper->EndDocs(), 0);
    EXPECT_EQ(paper->CallsOf("Abandon").size(), 1u);
    ASSERT_EQ(notes.messages.size(), 2 * k.messages);
    if (k.messages) {
      EXPECT_EQ(notes.messages[0].text, "No data points to plot.");
      EXPECT_EQ(notes.messages[0].title, "");
    }
  }
}
