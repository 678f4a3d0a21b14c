// The crowding walk lists a control over another or across the border of the
// frame it lies in, a text too near the control beside it, a button its text
// fills and a box out of line with its column, and nothing laid out by
// design; the fit mends a designed layout that the style's frames or the
// face's wider texts crowd.
#include "platform/FitTexts.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/TabControl.h"

namespace {

QLabel* Label(QWidget* parent, const QString& text, int x, int y) {
  auto* l = new QLabel(text, parent);
  l->move(x, y);
  l->adjustSize();
  return l;
}

QLineEdit* Box(QWidget* parent, const QString& name, const QRect& r) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(r);
  return e;
}

// The right edge of a label's text.
int TextEnd(const QLabel* l) { return l->x() + l->fontMetrics().horizontalAdvance(l->text()); }

// The style's margin inside a push button, shared by the two sides of its text.
int ButtonMargin(const QPushButton* b) { return b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b); }

// All the walk lists: crowded controls, then cut captions.
std::vector<std::string> Listed(const QWidget* w) {
  std::vector<std::string> out = FitTexts::Crowded(w);
  for (const std::string& c : FitTexts::ClippedTexts(w)) out.push_back(c);
  return out;
}

struct Layout {
  const char* name;
  std::function<void(QWidget&)> build;
  std::vector<std::string> listed;  // each line as it begins (a cut caption's sizes follow)
};

class Crowded : public ::testing::TestWithParam<Layout> {};

TEST_P(Crowded, ListsWhatIsCrowdedAndNothingLaidOutByDesign) {
  QWidget window;
  window.setObjectName("W");
  window.resize(400, 300);
  GetParam().build(window);
  const std::vector<std::string> listed = Listed(&window);
  ASSERT_EQ(listed.size(), GetParam().listed.size()) << ::testing::PrintToString(listed);
  for (size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(listed[i].rfind(GetParam().listed[i], 0), 0u) << listed[i];
}

const Layout kLayouts[] = {
    {"TextRunningIntoTheBoxBesideIt",
     [](QWidget& w) {
       QLabel* l = Label(&w, "Enter the Design Q's or", 10, 10);
       Box(&w, "txtQ", QRect(TextEnd(l), 8, 60, 19));
     },
     {"W/QLabel \"Enter the Design Q's or\": overlaps txtQ"}},
    {"TextAFewPixelsShortOfTheBoxBesideIt",
     [](QWidget& w) {
       QLabel* l = Label(&w, "Pier Length (Lp)", 10, 10);
       Box(&w, "txtLength", QRect(TextEnd(l) + 3, 8, 60, 19));
     },
     {"W/QLabel \"Pier Length (Lp)\": overlaps txtLength"}},
    {"TextJustAfterTheBoxBeforeIt",
     [](QWidget& w) {
       QLineEdit* e = Box(&w, "txtSlope", QRect(10, 8, 60, 19));
       Label(&w, "feet per foot", e->geometry().right() + 2, 10);
     },
     {"W/txtSlope: overlaps QLabel \"feet per foot\""}},
    {"TextClearOfTheBoxBesideIt",
     [](QWidget& w) {
       QLabel* l = Label(&w, "Enter the Design Q's or", 10, 10);
       Box(&w, "txtQ", QRect(TextEnd(l) + 5, 8, 60, 19));
     },
     {}},
    {"TextOnTheLineAboveABox",
     [](QWidget& w) {
       QLabel* l = Label(&w, "Station", 10, 10);
       Box(&w, "txtStation", QRect(10, l->geometry().bottom() + 1, 60, 19));
     },
     {}},
    {"ButtonWhoseTextReachesItsEdges",
     [](QWidget& w) {
       auto* b = new QPushButton("Make Selection the Active Printer", &w);
       b->setObjectName("cmdMakeCurrentPrinter");
       b->setGeometry(10, 10, b->sizeHint().width() - ButtonMargin(b), 25);
     },
     {"W/cmdMakeCurrentPrinter: \"Make Selection the Active Printer\" needs"}},
    {"ButtonAsWideAsTheStyleMakesIt",
     [](QWidget& w) {
       auto* b = new QPushButton("Make Selection the Active Printer", &w);
       b->setGeometry(10, 10, b->sizeHint().width(), 25);
     },
     {}},
    {"BoxesOfAColumnAPixelOutOfLine",
     [](QWidget& w) {
       Box(&w, "txtWidth", QRect(88, 124, 105, 19));
       Box(&w, "txtLength", QRect(87, 150, 105, 19));
     },
     {"W/txtWidth: out of line with txtLength"}},
    {"BoxesInOneColumnIndentedOrSideBySide",
     [](QWidget& w) {
       Box(&w, "txtStation", QRect(88, 50, 105, 19));
       Box(&w, "txtElev", QRect(88, 70, 105, 19));
       Box(&w, "txtIndented", QRect(100, 94, 93, 19));
       Box(&w, "txtBeside", QRect(196, 71, 60, 19));
     },
     {}},
    {"BoxUnderAFramesTitle",
     [](QWidget& w) {
       auto* f = new QGroupBox("Low Structure", &w);
       f->setGeometry(10, 10, 220, 60);
       Box(f, "txtLow", QRect(130, 2, 77, 19));
     },
     {"W/txtLow: crosses the border of QGroupBox \"Low Structure\""}},
    {"BoxPastAFramesBottom",
     [](QWidget& w) {
       auto* f = new QGroupBox("Low Structure", &w);
       f->setGeometry(10, 10, 220, 60);
       Box(f, "txtLow", QRect(130, 45, 77, 19));
     },
     {"W/txtLow: crosses the border of QGroupBox \"Low Structure\""}},
    {"BoxPartlyOutsideTheWindow", [](QWidget& w) { Box(&w, "txtWide", QRect(350, 10, 77, 19)); },
     {"W/txtWide: crosses the border of W"}},
    {"BoxesOverlapping",
     [](QWidget& w) {
       Box(&w, "txtA", QRect(10, 10, 60, 20));
       Box(&w, "txtB", QRect(10, 25, 60, 20));
     },
     {"W/txtA: overlaps txtB"}},
    {"BoxesSharingABorderLine",
     [](QWidget& w) {
       Box(&w, "txtA", QRect(10, 10, 60, 20));
       Box(&w, "txtB", QRect(10, 29, 60, 20));
       Box(&w, "txtC", QRect(69, 10, 60, 20));
     },
     {}},
    {"HiddenBoxOrBlankLabelOverABox",
     [](QWidget& w) {
       Box(&w, "txtA", QRect(10, 10, 60, 20));
       Box(&w, "txtB", QRect(10, 15, 60, 20))->hide();
       auto* blank = new QLabel("    ", &w);
       blank->setGeometry(0, 0, 100, 40);
     },
     {}},
    {"FramedLabelOverABox",
     [](QWidget& w) {
       Box(&w, "txtA", QRect(10, 10, 60, 20));
       auto* framed = new QLabel(&w);
       framed->setObjectName("lblCopy");
       framed->setFrameStyle(QFrame::Box | QFrame::Plain);
       framed->setGeometry(40, 15, 60, 20);
     },
     {"W/txtA: overlaps lblCopy"}},
    {"BoxUnderTheTabRowOfAnUnchosenPage",
     [](QWidget& w) {
       auto* tabs = new TabControl(&w);
       tabs->setGeometry(0, 0, 400, 300);
       tabs->AddTab("Left");
       QWidget* right = tabs->AddTab("Right");
       tabs->setTab(0);
       tabs->LayOut();
       Box(right, "txtSkew", QRect(20, 2, 60, 19));
     },
     {"W/txtSkew: crosses the border of QWidget at 0,0"}},
};

INSTANTIATE_TEST_SUITE_P(Layouts, Crowded, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// A layout drawn for frames whose title sits on their top line, in a face
// narrower than this one: every fault the walk finds, mended by the fit.
TEST(Fit, MendsACrowdedDesignKeepingItsRowsAndColumnsTogether) {
  QWidget window;
  window.setObjectName("W");
  window.resize(400, 300);
  auto* frame = new QGroupBox("Low Structure", &window);
  QLabel* caption = Label(frame, "Low Structure Elevation", 12, 16);
  QLineEdit* low = Box(frame, "txtLow", QRect(TextEnd(caption) + 6, 12, 77, 19));
  frame->setGeometry(10, 10, low->geometry().right() + 12, 41);
  auto* plot = new QPushButton("Plot the Cross-Section", &window);
  plot->setGeometry(10, 56, 160, 21);
  QLabel* left = Label(&window, "At Left Abutment:", 27, 100);
  QLineEdit* station = Box(&window, "txtStation", QRect(TextEnd(left), 96, 77, 19));
  auto* note = new QLabel("If the datum used for elevation at the bridge and valley are different, the following is "
                          "required.",
                          &window);
  note->setWordWrap(true);
  note->setGeometry(10, 140, 200, note->heightForWidth(200));
  // Designed for a face in which the note takes two lines, not three.
  QLineEdit* datum = Box(&window, "txtDatum", QRect(100, 142 + 2 * note->fontMetrics().lineSpacing(), 77, 19));
  ASSERT_EQ(FitTexts::Crowded(&window).size(), 4u) << ::testing::PrintToString(FitTexts::Crowded(&window));

  const QPoint captionToBox = low->pos() - caption->pos();
  const int gapUnderFrame = plot->y() - frame->geometry().bottom();
  const int noteY = note->y(), datumY = datum->y(), stationX = station->x();
  FitTexts::Fit(&window);

  EXPECT_EQ(FitTexts::Crowded(&window), std::vector<std::string>{});
  // The frame's contents moved as one, and what lies below the frame with them.
  EXPECT_EQ(low->pos() - caption->pos(), captionToBox);
  EXPECT_EQ(plot->y() - frame->geometry().bottom(), gapUnderFrame);
  // The caption moved left off its box; the box stayed.
  EXPECT_LT(left->x(), 27);
  EXPECT_EQ(station->x(), stationX);
  EXPECT_GE(station->x() - TextEnd(left), 2);
  // The note's last line pushed the box below it further down than the note.
  EXPECT_GT(datum->y() - datumY, note->y() - noteY);
}

// A box of a column that slipped a pixel, texts too near their boxes and a
// button that its text fills: the box moves into the column, the texts apart
// and the button widens, the button beside it moving along.
TEST(Fit, LinesUpAColumnAndGivesTextsTheirRoom) {
  QWidget window;
  window.setObjectName("W");
  window.resize(400, 300);
  QLabel* widthCaption = Label(&window, "Pier Width (Wp)", 20, 14);
  QLineEdit* width = Box(&window, "txtWidth", QRect(TextEnd(widthCaption) + 1, 10, 105, 19));
  QLineEdit* length = Box(&window, "txtLength", QRect(width->x() - 1, 36, 105, 19));
  QLabel* unit = Label(&window, "ft", length->geometry().right() + 2, 40);
  auto* make = new QPushButton("Make Selection the Active Printer", &window);
  make->setGeometry(20, 80, make->sizeHint().width() - ButtonMargin(make), 25);
  auto* close = new QPushButton("Close", &window);
  close->setGeometry(make->geometry().right() + 8, 80, 80, 25);
  ASSERT_EQ(Listed(&window).size(), 4u) << ::testing::PrintToString(Listed(&window));

  FitTexts::Fit(&window);

  EXPECT_EQ(Listed(&window), std::vector<std::string>{});
  EXPECT_EQ(length->x(), width->x());
  EXPECT_GT(unit->x(), length->geometry().right());
  EXPECT_GE(make->width(), make->sizeHint().width());
  EXPECT_EQ(close->x() - make->geometry().right(), 8);
}

TEST(Fit, LeavesALayoutWithRoomForEverythingAsItIs) {
  QWidget window;
  window.resize(400, 300);
  auto* frame = new QGroupBox("Overbanks", &window);
  frame->setGeometry(10, 10, 300, 100);
  QLabel* caption = Label(frame, "Left Overbank Station", 12, 40);
  QLineEdit* box = Box(frame, "txtLeft", QRect(TextEnd(caption) + 6, 36, 77, 19));
  auto* button = new QPushButton("Plot", &window);
  button->setGeometry(10, 120, 80, 25);
  std::vector<QRect> before;
  for (QWidget* w : {static_cast<QWidget*>(frame), static_cast<QWidget*>(caption), static_cast<QWidget*>(box),
                     static_cast<QWidget*>(button)})
    before.push_back(w->geometry());
  FitTexts::Fit(&window);
  EXPECT_EQ(frame->geometry(), before[0]);
  EXPECT_EQ(caption->geometry(), before[1]);
  EXPECT_EQ(box->geometry(), before[2]);
  EXPECT_EQ(button->geometry(), before[3]);
}

}  // namespace
