/*
 * Checks the bridge-river skew sketch both as the screen plot and as the printed SkewSketch.
 * Sketch draws one angle text on a 6000 by 4000 recording screen centred at (3000, 2000),
 * capturing messages only while it draws. The tests cover the angle checks, the zero-skew
 * geometry, the mirror symmetry of opposite skews, and a printed copy that stays inside its box
 * and leaves the page open.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlotFixtures.h"
#include "plots/input/SkewSketch.h"
#include "plots/input/UCBridgeRiverAnglePlot.h"
#include "runtime/Notifier.h"

using namespace plotfix;

namespace {
std::unique_ptr<RecordingSurface> Sketch(const std::string& angle, rt::RecordingNotifier& notes) {
  // The scope ends on return, so messages go to notes only during the draw.
  rt::ScopedNotifier scope(notes);
  auto screen = Screen(6000, 4000);
  UCBridgeRiverAnglePlot plot;
  plot.RedirectForTests(screen.get(), nullptr);
  plot.PlotTheData2(angle);
  return screen;
}
}  // namespace

TEST(UCBridgeRiverAnglePlot, AngleChecks) {
  struct Case {
    const char* text;
    const char* message;
  };
  // 90 and -90 are rejected and 89.9 accepted, so the range is open at both ends; a text of blanks
  // counts as missing.
  const Case cases[] = {
      {"  ", "Please enter a value for the Bridge Skew Angle."},
      {"abc", "Value for the Bridge Skew angle cannot be evaluated as a number. Please re-enter."},
      {"90", "The Bridge Skew Angle must be between -90 and 90 degrees."},
      {"-90", "The Bridge Skew Angle must be between -90 and 90 degrees."},
      {"89.9", nullptr},
  };
  for (const auto& c : cases) {
    rt::RecordingNotifier notes;
    auto screen = Sketch(c.text, notes);
    if (c.message) {
      // Exactly one message for each bad angle, with an empty title.
      ASSERT_EQ(notes.messages.size(), 1u) << c.text;
      EXPECT_EQ(notes.messages[0].text, c.message);
      EXPECT_EQ(notes.messages[0].title, "");
      // The picture was cleared and stays empty.
      ASSERT_EQ(screen->calls.size(), 1u);
      EXPECT_EQ(screen->calls[0].op, "Cls");
    } else {
      EXPECT_TRUE(notes.messages.empty());
      EXPECT_FALSE(screen->CallsOf("Line").empty());
    }
  }
}

TEST(UCBridgeRiverAnglePlot, ZeroSkewHasNoArcAndAStraightNormal) {
  rt::RecordingNotifier notes;
  auto s = Sketch("0", notes);
  EXPECT_TRUE(s->CallsOf("Arc").empty());
  // The centre line is horizontal, Wb / 2 - 100 either side of the centre.
  auto centre = LinesAt(*s, 3000 + 2900, 2000, 3000 - 2900, 2000);
  ASSERT_EQ(centre.size(), 1u);
  EXPECT_EQ(centre[0].drawStyle, Surface::kDashDot);
  // "RIVER" in blue one line below the top; the normal runs up to the arrow's top end.
  const Call* river = FindText(*s, "RIVER");
  ASSERT_NE(river, nullptr);
  EXPECT_EQ(river->color, 0xFF0000);
  // One line height of 240 below the top.
  EXPECT_DOUBLE_EQ(river->y1, 240);
  // The arrow's top end: the text's top at 240, one line of 240 below it, then 100 more, 580 in
  // all.
  const double ya = 240 + 240 + 100;
  EXPECT_EQ(LinesAt(*s, 3000, 2000, 3000, ya).size(), 1u);
  EXPECT_EQ(LinesColoured(*s, 0xFF0000, 2).size(), 3u);  // the arrow
}

TEST(UCBridgeRiverAnglePlot, OppositeSkewsAreMirrorImages) {
  rt::RecordingNotifier notes;
  auto plus = Sketch("30", notes);
  // The blanks around the angle are trimmed, as the text check below shows.
  auto minus = Sketch(" -30 ", notes);
  auto lines = [](const RecordingSurface& s) { return s.CallsOf("Line"); };
  auto a = lines(*plus), b = lines(*minus);
  ASSERT_EQ(a.size(), b.size());
  // Every line of one has its mirror about x = 3000 in the other.
  for (const auto& l : a) {
    bool found = false;
    for (const auto& m : b) {
      auto near = [](double p, double q) { return std::abs(p - q) < 1e-6; };
      // A mirrored line may be recorded from either end, so both orders are accepted.
      if ((near(m.x1, 6000 - l.x1) && near(m.y1, l.y1) && near(m.x2, 6000 - l.x2) && near(m.y2, l.y2)) ||
          (near(m.x2, 6000 - l.x1) && near(m.y2, l.y1) && near(m.x1, 6000 - l.x2) && near(m.y1, l.y2)))
        found = true;
    }
    EXPECT_TRUE(found) << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
  }
  auto arcPlus = plus->CallsOf("Arc"), arcMinus = minus->CallsOf("Arc");
  ASSERT_EQ(arcPlus.size(), 1u);
  ASSERT_EQ(arcMinus.size(), 1u);
  EXPECT_EQ(arcPlus[0].color, 0xFF);
  const double halfPi = 1.570796326794895;
  // The arc spans 30 degrees beside pi/2: below it for +30, above it for -30.
  EXPECT_NEAR(arcPlus[0].start, halfPi - 30 * 3.14159265358979 / 180, 1e-12);
  EXPECT_NEAR(arcPlus[0].end, halfPi, 1e-12);
  EXPECT_NEAR(arcMinus[0].start, halfPi, 1e-12);
  EXPECT_NEAR(arcMinus[0].end, halfPi + 30 * 3.14159265358979 / 180, 1e-12);
  // The angle as typed, trimmed, centred on the arc's middle.
  const Call* t1 = FindText(*plus, "30");
  const Call* t2 = FindText(*minus, "-30");
  ASSERT_TRUE(t1 && t2);
  // x1 is the text's left end: "30" has two characters of 100 twips, so its middle is x1 + 100,
  // and "-30" has three, so x1 + 150; the two middles mirror about 3000.
  EXPECT_NEAR(t1->x1 + 100, 6000 - (t2->x1 + 150), 1e-9);
  EXPECT_DOUBLE_EQ(t1->y1, t2->y1);
}

TEST(SkewSketch, PrintedCopyStaysInItsBoxAndNeverEndsThePage) {
  rt::RecordingNotifier notes;
  rt::ScopedNotifier scope(notes);
  auto paper = Paper();
  // The box runs from 1440 to 9800 across and from 9000 to 12760 down the portrait page.
  const SkewSketch::Box box{1440, 10800 - 1000, 9000, 14760 - 2000};
  SkewSketch::PrintSkewSketch(*paper, box, " 30.0 ");
  EXPECT_TRUE(notes.messages.empty());
  // No EndDoc and no NewPage, so the page remains with its report.
  EXPECT_EQ(paper->EndDocs(), 0);
  EXPECT_TRUE(paper->CallsOf("NewPage").empty());
  // "RIVER" twice, black; the arc red and solid; the arrow 4 wide.
  auto rivers = paper->CallsOf("Text");
  EXPECT_EQ(std::count_if(rivers.begin(), rivers.end(), [](const Call& c) { return c.text == "RIVER"; }), 2);
  EXPECT_NE(FindText(*paper, "30.0"), nullptr);
  auto arc = paper->CallsOf("Arc");
  ASSERT_EQ(arc.size(), 1u);
  EXPECT_EQ(arc[0].drawStyle, Surface::kSolid);
  EXPECT_EQ(LinesColoured(*paper, 0, 4).size(), 3u);
  // The arrow and the centre line stay inside the box.
  for (const auto& l : paper->CallsOf("Line")) {
    // Lines thinner than 3 are skipped; the 4-wide arrow strokes are among those checked.
    if (l.drawWidth < 3) continue;
    EXPECT_GE(std::min(l.x1, l.x2), box.left - 1e-6);
    EXPECT_LE(std::max(l.x1, l.x2), box.right + 1e-6);
    EXPECT_GE(std::min(l.y1, l.y2), box.top - 1e-6);
    EXPECT_LE(std::max(l.y1, l.y2), box.bottom + 1e-6);
  }
  // An invalid angle: the message, nothing drawn.
  RecordingSurface other(10800, 14760, true);
  // The empty angle adds the first message to notes, which were empty until now, and draws no
  // line.
  SkewSketch::PrintSkewSketch(other, box, "");
  ASSERT_EQ(notes.messages.size(), 1u);
  EXPECT_TRUE(other.CallsOf("Line").empty());
}
