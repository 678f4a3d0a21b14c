// The rating curve window: layout, the compute and its stops, printing, reset.
#include <QGroupBox>
#include <QLabel>

#include "ValleyFixture.h"
#include "plots/input/UCRateCurvePlot.h"
#include "windows/valley/frmXSectionRatingCurve.h"

namespace {

// Opens the rating curve window as a child and sends its plot control's drawing to two recording
// surfaces.
class RatingCurveTest : public ValleyWindowsTest {
 protected:
  void SetUp() override {
    ValleyWindowsTest::SetUp();
    rc = Child<frmXSectionRatingCurve>(&frmXSectionRatingCurve::ClearTheData);
    rc->UCRateCurvePlot1->RedirectForTests(&screen, &paper);
  }
  // Types the start, end and step boxes as given, so tests can pass padded or blank strings.
  void Inputs(const std::string& start, const std::string& end, const std::string& step) {
    TypeBox(rc->txtStartElev, start);
    TypeBox(rc->txtEndElev, end);
    TypeBox(rc->txtIncrement, step);
  }
  std::string Cell(long r, long c) const { return rc->grdRatingCurve->TextMatrix(r, c); }
  // Returns all six columns of one table row.
  std::vector<std::string> Row(long r) const {
    std::vector<std::string> out;
    for (long c = 0; c < 6; ++c) out.push_back(Cell(r, c));
    return out;
  }

  frmXSectionRatingCurve* rc = nullptr;
  RecordingSurface screen{12000, 8000, false};
  RecordingSurface paper{12240, 15840, true};
};

TEST_F(RatingCurveTest, LayoutAndReset) {
  EXPECT_EQ(rc->Caption(), "Rating Curve for Valley Cross-Section");
  EXPECT_EQ(rc->Label1->text(), "Starting Stage");
  EXPECT_EQ(rc->Label2->text(), "Ending Stage");
  EXPECT_EQ(rc->Label3->text(), "Step Size");
  EXPECT_EQ(rc->cmdComputePlotRatingCurve->text(), "Compute/Plot Rating Curve");
  EXPECT_EQ(rc->mdPrintThePlot->text(), "Print the Plot");
  EXPECT_EQ(rc->CmdPrintTable->text(), "Print the Data");
  EXPECT_TRUE(rc->CmdPrintTable->isEnabled());

  const FlexGrid& g = *rc->grdRatingCurve;
  EXPECT_EQ(g.Cols(), 6);
  // With no computed data, the grid has a heading row plus four empty rows.
  EXPECT_EQ(g.Rows(), 5);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 0);
  EXPECT_FALSE(g.Editable());
  const char* headings[] = {"Stage\r\n(ft)",  "Depth\r\n(ft)", "Q\r\n(ft^3/s)", "Velocity\r\n(ft/s)",
                            "Area\r\n(ft^2)", "Conveyance\r\n(ft^3/s)"};
  const double widths[] = {850, 850, 1000, 850, 850, 1000};
  for (long c = 0; c < 6; ++c) {
    EXPECT_EQ(g.TextMatrix(0, c), headings[c]);
    // As designed, or wider where the heading needs more room in this font.
    EXPECT_GE(g.ColWidth(c), widths[c]);
    EXPECT_LT(g.ColWidth(c), widths[c] + 150);
    EXPECT_EQ(g.ColAlignment(c), FlexGrid::flexAlignCenterCenter);
  }
  // The six column widths together come to about 5725 twips, checked to within one pixel.
  EXPECT_NEAR(Twips::Width(&g), 5725, Twips::PerPixelX());

  // Never smaller than its minimum; the plot follows the grid and the window.
  rc->Move(rc->Left(), rc->Top(), 3000, 3000);
  EXPECT_NEAR(rc->Width(), 10665, 2 * Twips::PerPixelX());
  EXPECT_NEAR(rc->Height(), 6855, 2 * Twips::PerPixelY());
  // The plot sits 50 twips to the right of the grid, and the grid's bottom edge sits 100 twips
  // above the scale height.
  EXPECT_NEAR(Twips::Left(rc->UCRateCurvePlot1), Twips::Left(&g) + Twips::Width(&g) + 50, Twips::PerPixelX());
  EXPECT_NEAR(Twips::Top(&g) + Twips::Height(&g), rc->ScaleHeight() - 100, Twips::PerPixelY());

  // A computed table, then a new project.
  TypeRectangularValley();
  // Stages from 5 to 9 in steps of 0.5 give (9 - 5) / 0.5 + 1 = 9 rows, plus the heading makes 10.
  Inputs("5", "9", "0.5");
  Click(rc->cmdComputePlotRatingCurve);
  ASSERT_EQ(g.Rows(), 10);
  // The reset shrinks the grid back to 5 rows, keeps the headings, empties the boxes and clears
  // the plot with a Cls.
  rc->ClearTheData();
  EXPECT_EQ(g.Rows(), 5);
  for (long r = 1; r < 5; ++r)
    for (long c = 0; c < 6; ++c) EXPECT_EQ(g.TextMatrix(r, c), "");
  EXPECT_EQ(g.TextMatrix(0, 2), "Q\r\n(ft^3/s)");
  for (QLineEdit* box : {rc->txtStartElev, rc->txtEndElev, rc->txtIncrement}) EXPECT_TRUE(box->text().isEmpty());
  EXPECT_EQ(screen.calls.back().op, "Cls");
}

TEST_F(RatingCurveTest, ComputeFillsTheTableWithTwoDecimalsAndDrawsTheCurve) {
  TypeRectangularValley();
  // Spaces around the inputs are accepted. Stages 5, 5.5 and 6 give 4 rows including the heading.
  Inputs(" 5", "6 ", "0.5");
  Click(rc->cmdComputePlotRatingCurve);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  const FlexGrid& g = *rc->grdRatingCurve;
  ASSERT_EQ(g.Rows(), 4);
  EXPECT_EQ(Cell(1, 0), "5.00");
  EXPECT_EQ(Cell(2, 0), "5.50");
  EXPECT_EQ(Cell(3, 0), "6.00");
  // Every column is shown with two decimals, and large values are grouped, as in "3,910.34".
  EXPECT_EQ(Row(1), (std::vector<std::string>{"5.00", "5.00", "123.66", "2.47", "50.00", "3,910.34"}));
  EXPECT_FALSE(screen.CallsOf("Line").empty());
  EXPECT_FALSE(Busy(rc));

  // A longer table makes the grid longer; the digit grouping of big discharges.
  Inputs("0", "100", "0.5");
  Click(rc->cmdComputePlotRatingCurve);
  EXPECT_EQ(g.Rows(), 202);
  EXPECT_EQ(Cell(201, 0), "100.00");
  EXPECT_NE(Cell(201, 2).find(','), std::string::npos) << Cell(201, 2);

  // Ctrl+C copies the selection (Ctrl alone); other keys leave the table alone.
  rc->grdRatingCurve->Select(1, 0, 1, 1);
  // Adding Shift to Ctrl+C must copy nothing.
  QTest::keyClick(rc->grdRatingCurve, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(services.clipboard, "");
  QTest::keyClick(rc->grdRatingCurve, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(services.clipboard, "0.00\t0.00");
  // Delete and Ctrl+V leave the table unchanged, since the grid is not editable.
  QTest::keyClick(rc->grdRatingCurve, Qt::Key_Delete);
  QTest::keyClick(rc->grdRatingCurve, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Cell(1, 0), "0.00");
}

TEST_F(RatingCurveTest, FailedChecksChangeNothing) {
  TypeRectangularValley();
  Inputs("5", "6", "0.5");
  Click(rc->cmdComputePlotRatingCurve);
  // The number of screen calls is saved so the refused computes below can be shown to draw
  // nothing.
  const size_t drawn = screen.calls.size();

  // A blank step: the curve's own message, this window stays in front.
  Inputs("5", "7", "");
  Click(rc->cmdComputePlotRatingCurve);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Missing value for the Increment.");
  // This message comes from the curve's own check, with the application title, and the window
  // stays in front.
  EXPECT_EQ(services.messages[0].title, rt::kAppTitle);
  EXPECT_EQ(rc->grdRatingCurve->Rows(), 4);
  EXPECT_EQ(Cell(3, 0), "6.00");
  EXPECT_EQ(screen.calls.size(), drawn);
  EXPECT_EQ(Front(), rc);
  EXPECT_FALSE(Busy(rc));

  // A valley that fails its check: the valley window comes to the front with its message.
  Inputs("5", "7", "1");
  BreakValley();
  Click(rc->cmdComputePlotRatingCurve);
  ASSERT_EQ(services.messages.size(), 2u);
  EXPECT_EQ(services.messages[1].text, kBrokenValleyMessage);
  EXPECT_TRUE(valley->IsShown());
  EXPECT_EQ(Front(), valley);
  EXPECT_EQ(Cell(3, 0), "6.00");
  EXPECT_EQ(screen.calls.size(), drawn);

  // "Print the Plot" stops on the same checks and prints nothing.
  Click(rc->mdPrintThePlot);
  EXPECT_EQ(LastMessage(), kBrokenValleyMessage);
  EXPECT_TRUE(paper.calls.empty());
  EXPECT_FALSE(Busy(rc));
}

TEST_F(RatingCurveTest, PrintThePlotRecomputesThenPrintsOneLandscapePage) {
  TypeRectangularValley();
  Inputs("5", "6", "0.5");
  // Printing without a prior compute first fills the grid and draws on the screen. It then prints
  // one landscape page with the title and the step size.
  Click(rc->mdPrintThePlot);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(rc->grdRatingCurve->Rows(), 4) << "the grid is refreshed first";
  EXPECT_EQ(Cell(2, 0), "5.50");
  EXPECT_FALSE(screen.CallsOf("Line").empty());
  EXPECT_EQ(paper.Orientation(), Surface::kLandscape);
  EXPECT_EQ(paper.EndDocs(), 1);
  EXPECT_EQ(paper.Page(), 1);
  EXPECT_TRUE(Printed(paper, "VALLEY RATING CURVE"));
  EXPECT_TRUE(Printed(paper, "Step Size: 0.5"));
}

}  // namespace
