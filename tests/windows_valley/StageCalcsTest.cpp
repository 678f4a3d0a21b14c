// The stage calculations window: layout and keys, the three calculation
// types, the input messages, the plot and its print, failures part-way.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "ValleyFixture.h"
#include "app/modGridEdit.h"
#include "plots/profiles/UCValleyStageCalcPlot.h"
#include "windows/input/InputGridEdit.h"
#include "windows/valley/frmValleyStageCalcs.h"

namespace {

class StageCalcsTest : public ValleyWindowsTest {
 protected:
  void SetUp() override {
    ValleyWindowsTest::SetUp();
    st = Child<frmValleyStageCalcs>(&frmValleyStageCalcs::ClearTheData);
    st->UCValleyStageCalcPlot1->RedirectForTests(&screen, &paper);
  }
  FlexGrid& G() const { return *st->grdStageCalcs; }
  std::string Cell(long r, long c) const { return G().TextMatrix(r, c); }
  std::vector<std::string> Row(long r) const { return {Cell(r, 0), Cell(r, 1), Cell(r, 2), Cell(r, 3)}; }
  void Paste(long row, long col, const std::string& text) {
    services.clipboard = text;
    G().Select(row, col);
    QTest::keyClick(&G(), Qt::Key_V, Qt::ControlModifier);
  }
  void Compute(int type) {
    st->optCalc[type]->setChecked(true);
    Click(st->cmdCompute);
  }

  frmValleyStageCalcs* st = nullptr;
  RecordingSurface screen{12000, 8000, false};
  RecordingSurface paper{12240, 15840, true};
};

TEST_F(StageCalcsTest, LayoutKeysAndReset) {
  EXPECT_EQ(st->Caption(), "Stage-Q Calculations for Valley Cross-Section");
  EXPECT_EQ(st->Label2->text(), "Enter Q's, Stages or Depths");
  EXPECT_EQ(st->cmdPlot->text(), "Plot Selected Stage");
  EXPECT_EQ(st->cmdPrintThePlot->text(), "Print the Plot");
  EXPECT_EQ(st->fraCalcOpt->title(), "Select Calculation Option");
  EXPECT_EQ(st->optCalc[0]->text(), "Given Q, Find Stage and Depth");
  EXPECT_EQ(st->optCalc[1]->text(), "Given Stage, Find Q and Depth");
  EXPECT_EQ(st->optCalc[2]->text(), "Given Depth, Find Q and Stage");
  EXPECT_EQ(st->CalcType(), 0);
  EXPECT_EQ(st->cmdCompute->text(), "Compute");
  EXPECT_EQ(st->cmdPrintTheTable->text(), "Print the Table");
  EXPECT_TRUE(st->cmdPrintTheTable->isEnabled());
  EXPECT_EQ(G().Rows(), 11);
  EXPECT_EQ(G().Cols(), 4);
  EXPECT_EQ(G().FixedRows(), 1);
  EXPECT_EQ(G().FixedCols(), 0);
  const char* headings[] = {"Return Period", "Q", "Stage", "Depth"};
  const double widths[] = {1100, 1050, 950, 800};
  for (long c = 0; c < 4; ++c) {
    EXPECT_EQ(Cell(0, c), headings[c]);
    // As designed, or wider where the heading needs more room in this font.
    EXPECT_GE(G().ColWidth(c), widths[c]);
    EXPECT_LT(G().ColWidth(c), widths[c] + 150);
    EXPECT_EQ(G().ColAlignment(c), FlexGrid::flexAlignRightCenter);
  }
  st->Move(st->Left(), st->Top(), 2000, 2000);
  EXPECT_NEAR(st->Width(), 10155, 2 * Twips::PerPixelX());
  EXPECT_NEAR(st->Height(), 6945, 2 * Twips::PerPixelY());
  EXPECT_NEAR(Twips::Top(st->fraCalcOpt) + Twips::Height(st->fraCalcOpt), st->ScaleHeight() - 200, Twips::PerPixelY());

  // Every column takes numbers only, the return period too.
  Type(G(), 1, 0, "1x0e0");
  EXPECT_EQ(Cell(1, 0), "100");
  Type(G(), 2, 0, "1A");
  EXPECT_EQ(LastMessage(), InputGridEdit::kNotANumber);
  if (G().IsEditing()) G().CancelEdit();
  EXPECT_EQ(Cell(2, 0), "");
  Type(G(), 2, 3, "4.5");
  // Delete blanks a block that starts in the first column.
  G().Select(1, 0, 2, 3);
  QTest::keyClick(&G(), Qt::Key_Delete);
  EXPECT_EQ(Row(1), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(Cell(2, 3), "");
  EXPECT_EQ(Cell(0, 0), "Return Period");
  // Ctrl+Shift+V pastes nothing; Ctrl+V pastes past the checks.
  services.clipboard = "7";
  G().Select(3, 0);
  QTest::keyClick(&G(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Cell(3, 0), "");
  Paste(3, 0, "abc");
  EXPECT_EQ(Cell(3, 0), "abc");

  // The right button opens the Edit menu without renumbering column 0.
  bool opened = false, renumber = true;
  InputGridEdit::setContextMenuOpener([&](FlexGrid* g, bool r, int, int) {
    opened = g == &G();
    renumber = r;
  });
  QTest::mouseClick(G().viewport(), Qt::RightButton, {}, G().CellRect(2, 1).center());
  InputGridEdit::setContextMenuOpener(nullptr);
  EXPECT_TRUE(opened);
  EXPECT_FALSE(renumber);

  // A new project blanks the grid and keeps the option.
  st->optCalc[2]->setChecked(true);
  G().setRows(20);
  st->ClearTheData();
  EXPECT_EQ(G().Rows(), 11);
  EXPECT_EQ(Cell(3, 0), "");
  EXPECT_EQ(st->CalcType(), 2);
}

// The table keeps its ten rows: a paste takes what fits from the first
// selected row down and says how many rows it could not take, from the Edit
// menu (opened with the right button) and from Ctrl+V alike.
TEST_F(StageCalcsTest, RowsPastedBelowTheLastRowAreCounted) {
  const std::string six = "10\t100\r\n25\t200\r\n50\t300\r\n100\t400\r\n200\t500\r\n500\t600\r\n";
  InputGridEdit::setContextMenuOpener([](FlexGrid* g, bool renumber, int, int) {
    modGridEdit::setActiveGrid(g);
    modGridEdit::setRenumberRows(renumber);
  });
  G().Select(7, 0);
  QTest::mouseClick(G().viewport(), Qt::RightButton, {}, G().CellRect(7, 0).center());
  InputGridEdit::setContextMenuOpener(nullptr);
  ASSERT_EQ(modGridEdit::ActiveGrid(), &G());
  services.clipboard = six;
  modGridEdit::mnuEditPaste_Click();
  EXPECT_EQ(G().Rows(), 11);
  EXPECT_EQ(Row(7), (std::vector<std::string>{"10", "100", "", ""}));
  EXPECT_EQ(Row(10), (std::vector<std::string>{"100", "400", "", ""}));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "2 rows were not pasted: this grid holds 10 rows.");

  services.messages.clear();
  Paste(9, 0, six);
  EXPECT_EQ(G().Rows(), 11);
  EXPECT_EQ(Row(10), (std::vector<std::string>{"25", "200", "", ""}));
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "4 rows were not pasted: this grid holds 10 rows.");
}

TEST_F(StageCalcsTest, TheThreeCalculationTypes) {
  TypeRectangularValley();
  // Inputs in rows 2 and 5 come back in rows 1 and 2; a return period without an input is lost.
  Type(G(), 2, 0, "10");
  Type(G(), 2, 1, "100");
  Type(G(), 3, 0, "25");
  Type(G(), 5, 1, "1500");
  Compute(0);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(Row(1), (std::vector<std::string>{"10", "100", "4.27", "4.27"}));
  EXPECT_EQ(Row(2)[1], "1500") << "type 0 keeps the typed discharge";
  for (long r = 3; r < 11; ++r) EXPECT_EQ(Row(r), (std::vector<std::string>{"", "", "", ""}));

  // Switching the option leaves only the return periods, the new inputs and their results.
  Type(G(), 1, 2, "5");
  G().setTextMatrix(2, 2, "");
  Compute(1);
  EXPECT_EQ(Row(1), (std::vector<std::string>{"10", "123.66", "5", "5.00"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"", "", "", ""}));
  Type(G(), 2, 2, "-1");
  Compute(1);
  EXPECT_EQ(Row(2), (std::vector<std::string>{"", "0.00", "-1", "-1.00"}));

  Type(G(), 1, 3, "5");
  Type(G(), 2, 3, "100");
  Compute(2);
  EXPECT_EQ(Row(1), (std::vector<std::string>{"10", "123.66", "5.00", "5"}));
  EXPECT_NE(Cell(2, 1).find(','), std::string::npos) << "computed discharges are grouped: " << Cell(2, 1);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();

  // Beyond ten inputs the grid grows to n + 1 rows.
  for (long r = 1; r <= 15; ++r) {
    if (r >= G().Rows()) G().setRows(r + 1);
    G().setTextMatrix(r, 1, rt::FormatInt(10 * r));
  }
  Compute(0);
  EXPECT_EQ(G().Rows(), 16);
  EXPECT_EQ(Cell(15, 1), "150");
  EXPECT_FALSE(Cell(15, 2).empty());
  EXPECT_FALSE(Busy(st));
}

TEST_F(StageCalcsTest, InputMessagesLeaveTheGridAlone) {
  TypeRectangularValley();
  Type(G(), 1, 1, "100");
  Type(G(), 2, 1, "200");
  Paste(3, 1, "x");
  Compute(0);
  EXPECT_EQ(LastMessage(),
            "The value entered for Q in row 3 can not be evaluated as a number. Please delete or re-enter the value.");
  EXPECT_EQ(services.messages.back().title, rt::kAppTitle);
  EXPECT_EQ(Cell(3, 1), "x");
  EXPECT_EQ(Cell(1, 2), "");

  Compute(1);
  EXPECT_EQ(LastMessage(), "No data has been entered for Stage");
  EXPECT_EQ(Cell(3, 1), "x");

  // A valley that fails its check stops before anything is cleared.
  BreakValley();
  Compute(0);
  EXPECT_EQ(LastMessage(), kBrokenValleyMessage);
  EXPECT_EQ(Front(), valley);
  EXPECT_EQ(Cell(3, 1), "x");
  EXPECT_FALSE(Busy(st));
}

TEST_F(StageCalcsTest, UnreachableDischargeAndAFailurePartWay) {
  TypeRectangularValley();
  // The stage finder gives up on 1E30 with its own box; that row shows the
  // lowest ground and no depth, and the next row still computes.
  Type(G(), 1, 0, "2");
  Paste(1, 1, "1E30");
  Type(G(), 2, 1, "100");
  Compute(0);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "CAN NOT FIND ELEVATION TO MEET Q");
  EXPECT_EQ(Row(1), (std::vector<std::string>{"2", "1E30", "0.00", "0.00"}));
  EXPECT_EQ(Row(2)[2], "4.27");

  // A row whose result cannot be written (on a valley whose floor lies at
  // 1E308, a depth of 1E308 puts the stage beyond the largest number) ends
  // with the error box, and every typed input is still in the grid.
  for (long r = 1; r <= 4; ++r) valley->grdXSection->setTextMatrix(r, 2, r == 1 || r == 4 ? "1.1E308" : "1E308");
  services.messages.clear();
  Type(G(), 1, 3, "5");
  Type(G(), 2, 0, "50");
  Paste(2, 3, "1E308");
  Type(G(), 3, 3, "2");
  Compute(2);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "ERROR");
  EXPECT_EQ(services.messages[0].text, "Error Number: 6, Overflow");
  EXPECT_EQ(Row(1)[0], "2");
  EXPECT_EQ(Row(1)[3], "5");
  EXPECT_EQ(Cell(2, 0), "50");
  EXPECT_EQ(Cell(2, 3), "1E308");
  EXPECT_EQ(Cell(3, 3), "2");
  EXPECT_FALSE(Busy(st));
}

TEST_F(StageCalcsTest, PlotSelectedStageAndPrintIt) {
  TypeRectangularValley();
  // Print before any plot.
  Click(st->cmdPrintThePlot);
  EXPECT_EQ(LastMessage(), frmValleyStageCalcs::kPlotFirst);
  EXPECT_EQ(std::string(frmValleyStageCalcs::kPlotFirst),
            "You must \"Plot Selected Stage\" before you can \"Print the Plot\".");

  // Before any compute, a row with a typed stage can be plotted.
  Type(G(), 1, 0, "100");
  Type(G(), 1, 2, "5");
  G().Select(1, 0);
  Click(st->cmdPlot);
  ASSERT_EQ(services.messages.size(), 1u) << LastMessage();
  const UCValleyStageCalcPlot& p = *st->UCValleyStageCalcPlot1;
  EXPECT_TRUE(p.ActivePlot());
  EXPECT_EQ(p.Stage(), "5");
  EXPECT_EQ(p.RP(), "100");
  EXPECT_EQ(p.Q(), "");
  EXPECT_TRUE(Printed(screen, "RP = 100, Q = , Stage = 5, Depth = "));

  // Printing draws the last plot on one page, even after the grid changed.
  Type(G(), 1, 2, "7");
  Click(st->cmdPrintThePlot);
  EXPECT_EQ(services.messages.size(), 1u) << LastMessage();
  EXPECT_EQ(paper.EndDocs(), 1);
  EXPECT_EQ(paper.Orientation(), Surface::kLandscape);
  EXPECT_TRUE(Printed(paper, "RP = 100, Q = , Stage = 5, Depth = "));

  // A row without a stage, then no row at all: messages, and no plot to print.
  G().Select(4, 1);
  Click(st->cmdPlot);
  EXPECT_EQ(LastMessage(), frmValleyStageCalcs::kSelectStageRow);
  EXPECT_FALSE(p.ActivePlot());
  Click(st->cmdPrintThePlot);
  EXPECT_EQ(LastMessage(), frmValleyStageCalcs::kPlotFirst);
  G().Select(0, 1);
  Click(st->cmdPlot);
  EXPECT_EQ(LastMessage(), frmValleyStageCalcs::kClickRow);

  // A compute clears the plot: printing must wait for the next one.
  G().Select(1, 2);
  Click(st->cmdPlot);
  EXPECT_TRUE(p.ActivePlot());
  Compute(1);
  EXPECT_FALSE(p.ActivePlot());
  Click(st->cmdPrintThePlot);
  EXPECT_EQ(LastMessage(), frmValleyStageCalcs::kPlotFirst);
  EXPECT_EQ(paper.EndDocs(), 1);
  EXPECT_FALSE(Busy(st));
}

}  // namespace
