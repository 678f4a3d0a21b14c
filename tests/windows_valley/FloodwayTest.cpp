// The floodway window: layout and reset, the compute with its stops and its
// marks, the printed share, "Plot Floodway" and the plot window.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "ValleyFixture.h"
#include "compute/cFloodway.h"
#include "plots/input/UCFloodwayPlot.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/StepSearch.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/backwater/frmCopyDesignQs.h"
#include "windows/valley/frmFloodWay.h"
#include "windows/valley/frmFloodwayPlot.h"

namespace {

// Expected captions of the results grid's fixed column, indexed by grid row. The cell checks below
// address rows by these indexes: 1 is "Design Q", 12 "Encroachment Stage", 20 and 22 the left and
// right encroachment limits, 24 and 25 the floodway widths.
const char* const kCaptions[26] = {"Return Period",
                                   "Design Q",
                                   "Natural Stage",
                                   "Natural Depth",
                                   "Q-L",
                                   "Q-CH",
                                   "Q-R",
                                   "Q-Chk",
                                   "Q-OB",
                                   "Q-L OB%",
                                   "Q-R OB%",
                                   "WS Rise",
                                   "Encroachment Stage",
                                   "Q-CH'",
                                   "Q-OB'",
                                   "Q-L'",
                                   "Q-R'",
                                   "Q-L' OB%",
                                   "Q-R' OB%",
                                   "Q'-Chk",
                                   "Left Encroachment Limit",
                                   "Q-L' Calc.",
                                   "Right Encroachment Limit",
                                   "Q-R' Calc.",
                                   "Left Floodway Width",
                                   "Right Floodway Width"};
// Decimal places that frmFloodWay::ResultDecimals must report for each row, with the same indexes
// as kCaptions. For example, row 12 expects 2, matching "5.27"; row 20 expects 1, matching "0.0";
// row 1 expects 0, matching "100". Only the return period row has -1.
const int kDecimals[26] = {-1, 0, 2, 2, 0, 0, 0, 0, 0, 1, 1, 2, 2, 0, 0, 0, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1};

// Builds on ValleyWindowsTest and opens the floodway window as a child. It also sends the plot
// control's drawing to two recording surfaces, so tests can inspect what reached the screen and
// the paper.
class FloodwayTest : public ValleyWindowsTest {
 protected:
  void SetUp() override {
    ValleyWindowsTest::SetUp();
    fw = Child<frmFloodWay>(&frmFloodWay::ClearData);
    // The plot window is looked up only after the child window exists. The assertion message ties
    // its creation to the first reset, so this line has to follow the line above it.
    plotWindow = frmFloodwayPlot::Instance();
    ASSERT_NE(plotWindow, nullptr) << "the first reset creates the plot window";
    // Redirecting here, before any test body runs, means every "Plot Floodway" and "Print the
    // Plot" click draws on screen and paper instead of a real device.
    plotWindow->UCFloodwayPlot1->RedirectForTests(&screen, &paper);
  }
  void TearDown() override {
    // SetEngineRunForTests is static on frmFloodWay. Clearing it here keeps the failing engine
    // that one test installs from leaking into the tests that run after it.
    frmFloodWay::SetEngineRunForTests(nullptr);
    delete plotWindow;  // a window of its own, outside the area
    ValleyWindowsTest::TearDown();
  }
  // Results-grid shortcuts. Column 0 holds the kCaptions, and columns 1 to 8 hold one design
  // discharge each.
  FlexGrid& Results() const { return *fw->grdFloodwayCalcs; }
  std::string Cell(long r, long c) const { return Results().TextMatrix(r, c); }
  std::string Label(const QLabel* l) const { return l->text().toStdString(); }
  // Returns the four "Computation Option Used" labels in this order: mode, allowable rise, left
  // manual station, right manual station. Printout::options is compared in the same order.
  std::vector<std::string> Labels() const {
    return {Label(fw->lblCompMode), Label(fw->lblAllowableRise), Label(fw->lblEncroachmentManStation[0]),
            Label(fw->lblEncroachmentManStation[1])};
  }
  // Each pair goes to design-grid row i + 1, with the return period in column 0 and the discharge
  // in column 1. An empty string skips that cell, so blank rows and half-filled rows can be set
  // up.
  void DesignQs(const std::vector<std::pair<std::string, std::string>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (!rows[i].first.empty()) Type(*fw->grdDesignQs, static_cast<long>(i) + 1, 0, rows[i].first);
      if (!rows[i].second.empty()) Type(*fw->grdDesignQs, static_cast<long>(i) + 1, 1, rows[i].second);
    }
  }
  // Selects manual mode through OptComp[1], then types both station boxes. An empty argument is
  // used to leave a station missing.
  void Manual(const std::string& left, const std::string& right) {
    fw->OptComp[1]->setChecked(true);
    TypeBox(fw->txtEncroachmentStation[0], left);
    TypeBox(fw->txtEncroachmentStation[1], right);
  }
  // Types eight station/elevation points into columns 1 and 2. Column 3 is filled only in the
  // first row. The overbank boxes get 100 and 140, so the left overbank runs from station 0 to
  // station 100.
  void TypeTerraceValley() {
    const char* pts[][3] = {{"0", "12", "0.035"}, {"10", "5", ""}, {"100", "5", ""},  {"105", "0", ""},
                            {"135", "0", ""},     {"140", "7", ""}, {"2000", "7", ""}, {"2010", "12", ""}};
    for (long r = 0; r < 8; ++r)
      for (long c = 0; c < 3; ++c)
        if (*pts[r][c]) Type(*valley->grdXSection, r + 1, c + 1, pts[r][c]);
    TypeBox(valley->txtChannelSlope, "0.001");
    TypeBox(valley->txtValleyOverBanks[0], "100");
    TypeBox(valley->txtValleyOverBanks[1], "140");
  }
  // Returns the cFloodway held by the plot control, or nullptr before anything has been plotted.
  // Tests compare these pointers to show that a refused plot kept the earlier engine.
  const cFloodway* Plotted() const { return plotWindow->UCFloodwayPlot1->FloodWay().get(); }

  frmFloodWay* fw = nullptr;
  frmFloodwayPlot* plotWindow = nullptr;
  RecordingSurface screen{12000, 8000, false};
  RecordingSurface paper{12240, 15840, true};
};

TEST_F(FloodwayTest, LayoutAndReset) {
  EXPECT_EQ(fw->Caption(), "Floodway for the Valley Cross-Section");
  EXPECT_EQ(fw->Label1->text(), "Enter the Floodway Design Q's or");
  EXPECT_EQ(fw->cmdCopy->text(), "Copy");
  EXPECT_EQ(fw->lblRise->text(), "Allowable rise due to encroachment:");
  EXPECT_EQ(fw->fraCompOption->title(), "Specify Computation Option");
  EXPECT_EQ(fw->OptComp[0]->text(), "Find Encroachment Stations (Auto Mode)");
  EXPECT_EQ(fw->OptComp[1]->text(), "Input Encroachment Stations (Manual Mode)");
  EXPECT_EQ(fw->lblEncroachmentStation[0]->text(), "Left Encroachment Station");
  EXPECT_EQ(fw->lblEncroachmentStation[1]->text(), "Right Encroachment Station");
  EXPECT_EQ(fw->cmdComputeFloodway->text(), "Compute Floodway");
  EXPECT_EQ(fw->cmdPlotFloodway->text(), "Plot Floodway");
  EXPECT_EQ(fw->cmdPrintTheData->text(), "Print The Data");
  EXPECT_TRUE(fw->cmdPrintTheData->isEnabled());
  EXPECT_EQ(fw->fraCompOptionUsed->title(), "Computation Option Used");
  EXPECT_EQ(fw->lblCompModeCaption->text(), "Mode:");
  EXPECT_EQ(fw->lblAllowableRiseCaption->text(), "Allowable Rise:");
  EXPECT_EQ(fw->lblEncroachmentManStationCaption[0]->text(), "Manual Left Encroachment Station:");
  EXPECT_EQ(fw->lblEncroachmentManStationCaption[1]->text(), "Manual Right Encroachment Station:");

  const FlexGrid& g = Results();
  EXPECT_EQ(g.Rows(), 26);
  EXPECT_EQ(g.Cols(), 9);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.FixedRows(), 0);
  for (long r = 0; r < 26; ++r) {
    EXPECT_EQ(g.TextMatrix(r, 0), kCaptions[r]);
    EXPECT_EQ(frmFloodWay::ResultDecimals(r), kDecimals[r]) << kCaptions[r];
  }
  for (long c = 0; c < 9; ++c) EXPECT_EQ(g.ColAlignment(c), FlexGrid::flexAlignRightCenter);
  // Never smaller than the frame's design size; the grid stays inside the frame.
  fw->Move(fw->Left(), fw->Top(), 3000, 3000);
  // Adding one pixel in twips allows for rounding between twips and pixels. The window must not
  // shrink below the frame's design size even when asked for 3000 by 3000.
  EXPECT_GE(fw->ScaleWidth() + Twips::PerPixelX(), frmFloodWay::kFrameWidth);
  EXPECT_GE(fw->ScaleHeight() + Twips::PerPixelY(), frmFloodWay::kFrameHeight);
  // The grid's bottom edge must stay at least 100 twips inside the bottom of fraAll, again with
  // one pixel of tolerance.
  EXPECT_LE(Twips::Top(&g) + Twips::Height(&g), Twips::Height(fw->fraAll) - 100 + Twips::PerPixelY());

  // A run, then a new project.
  TypeRectangularValley();
  DesignQs({{"100", "100"}});
  Manual("0", "10");
  TypeBox(fw->txtAllowableRise, "0.5");
  Click(fw->cmdComputeFloodway);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  fw->ClearData();
  // The reset restores an allowable rise of "1.0" and automatic mode.
  EXPECT_EQ(fw->txtAllowableRise->text(), "1.0");
  EXPECT_TRUE(fw->OptComp[0]->isChecked());
  EXPECT_TRUE(fw->txtEncroachmentStation[0]->text().isEmpty());
  EXPECT_TRUE(fw->txtEncroachmentStation[1]->text().isEmpty());
  // The option labels go back to runs of spaces, six for the mode and four for each of the others,
  // not to empty strings. The printout test expects the same texts.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"      ", "    ", "    ", "    "}));
  EXPECT_EQ(fw->grdDesignQs->TextMatrix(1, 1), "");
  for (long r = 0; r < 26; ++r)
    for (long c = 1; c < 9; ++c) EXPECT_EQ(g.TextMatrix(r, c), "");
  EXPECT_EQ(g.Col(), 1);
  EXPECT_EQ(g.Row(), 1);
  // The reset also hides the plot window.
  EXPECT_FALSE(plotWindow->IsShown());
}

TEST_F(FloodwayTest, AutomaticComputeFillsOneColumnPerDischarge) {
  TypeRectangularValley();
  // Row 2 is blank and row 4 has a return period but no discharge. Only rows 1, 3 and 5 take part,
  // so the results fill columns 1 to 3.
  DesignQs({{"10", "100"}, {"", ""}, {"50", "150"}, {"9", ""}, {"100", "2000"}});
  TypeBox(fw->txtEncroachmentStation[0], "abc");  // not read in automatic mode
  Click(fw->cmdComputeFloodway);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  // Automatic mode shows "N/A" for both manual stations and keeps the default rise of "1.0".
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Automatic", "1.0", "N/A", "N/A"}));
  EXPECT_EQ(Cell(0, 1), "10");
  EXPECT_EQ(Cell(1, 1), "100");
  EXPECT_EQ(Cell(2, 1), "4.27");
  // Row 5 (Q-CH) equals the design discharge of 100 for the first column.
  EXPECT_EQ(Cell(5, 1), "100");
  EXPECT_EQ(Cell(12, 1), "5.27");
  EXPECT_EQ(Cell(20, 1), "0.0");
  EXPECT_EQ(Cell(22, 1), "10.0");
  EXPECT_EQ(Cell(24, 1), "0.0");
  EXPECT_EQ(Cell(25, 1), "0.0");
  // Blank rows vanish, a return period without a discharge goes with its row.
  EXPECT_EQ(fw->grdDesignQs->TextMatrix(2, 0), "50");
  EXPECT_EQ(fw->grdDesignQs->TextMatrix(3, 1), "2000");
  EXPECT_EQ(fw->grdDesignQs->TextMatrix(4, 0), "");
  EXPECT_EQ(Cell(0, 3), "100");
  // The design grid keeps "2000" as typed, while the results grid shows the discharge grouped as
  // "2,000".
  EXPECT_EQ(Cell(1, 3), "2,000");
  for (long c = 4; c < 9; ++c) EXPECT_EQ(Cell(1, c), "");
  // Column 1 is left current after a compute. The plot test depends on this when it clicks "Plot
  // Floodway" without selecting a column.
  EXPECT_EQ(Results().Col(), 1);

  // Fewer discharges leave the surplus columns blank.
  fw->grdDesignQs->setTextMatrix(2, 1, "");
  fw->grdDesignQs->setTextMatrix(3, 1, "");
  Click(fw->cmdComputeFloodway);
  EXPECT_EQ(Cell(1, 1), "100");
  EXPECT_EQ(Cell(1, 2), "");
  EXPECT_EQ(Cell(12, 3), "");
  // The window must not be left busy after a compute.
  EXPECT_FALSE(Busy(fw));
}

TEST_F(FloodwayTest, ChecksThatStopChangeNothing) {
  TypeRectangularValley();
  DesignQs({{"10", "100"}});
  // A baseline run whose labels and encroachment stage are kept, so that each refused compute
  // below can be shown to change neither.
  Click(fw->cmdComputeFloodway);
  const std::vector<std::string> labels = Labels();
  const std::string stage = Cell(12, 1);

  // The right station is given but the left one is blank, in manual mode.
  Manual("", "10");
  Click(fw->cmdComputeFloodway);
  EXPECT_EQ(LastMessage(), "A Left Encroachment Station is required for Manual Mode.");
  EXPECT_EQ(Labels(), labels);
  EXPECT_EQ(Cell(12, 1), stage);
  EXPECT_EQ(Front(), fw) << "no window is raised for the engine's check";

  // A negative discharge in row 2, with row 1 still at 100. The message names the offending row.
  Type(*fw->grdDesignQs, 2, 1, "-5");
  Click(fw->cmdComputeFloodway);
  EXPECT_EQ(LastMessage(), "The \"Design Q\" value in row 2 is <=0. Q values must be > 0.");
  // The bad discharge is cleared so that the next compute stops only on the valley check.
  fw->grdDesignQs->setTextMatrix(2, 1, "");

  Manual("0", "10");
  // With valid floodway inputs, only the broken valley can stop the run. Its message brings the
  // valley window to the front.
  BreakValley();
  Click(fw->cmdComputeFloodway);
  EXPECT_EQ(LastMessage(), kBrokenValleyMessage);
  EXPECT_EQ(Front(), valley);
  EXPECT_EQ(Labels(), labels);
  EXPECT_EQ(Cell(12, 1), stage);
  EXPECT_FALSE(Busy(fw));
}

TEST_F(FloodwayTest, AFailedEngineRunKeepsTheOldLabelsWithTheOldResults) {
  TypeRectangularValley();
  DesignQs({{"10", "100"}});
  Click(fw->cmdComputeFloodway);
  const std::vector<std::string> labels = Labels();
  const std::string stage = Cell(12, 1);

  // The replacement engine run raises an overflow through rt::Fail. The window reports it in a
  // single box titled "ERROR" with the text "Error Number: 6, Overflow".
  frmFloodWay::SetEngineRunForTests([](cFloodway&) { rt::Fail(rt::kOverflow); });
  // Changing the mode and the rise before the failing run means that labels written before the
  // engine finished would no longer match the saved ones.
  Manual("0", "10");
  TypeBox(fw->txtAllowableRise, "0.5");
  Click(fw->cmdComputeFloodway);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "ERROR");
  EXPECT_EQ(services.messages[0].text, "Error Number: 6, Overflow");
  EXPECT_EQ(Labels(), labels);
  EXPECT_EQ(Cell(12, 1), stage);
  EXPECT_FALSE(Busy(fw));
}

TEST_F(FloodwayTest, ASearchThatReachesTheEndIsMarked) {
  TypeTerraceValley();
  DesignQs({{"100", "1000"}, {"500", "1200"}});
  TypeBox(fw->txtAllowableRise, "0.5");
  // Collects the step searches run during the click, so the first search's name and step count can
  // be checked.
  rt::StepRecorder steps;
  Click(fw->cmdComputeFloodway);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  // The first row's left search steps across the 100-ft overbank and stops at its end.
  ASSERT_FALSE(steps.searches.empty());
  EXPECT_EQ(steps.searches[0].name, "The floodway search of the left overbank");
  EXPECT_EQ(steps.searches[0].steps, 101);
  // Only the first discharge's left limit carries " (end)". Its right limit and the second
  // discharge's left limit are plain numbers.
  EXPECT_EQ(Cell(20, 1), "0.0 (end)");
  EXPECT_EQ(Cell(22, 1).find("(end)"), std::string::npos);
  EXPECT_EQ(Cell(20, 2).find("(end)"), std::string::npos);
  // The note appears as a tooltip only on a marked cell. Unmarked cells and the caption column
  // have none.
  EXPECT_EQ(fw->CellToolTip(20, 1), frmFloodWay::kMarksNote);
  EXPECT_EQ(fw->CellToolTip(20, 2), "");
  EXPECT_EQ(fw->CellToolTip(20, 0), "");
  EXPECT_EQ(std::string(frmFloodWay::kMarksNote),
            "(end): the encroachment search reached the end of the valley section; (top): no stage up to the top "
            "of the section passes the discharge between the stations.");

  // The printed share: numeric columns only, texts as shown, the note with them.
  const frmFloodWay::Printout p = fw->ResultsForPrinting();
  // There is one printout column per computed discharge (two here), and each column holds all 26
  // rows.
  ASSERT_EQ(p.columns.size(), 2u);
  ASSERT_EQ(p.columns[0].size(), 26u);
  EXPECT_EQ(p.columns[0][20], "0.0 (end)");
  // Texts are copied as shown, so the grouped "1,200" and the " (end)" mark both reach the
  // printout.
  EXPECT_EQ(p.columns[1][1], "1,200");
  EXPECT_EQ(p.options, (std::array<std::string, 4>{"Automatic", "0.5", "N/A", "N/A"}));
  EXPECT_EQ(p.note, frmFloodWay::kMarksNote);

  // Judged from the texts: a grid read back from a project with a " (top)" mark
  // carries the note; one without marks does not.
  Results().setTextMatrix(20, 1, "0.0");
  EXPECT_EQ(fw->ResultsForPrinting().note, "");
  // A " (top)" mark on the stage row of column 2 brings the note back and gives that cell the
  // tooltip.
  Results().setTextMatrix(12, 2, "7.50 (top)");
  EXPECT_EQ(fw->ResultsForPrinting().note, frmFloodWay::kMarksNote);
  EXPECT_EQ(fw->CellToolTip(12, 2), frmFloodWay::kMarksNote);
}

TEST_F(FloodwayTest, PrintoutTakesNumericColumnsAndUntrimmedLabels) {
  FlexGrid& g = Results();
  // No compute has run, so the grid is typed by hand. Columns 1 and 4 are expected to be taken;
  // column 2 ("abc") and the empty column 3 are left out.
  g.setTextMatrix(1, 1, "1,500");
  g.setTextMatrix(0, 1, " 25");
  g.setTextMatrix(1, 2, "abc");
  g.setTextMatrix(1, 4, " 300 ");
  const frmFloodWay::Printout p = fw->ResultsForPrinting();
  ASSERT_EQ(p.columns.size(), 2u);
  // The leading space of " 25" and the spaces around " 300 " survive in the printout.
  EXPECT_EQ(p.columns[0][0], " 25");
  EXPECT_EQ(p.columns[1][1], " 300 ");
  // Without a compute, the options are the blank labels left by the reset.
  EXPECT_EQ(p.options, (std::array<std::string, 4>{"      ", "    ", "    ", "    "}));
  EXPECT_EQ(p.note, "");
  // Printing these hand-typed results must raise no message box.
  Click(fw->cmdPrintTheData);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
}

TEST_F(FloodwayTest, PlotFloodwayUsesTheRecordedOptionsAndTheDischargeShown) {
  TypeRectangularValley();
  // The typed "100.4" is shown as "100" in the results grid because its row has 0 decimals. The
  // plot takes that shown value.
  DesignQs({{"10", "100.4"}, {"50", "150"}});
  Manual("0", "10");
  Click(fw->cmdComputeFloodway);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  // Manual mode records the typed stations "0" and "10" in the labels.
  EXPECT_EQ(Labels(), (std::vector<std::string>{"Manual", "1.0", "0", "10"}));
  // Later edits of the inputs do not reach the plot.
  TypeBox(fw->txtEncroachmentStation[0], "2");
  TypeBox(fw->txtAllowableRise, "3");
  fw->OptComp[0]->setChecked(true);

  Click(fw->cmdPlotFloodway);  // column 1 is current after the compute
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  ASSERT_NE(Plotted(), nullptr);
  EXPECT_EQ(Plotted()->NumFWs(), 1);
  EXPECT_EQ(Plotted()->FW_Q(1), 100) << "the discharge as the grid shows it";
  EXPECT_EQ(Plotted()->FW_RP(1), "10");
  EXPECT_EQ(Plotted()->CompOption(), 1);
  EXPECT_EQ(Plotted()->UserLeftEncroachmentStation(), "0");
  EXPECT_EQ(Plotted()->UserRightEncroachmentStation(), "10");
  EXPECT_EQ(Plotted()->TargetRise(), "1.0");
  EXPECT_TRUE(plotWindow->IsShown());
  // The drawing goes to the screen surface, not the printer, and Line calls show something was
  // drawn.
  EXPECT_FALSE(plotWindow->UCFloodwayPlot1->ToPrinter());
  EXPECT_FALSE(screen.CallsOf("Line").empty());

  // "Automatic" is compared exactly: any other text is manual mode.
  fw->lblCompMode->setText("automatic");
  // Selecting column 2 plots the second discharge, 150.
  Results().Select(1, 2);
  Click(fw->cmdPlotFloodway);
  EXPECT_EQ(Plotted()->CompOption(), 1);
  EXPECT_EQ(Plotted()->FW_Q(1), 150);
  EXPECT_FALSE(Busy(fw));
}

TEST_F(FloodwayTest, PlotWindowPrintsAndStopsQuietlyWithoutAResult) {
  EXPECT_EQ(plotWindow->Caption(), "Valley Floodway Plot");
  EXPECT_EQ(plotWindow->cmdPrintThePlot->text(), "Print the Plot");
  EXPECT_EQ(plotWindow->cmdClose->text(), "Close");
  EXPECT_EQ(plotWindow->Label1, nullptr);
  // Button and plot positions are checked in twips, each to within one pixel.
  EXPECT_NEAR(Twips::Left(plotWindow->cmdPrintThePlot), 180, Twips::PerPixelX());
  EXPECT_NEAR(Twips::Left(plotWindow->cmdClose), 1680, Twips::PerPixelX());
  EXPECT_NEAR(Twips::Left(plotWindow->UCFloodwayPlot1), 120, Twips::PerPixelX());
  EXPECT_NEAR(Twips::Top(plotWindow->UCFloodwayPlot1), 540, Twips::PerPixelY());

  TypeRectangularValley();
  // No compute yet: a blank current column does nothing, without a box.
  Click(fw->cmdPlotFloodway);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(Plotted(), nullptr);

  DesignQs({{"10", "100"}});
  Click(fw->cmdComputeFloodway);
  // Column 4 is blank after a one-discharge compute, so this click also plots nothing.
  Results().Select(3, 4);
  Click(fw->cmdPlotFloodway);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(Plotted(), nullptr);

  Results().Select(1, 1);
  Click(fw->cmdPlotFloodway);
  ASSERT_NE(Plotted(), nullptr);
  // Printing produces one landscape page and one EndDoc on the paper surface.
  Click(plotWindow->cmdPrintThePlot);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(paper.EndDocs(), 1);
  EXPECT_EQ(paper.Page(), 1);
  EXPECT_EQ(paper.Orientation(), Surface::kLandscape);

  // A new project clears the picture but keeps the engine to print.
  fw->ClearData();
  EXPECT_EQ(screen.calls.back().op, "Cls");
  ASSERT_NE(Plotted(), nullptr);
  EXPECT_EQ(Plotted()->FW_Q(1), 100);
  Click(plotWindow->cmdPrintThePlot);
  EXPECT_EQ(paper.EndDocs(), 2);

  // Results without a record of their options, as a project file can leave them.
  Results().setTextMatrix(0, 1, "10");
  Results().setTextMatrix(1, 1, "100");
  Results().Select(1, 1);
  // The pointer is kept so the refused plot can be shown to have left the earlier engine in place.
  const cFloodway* before = Plotted();
  Click(fw->cmdPlotFloodway);
  EXPECT_EQ(LastMessage(), "Please enter an Allowable rise due to encroachment.");
  EXPECT_EQ(Plotted(), before) << "nothing plotted";
  EXPECT_FALSE(Busy(fw));
}

}  // namespace

namespace {

TEST_F(FloodwayTest, CopyFillsTheDesignGridFromAnotherWindow) {
  // The backwater window is loaded into the same area, and its design grid is filled as the copy
  // source.
  frmBackWater& bw = frmBackWater::Load(area);
  bw.grdDesignQs->setTextMatrix(1, 0, "25");
  bw.grdDesignQs->setTextMatrix(1, 1, "1,500");
  bw.grdDesignQs->setTextMatrix(2, 1, "2000");
  // A value in floodway row 5 shows that the target grid is cleared before the copy.
  Type(*fw->grdDesignQs, 5, 1, "7");
  ASSERT_TRUE(fw->cmdCopy->isEnabled());
  Click(fw->cmdCopy);
  // The copy dialog is fetched through Instance and knows it was called from the floodway window.
  frmCopyDesignQs* d = frmCopyDesignQs::Instance();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->CalledFrom(), frmCopyDesignQs::kFloodWay);
  EXPECT_FALSE(d->optCopyFrom[frmCopyDesignQs::kFloodWay]->isVisible()) << "the caller's own option is hidden";
  d->optCopyFrom[frmCopyDesignQs::kBackWater]->setChecked(true);
  // Copying from the backwater window keeps the texts as they stand, including the grouped
  // "1,500".
  Click(d->cmdCopy);
  EXPECT_EQ(fw->grdDesignQs->TextMatrix(1, 0), "25");
  EXPECT_EQ(fw->grdDesignQs->TextMatrix(1, 1), "1,500");
  EXPECT_EQ(fw->grdDesignQs->TextMatrix(2, 1), "2000");
  EXPECT_EQ(fw->grdDesignQs->TextMatrix(5, 1), "") << "the grid is cleared first";
  EXPECT_EQ(Cell(1, 1), "") << "the results are not touched";

  // The floodway list is a source for the other windows too.
  EXPECT_EQ(frmCopyDesignQs::PartyOf(frmCopyDesignQs::kFloodWay).grid(), fw->grdDesignQs);
}

}  // namespace
