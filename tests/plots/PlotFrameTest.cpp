// The frame's options that the water-surface plots use on top of the input plots' steps.
#include <gtest/gtest.h>

#include "PlotFixtures.h"
#include "model/modSiteID.h"
#include "plots/PlotFrame.h"
#include "plots/PlotSite.h"

using namespace plotfix;

namespace {
// Covers stations 0 to 400 and depths 0 to 12; Begin gets the surface's IsPaper to choose screen
// or paper margins, and ComputeScales comes only after both axes are set.
PlotFrame Framed(RecordingSurface& s) {
  PlotFrameValues v;
  v.screen = {650, 600, 850, 750};
  v.paper = {1000, 2000, 1440, 750};
  PlotFrame f(v);
  f.Begin(s, s.IsPaper());
  f.SetStationAxis(0, 400);
  f.SetDepthAxis(0, 12, 100);
  f.ComputeScales();
  return f;
}
}  // namespace

TEST(PlotFrame, EdgesRedrawnSolidOnRequest) {
  struct Case {
    bool right, top;
    size_t rightLines, topLines;
  };
  // The asked-for edge gets two lines, the dotted grid line and then the solid redraw, which
  // back() picks.
  for (Case c : {Case{true, false, 2, 1}, Case{false, true, 1, 2}}) {
    auto s = Screen(12000, 8000);
    PlotFrame f = Framed(*s);
    f.VerticalGrid(c.right);
    f.HorizontalGrid(c.top);
    // On the 8000-high screen the frame top is 8000 - 7400 = 600; the right edge at x 11250 rises
    // from 8000 - 555 = 7445, and the top line reaches 80 past both sides, from 770 to 11330.
    const double yTop = 8000 - 7400.0;
    auto right = LinesAt(*s, 11250, 8000 - (650 - 120 + 25), 11250, yTop);
    auto top = LinesAt(*s, 850 - 80, yTop, 11250 + 80, yTop);
    ASSERT_EQ(right.size(), c.rightLines);
    ASSERT_EQ(top.size(), c.topLines);
    EXPECT_EQ(right.back().drawStyle, c.right ? Surface::kSolid : Surface::kDot);
    EXPECT_EQ(top.back().drawStyle, c.top ? Surface::kSolid : Surface::kDot);
  }
}

TEST(PlotFrame, OffsetDecimalsAndTopLabel) {
  auto s = Screen(12000, 8000);
  PlotFrame f = Framed(*s);
  const double plain = f.H(104);
  f.elevOffset = 2;
  // An offset of 2 shifts the mapping by two feet: H(104) with the offset equals H(106) minus two
  // scale steps, and H(102) equals the plain H(104).
  EXPECT_DOUBLE_EQ(f.H(104), f.H(106) - 2 * f.sy);
  EXPECT_DOUBLE_EQ(f.H(102), plain);
  f.ElevationLabels();
  // Six characters at 100 twips each, plus a 100 gap, left of the frame edge at 850: 850 - 600 -
  // 100 = 150.
  EXPECT_DOUBLE_EQ(f.topLabelX, 850 - 600 - 100);  // "112.00"
  f.DepthLabels(2);
  EXPECT_NE(FindText(*s, "12.00"), nullptr);
  // A new drawing starts without an offset.
  f.Begin(*s, false);
  EXPECT_EQ(f.elevOffset, 0);
}

TEST(PlotSite, TextsComeFromTheSiteIdentificationAtPrintTime) {
  modSiteID::SiteIDValues v;
  v.date = {2025, 3, 9};
  v.county = "STORY ";
  v.texts[modSiteID::kDesignNumber] = "D-2";
  v.texts[modSiteID::kProjectNumber] = " P-9 ";
  v.texts[modSiteID::kDesigner] = "AB";
  v.texts[modSiteID::kOver] = "Squaw Creek";
  modSiteID::SetSource([&v] { return v; });
  // The project text loses its blanks while the county keeps its trailing one.
  EXPECT_EQ(PlotSite::Line(), "3/9/2025, P-9, STORY , Squaw Creek");
  // The source lambda captures v by reference, so this change shows in the next read.
  v.texts[modSiteID::kOver] = "Skunk River";  // read when printed, not before
  const auto six = PlotSite::HeaderTexts();
  EXPECT_EQ(six[0], "Date: 3/9/2025");
  EXPECT_EQ(six[5], "  Over: Skunk River");
  modSiteID::SetSource(nullptr);
}
