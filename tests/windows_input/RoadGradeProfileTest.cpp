// The road grade profiles window: reading, checking and plotting one side,
// printing it, the reset and the resize.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "InputWindowsFixture.h"
#include "compute/cRoadGradeProfile.h"
#include "platform/RecordingSurface.h"
#include "platform/TabControl.h"
#include "platform/Twips.h"
#include "windows/input/InputGridEdit.h"
#include "plots/PlotSite.h"
#include "plots/input/UCRoadGradeOF.h"
#include "windows/input/frmOverFlowProfile.h"

namespace {

using Side = frmOverFlowProfile::Side;
using Caller = frmOverFlowProfile::Caller;

struct RoadGradeWindow : ::testing::Test {
  TestServices services;
  ScopedServices scoped{services};
  QMdiArea area;
  frmOverFlowProfile* w = nullptr;
  // Both screens and the shared paper record the drawing calls made on them; each side's plot gets
  // its own screen, and the two sides print to the same paper.
  frmXSectionData* other = nullptr;  // a window in front of the road grade window
  RecordingSurface screenL{12000, 8000}, screenR{12000, 8000};
  RecordingSurface paper{11520, 15120, true};

  void SetUp() override {
    Messages::InstallAsNotifier();
    area.resize(1300, 900);
    area.show();
    w = new frmOverFlowProfile;
    w->AttachToMdi(&area);
    w->Initialize();
    // The window is reset before the other window is shown, so the other window starts in front
    // and each test begins from empty grids.
    w->ClearTheData();
    other = new frmXSectionData;
    other->AttachToMdi(&area);
    other->Display();
    // Each side's plot is pointed at its own recording screen and at the shared paper, so drawing
    // and printing can be inspected.
    w->UCRoadGradeOF1->RedirectForTests(&screenL, &paper);
    w->UCRoadGradeOF2->RedirectForTests(&screenR, &paper);
  }

  std::string LastMessage() const { return services.messages.empty() ? "" : services.messages.back().text; }
  // Rows and columns are written from index 1, because row 0 holds the headers and column 0 the
  // point numbers.
  static void Fill(FlexGrid& g, const std::vector<std::vector<std::string>>& rows) {
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        g.setTextMatrix(static_cast<long>(r) + 1, static_cast<long>(c) + 1, rows[r][c]);
  }
};

struct PlotCase {
  const char* name;
  std::vector<std::vector<std::string>> rows;  // from grid row 1; {"", ""} is a blank row
  const char* skew;
  const char* message;    // "" when the profile plots
  const char* skewAfter;  // the box's text afterwards
};

TEST_F(RoadGradeWindow, PlotTheProfileChecksTheTabItPlots) {
  // Point numbers follow grid rows: with row 2 blank, the bad value in row 3 is still "Point 3".
  // Decreasing stations name both rows, while equal ones pass. The skew limits exclude ±90, and
  // 89.9 with spaces passes and keeps its text. A blank skew becomes "0" only when the points
  // pass.
  const std::vector<PlotCase> cases = {
      {"empty tab", {}, "0", "There are no data points in the cross-section.", "0"},
      {"station, no elevation",
       {{"0", "100"}, {"10", "101"}, {"20", ""}},
       "0",
       "You are missing a value for the \"Elevation\" for Point 3",
       "0"},
      {"blank row between points keeps grid row numbers",
       {{"0", "100"}, {"", ""}, {"10", "abc"}},
       "0",
       "The value entered for \"Elevation\" for Point 3 can not be evaluated as a number. Please re-enter.",
       "0"},
      {"decreasing station names both rows",
       {{"0", "100"}, {"", ""}, {"20", "101"}, {"15", "101"}},
       "0",
       "\"Station\" values can not decrease (although they can be equal). Check the \"Station\" values for "
       "Point 3 and Point 4.",
       "0"},
      {"equal stations pass", {{"0", "100"}, {"10", "99"}, {"10", "101"}}, "0", "", "0"},
      {"skew 90", {{"0", "100"}, {"10", "101"}}, "90",
       "\"FLOW SKEW\" value must be greater than -90 degrees and less than 90 degrees.", "90"},
      {"skew -90", {{"0", "100"}, {"10", "101"}}, "-90",
       "\"FLOW SKEW\" value must be greater than -90 degrees and less than 90 degrees.", "-90"},
      {"skew 89.9", {{"0", "100"}, {"10", "101"}}, " 89.9 ", "", " 89.9 "},
      {"skew not a number", {{"0", "100"}, {"10", "101"}}, "1..2",
       "\"FLOW SKEW\" value can not be evaluated as a number. Please re-enter.", "1..2"},
      {"blank skew becomes 0", {{"0", "100"}, {"10", "101"}}, "  ", "", "0"},
      {"blank skew stays blank when the points fail", {{"0", ""}}, "",
       "You are missing a value for the \"Elevation\" for Point 1", ""},
  };
  // Each case starts from a reset, with cleared records and the other window in front, and the
  // right skew box holds a marker that must survive the plot.
  for (const PlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    w->ClearTheData();
    screenL.calls.clear();
    services.messages.clear();
    other->Display();
    w->txtFlowSkewR->setText("right");
    Fill(*w->grdRoadGradeProfile, c.rows);
    w->txtFlowSkew->setText(c.skew);
    w->cmdPlot_Click();
    // A failure shows the message, raises the road grade window and draws no lines; a success
    // draws lines and shows nothing.
    if (*c.message) {
      EXPECT_EQ(LastMessage(), c.message);
      EXPECT_EQ(services.messages.back().title, Messages::EffectiveTitle(""));
      EXPECT_EQ(area.activeSubWindow(), w->SubWindow()) << "the window comes to the front";
      EXPECT_TRUE(screenL.CallsOf("Line").empty()) << "the plot stays as it was";
    } else {
      EXPECT_TRUE(services.messages.empty()) << LastMessage();
      EXPECT_FALSE(screenL.CallsOf("Line").empty());
    }
    EXPECT_EQ(w->txtFlowSkew->text().toStdString(), c.skewAfter);
    EXPECT_EQ(w->txtFlowSkewR->text(), "right") << "the other tab's box is never touched";
  }
}

TEST_F(RoadGradeWindow, OvertoppingReadersTakeAnEmptySideUncheckedAndPrefixTheirMessages) {
  // Left empty, right bad: read both, then check.
  Fill(*w->grdRoadGradeProfileR, {{"0", "100"}, {"x", "101"}});
  w->txtFlowSkew->setText("");
  w->txtFlowSkewR->setText("");
  // The overtopping reader returns an object even for an empty left side: no data, no message, and
  // the skew box is left blank because an empty side is never checked.
  auto left = w->ReadRoadGradeProfile(Side::Left, other, Caller::Overtopping);
  ASSERT_TRUE(left);
  EXPECT_FALSE(left->ThereIsData());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(w->txtFlowSkew->text(), "") << "an empty side is never checked";

  // The bad right side fails with its message prefixed "Road Grade Profile - ROB: ", and the road
  // grade window is neither shown nor raised.
  EXPECT_FALSE(w->ReadRoadGradeProfile(Side::Right, other, Caller::Overtopping));
  EXPECT_EQ(LastMessage(),
            "Road Grade Profile - ROB: The value entered for \"Station\" for Point 2 can not be evaluated as a "
            "number. Please re-enter.");
  EXPECT_EQ(area.activeSubWindow(), other->SubWindow()) << "no window raised";
  EXPECT_FALSE(w->IsShown());

  // The halves: both read first, then checked; the skew "0" goes to the side read.
  Fill(*w->grdRoadGradeProfileR, {{"0", "100"}, {"5", "101"}});
  // Reading and checking are done here as separate calls, so both sides are read before either is
  // checked.
  auto l = w->GetRoadGradeProfile(Side::Left);
  auto r = w->GetRoadGradeProfile(Side::Right);
  EXPECT_FALSE(l->ThereIsData());
  ASSERT_TRUE(w->CheckRoadGradeProfile(*r, Side::Right, other, Caller::Overtopping));
  // Only the checked side's blank skew becomes "0"; the left box stays blank.
  EXPECT_EQ(w->txtFlowSkewR->text(), "0");
  EXPECT_EQ(w->txtFlowSkew->text(), "");
  // Two typed points become three once the check prepares the profile.
  EXPECT_EQ(r->NumDataPoints(), 3) << "prepared: the right wall added";
}

TEST_F(RoadGradeWindow, PrintTheProfileRedrawsTheScreenThenPrintsOneLandscapePage) {
  Fill(*w->grdRoadGradeProfileR, {{"0", "100"}, {"50", "98.5"}, {"120", "101"}});
  w->SSTab1->setTab(1);
  // Printing from tab 1 first redraws that side's screen plot, then closes exactly one landscape
  // document on the paper with the ROB title.
  w->cmdPrintTheProfileR_Click();
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_FALSE(screenR.CallsOf("Line").empty()) << "drawn on the screen first";
  EXPECT_EQ(paper.EndDocs(), 1);
  EXPECT_EQ(paper.Orientation(), Surface::kLandscape);
  const auto texts = paper.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "ROB-ROAD GRADE OVERFLOW PROFILE"), texts.end());
  // The printer flag stays set after printing until the next screen plot clears it, and LOB is
  // false for the right-side control.
  EXPECT_TRUE(w->UCRoadGradeOF2->ToPrinter());
  EXPECT_FALSE(w->UCRoadGradeOF2->LOB());

  screenR.calls.clear();
  w->cmdPlotR_Click();
  EXPECT_FALSE(w->UCRoadGradeOF2->ToPrinter());
  EXPECT_FALSE(screenR.CallsOf("Line").empty());
  // The paper count stays at 1, so a later screen plot does not print again.
  EXPECT_EQ(paper.EndDocs(), 1) << "plotting again never prints";

  // One point: a profile of no width still plots.
  w->ClearTheData();
  // A single point gives a profile of zero width, which still plots with no message.
  Fill(*w->grdRoadGradeProfile, {{"10", "100"}});
  w->cmdPlot_Click();
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
}

TEST_F(RoadGradeWindow, TheLeftProfilePrintsToAPdfFile) {
  // The left plot's paper is null here, so printing goes to the PDF file name queued in
  // services.fileNames instead of the recording paper.
  w->UCRoadGradeOF1->RedirectForTests(&screenL, nullptr);
  Fill(*w->grdRoadGradeProfile, {{"0", "100"}, {"50", "98.5"}, {"120", "101"}});
  QTemporaryDir dir;
  const QString pdf = QDir(dir.path()).filePath("road.pdf");
  services.fileNames = {pdf.toStdString()};
  // The installed site text must appear on the page; it is uninstalled right after the click,
  // before any ASSERT can end the test, so it cannot leak into other tests.
  PlotSite::Install([] { return std::string("6/15/2024, P-12, Polk, Big Creek"); }, {});
  QTest::mouseClick(w->cmdPrintTheProfile, Qt::LeftButton);
  PlotSite::Install({}, {});
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  QProcess p;
  // pdftotext writes the page text to stdout and ends each page with a form feed, so one '\f'
  // means one page.
  p.start("pdftotext", {"-layout", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(10000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.contains("LOB-ROAD GRADE OVERFLOW PROFILE")) << text.toStdString();
  EXPECT_TRUE(text.contains("6/15/2024, P-12, Polk, Big Creek")) << text.toStdString();
  EXPECT_EQ(text.count('\f'), 1) << "one page";
}

TEST_F(RoadGradeWindow, ResetBringsBothSidesBackTo50NumberedRows) {
  FlexGrid& g = *w->grdRoadGradeProfileR;
  for (FlexGrid* grid : {w->grdRoadGradeProfile, w->grdRoadGradeProfileR}) {
    EXPECT_EQ(grid->Rows(), 51);
    EXPECT_EQ(grid->TextMatrix(1, 0), "1");
    EXPECT_EQ(grid->TextMatrix(50, 0), "50");
    EXPECT_EQ(grid->TextMatrix(0, 1), "Station\r\n(ft)");
  }
  // A grid grown past 51 rows is read in full.
  g.setRows(61);
  for (long r = 51; r < 61; ++r) g.setTextMatrix(r, 0, std::to_string(r));
  g.setTextMatrix(1, 1, "0");
  g.setTextMatrix(1, 2, "100");
  g.setTextMatrix(60, 1, "10");
  g.setTextMatrix(60, 2, "");
  w->txtFlowSkewR->setText("12");
  w->cmdPlotR_Click();
  EXPECT_EQ(LastMessage(), "You are missing a value for the \"Elevation\" for Point 60");
  g.setTextMatrix(60, 2, "101");
  services.messages.clear();
  w->cmdPlotR_Click();
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  ASSERT_FALSE(screenR.calls.empty());

  // The reset shrinks the grid back to 51 rows, blanks the cells, sets the skew to "0" and clears
  // the plot, so the last recorded op is "Cls".
  w->ClearTheData();
  EXPECT_EQ(g.Rows(), 51);
  EXPECT_EQ(g.TextMatrix(50, 0), "50");
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  EXPECT_EQ(w->txtFlowSkewR->text(), "0");
  EXPECT_EQ(screenR.calls.back().op, "Cls") << "the plot blanked";
}

TEST_F(RoadGradeWindow, ResizeStretchesBothTabsAndKeepsTheSelectedOne) {
  w->Display();
  w->SSTab1->setTab(1);
  const double gridHeight = Twips::Height(w->grdRoadGradeProfile);
  // Both sizes grow by 1500 twips: each grid grows in height by the same 1500, keeps its 3075
  // width, and each plot's right and bottom edges stay 100 twips inside the window.
  w->setWidth(w->Width() + 1500);
  w->setHeight(w->Height() + 1500);
  EXPECT_EQ(w->SSTab1->Tab(), 1);
  for (Side side : {Side::Left, Side::Right}) {
    EXPECT_NEAR(Twips::Height(w->Grid(side)), gridHeight + 1500, 30);
    EXPECT_NEAR(Twips::Width(w->Grid(side)), 3075, 15) << "the grids keep their width";
    EXPECT_NEAR(Twips::Left(w->PlotOf(side)) + Twips::Width(w->PlotOf(side)), w->ScaleWidth() - 100, 30);
    EXPECT_NEAR(Twips::Top(w->PlotOf(side)) + Twips::Height(w->PlotOf(side)), w->ScaleHeight() - 100, 30);
  }
  // A 100 by 100 request snaps back to the minimum size of 7875 by 5490 twips.
  w->setWidth(100);
  w->setHeight(100);
  EXPECT_NEAR(w->Width(), 7875, 15);
  EXPECT_NEAR(w->Height(), 5490, 15);
}

TEST_F(RoadGradeWindow, GridsEditLikeTheOtherPointGridsWithoutTheNumericCheck) {
  const auto& o = w->GridEdit(Side::Right)->options();
  EXPECT_EQ(o.del, InputGridEdit::DeleteMode::Block);
  EXPECT_TRUE(o.copy && o.paste && o.rightButtonMenu && o.renumberRows);
  EXPECT_FALSE(o.keyUpRepeat);
  EXPECT_FALSE(o.numericCheck);
  FlexGrid& g = *w->grdRoadGradeProfileR;
  g.Select(1, 1);
  // Typing "1.5E3x" keeps "1.53": the E and the x are refused while typing, even with the numeric
  // check off.
  QTest::keyClicks(&g, "1.5E3x");
  QTest::keyClick(&g, Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(1, 1), "1.53") << "letters from E on are refused";
  g.Select(2, 2);
  // A malformed number made of allowed characters is kept as typed and raises no message at entry.
  QTest::keyClicks(&g, "1..2");
  QTest::keyClick(&g, Qt::Key_Return);
  EXPECT_EQ(g.TextMatrix(2, 2), "1..2") << "kept until a command's check reports it";
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
