// The backwater window with overtopping: compute, its stops, and the road grade plot commands.
#include <QRadioButton>

#include "BackwaterOTFixture.h"
#include "compute/cRoadGradeProfile.h"
#include "runtime/NumText.h"
#include "windows/backwater/BackwaterOTPass.h"
#include "windows/backwater/frmCopyDesignQs.h"
#include "windows/backwater/frmRoadGradeOTPlot.h"

namespace {

// Checks the fixed layout of the overtopping results grid, then shows that ClearData after a
// compute blanks every result cell and the design list, and that the window cannot be made smaller
// than its minimum size.
TEST_F(BackwaterOTTest, WindowAndGridLayout) {
  EXPECT_EQ(ot->Caption(), "Bridge Backwater - With Roadway Overtopping");
  EXPECT_EQ(ot->cmdComputeBackwaters->text(), "Compute Backwater (With Overtopping)");
  EXPECT_TRUE(ot->cmdSendToPrinter->isEnabled());
  EXPECT_TRUE(ot->cmdCopy->isEnabled());
  const FlexGrid& g = *ot->grdBackWaterOT;
  EXPECT_EQ(g.Rows(), 37);
  EXPECT_EQ(g.Cols(), 9);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.FixedRows(), 0);
  // Five frozen rows keep Return Period, Design Q, Q-Bridge, Q-Overtop and Overtop Stage in view
  // while the other rows scroll.
  EXPECT_EQ(g.FrozenRows(), 5);
  // The caption column is right-aligned as well; the streamed index names the failing column.
  for (long c = 0; c < 9; ++c) EXPECT_EQ(g.ColAlignment(c), FlexGrid::flexAlignRightCenter) << c;
  const char* captions[37] = {"Return Period",
                              "Design Q",
                              "Q-Bridge",
                              "Q-Overtop",
                              "Overtop Stage",
                              "Backwater: h*",
                              "Free Board",
                              "Q-Overtop-Left",
                              "Max. OT Depth-Left",
                              "Q-Overtop-Right",
                              "Max. OT Depth-Right",
                              "Valley Stage",
                              "Valley Depth",
                              "Bridge Stage",
                              "An2",
                              "Projected An2",
                              "Vn2",
                              "Bridge b-Width Elev.",
                              "Bridge b-Width Left Station",
                              "Bridge b-Width Right Station",
                              "Valley b-Width Left Station",
                              "Valley b-Width Right Station",
                              "b-Width",
                              "Qa",
                              "Qb",
                              "Qc",
                              "Q-Chk",
                              "M",
                              "Kb",
                              "e",
                              "Ke",
                              "A-Piers",
                              "J",
                              "Kp",
                              "Skew (Deg.)",
                              "Ks",
                              "K*"};
  // Row r of column 0 must match captions[r] exactly; the streamed row index names the failing
  // row.
  for (long r = 0; r < 37; ++r) EXPECT_EQ(g.TextMatrix(r, 0), captions[r]) << r;

  // Computed, then File > New: only the captions and the headings stay, (1, 1) current.
  TypeCrossing();
  Fill(*roads->grdRoadGradeProfile, kRoad);
  TypeOTQs({"1500", "3000"});
  Click(ot->cmdComputeBackwaters);
  // The second discharge, typed as "3000", shows in column 2 with a thousands separator, so the
  // compute has run before the grid is cleared.
  ASSERT_EQ(OT(1, 2), "3,000");
  // Moving the current cell to (4, 2) first means the Row and Col checks below show that ClearData
  // puts it back at (1, 1).
  ot->grdBackWaterOT->Select(4, 2);
  ot->ClearData();
  for (long r = 0; r < 37; ++r) {
    EXPECT_EQ(g.TextMatrix(r, 0), captions[r]);
    for (long c = 1; c < 9; ++c) EXPECT_EQ(g.TextMatrix(r, c), "") << r << "," << c;
  }
  // The design list is emptied as well, while its header cell keeps its two-line caption with the
  // CRLF break.
  EXPECT_EQ(ot->grdDesignQs->TextMatrix(1, 1), "");
  EXPECT_EQ(ot->grdDesignQs->TextMatrix(0, 1), "Design Q\r\n(ft^3/s)");
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  // With no computed columns left, Print the Data has nothing to offer.
  EXPECT_TRUE(ot->ResultsForPrinting().empty());

  // Dragged below its minimum, the window snaps back; its frame fills it and the
  // 37 rows, too tall for it, end 100 twips inside the frame and scroll.
  EXPECT_GT(ot->MinWidth(), 9495);
  EXPECT_GT(ot->MinHeight(), 6675);
  // 3000 twips is below both minimums, so each setter must be clamped to the minimum.
  ot->setWidth(3000);
  ot->setHeight(3000);
  EXPECT_NEAR(ot->Width(), ot->MinWidth(), 15);
  EXPECT_NEAR(ot->Height(), ot->MinHeight(), 15);
  EXPECT_NEAR(Twips::Width(ot->fraForm), ot->ScaleWidth(), 15);
  EXPECT_NEAR(Twips::Top(&g) + Twips::Height(&g), Twips::Height(ot->fraForm) - 100, 15);
  // The right edge is only bounded, not matched, because the nine columns may not need the full
  // frame width.
  EXPECT_LE(Twips::Left(&g) + Twips::Width(&g), Twips::Width(ot->fraForm) - 100 + 15);
}

// With only the left road profile, the right-side rows read N/A for every computed column, and a
// later compute with fewer discharges blanks the columns it no longer fills.
TEST_F(BackwaterOTTest, ComputeLeftProfileOnlyGivesNAOnTheRightAndFewerDischargesBlankTheRest) {
  TypeCrossing();
  Fill(*roads->grdRoadGradeProfile, kRoad);
  roads->txtFlowSkewR->setText("abc");  // a right skew never checked without right points
  TypeOTQs({"150", "1500", "3000", "4500", "6000"});
  Click(ot->cmdComputeBackwaters);
  // An empty message list also shows that the right skew "abc" was never validated.
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  for (long c = 1; c <= 5; ++c) {
    SCOPED_TRACE(c);
    // Row 9 is Q-Overtop-Right and row 10 is Max. OT Depth-Right; row 7, Q-Overtop-Left, still
    // holds a computed value.
    EXPECT_EQ(OT(9, c), "N/A");
    EXPECT_EQ(OT(10, c), "N/A");
    EXPECT_NE(OT(7, c), "N/A");
  }
  EXPECT_EQ(OT(1, 1), "150");
  EXPECT_EQ(OT(2, 1), "150");  // nothing overtops at 150 cfs
  // Q-Overtop shows a plain "0", not N/A, when nothing overtops.
  EXPECT_EQ(OT(3, 1), "0");
  // Three discharges after five: columns 4 and 5 end up blank.
  ot->ClearDesignQGrid();
  TypeOTQs({"1500", "3000", "4500"});
  Click(ot->cmdComputeBackwaters);
  // Three discharges fill columns 1 to 3, so column 3 holds the last one, 4500, shown as "4,500".
  EXPECT_EQ(OT(1, 3), "4,500");
  EXPECT_EQ(OT(1, 4), "");
  // The blanking reaches row 0 as well: column 5 loses its return period along with its results.
  EXPECT_EQ(OT(0, 5), "");
  // There is one printable column per computed discharge.
  EXPECT_EQ(ot->ResultsForPrinting().size(), 3u);
  ExpectPointerNormal();
}

// Every stop comes after the pointer is back and leaves the previous results.
TEST_F(BackwaterOTTest, StopsLeaveTheGridAsItWas) {
  TypeCrossing();
  Fill(*roads->grdRoadGradeProfile, kRoad);
  TypeOTQs({"1500", "3000"});
  Click(ot->cmdComputeBackwaters);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  // Snapshot of the two computed columns; every later equality with it shows that no stopped
  // compute wrote to the grid.
  const auto before = ot->ResultsForPrinting();
  ASSERT_EQ(before.size(), 2u);
  ot->ClearDesignQGrid();
  // A single-discharge list, so any compute that got through would leave one column instead of
  // two.
  TypeOTQs({"4500"});

  // No profile at all: the relation was read (its offset box rewritten) before the message.
  roads->ClearTheData();
  // "old" is a marker: seeing "0.200" afterwards shows the relation was read and its offset
  // written back before the road-profile check stopped the compute.
  brv->txtElevAdjustment->setText("old");
  services.messages.clear();
  Click(ot->cmdComputeBackwaters);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text,
            "No Road Grade Profile Data has been entered. Overtopping analysis can not be done.");
  EXPECT_EQ(brv->txtElevAdjustment->text().toStdString(), "0.200");
  EXPECT_EQ(ot->ResultsForPrinting(), before);

  // Both sides failing: only the left message, no window raised.
  Fill(*roads->grdRoadGradeProfile, {{"0", "100"}, {"x", "101"}});
  Fill(*roads->grdRoadGradeProfileR, {{"0", "100"}, {"x", "101"}});
  services.messages.clear();
  Click(ot->cmdComputeBackwaters);
  ASSERT_EQ(services.messages.size(), 1u);
  // rfind(prefix, 0) returning 0 means the message starts with the LOB prefix; being the only
  // message, it shows the left side is reported and the right side is not.
  EXPECT_EQ(services.messages[0].text.rfind("Road Grade Profile - LOB: ", 0), 0u) << LastMessage();
  EXPECT_FALSE(roads->IsShown());
  EXPECT_EQ(ot->ResultsForPrinting(), before);

  // Pier lengths missing at an angle of attack: the piers window comes up with its message.
  roads->ClearTheData();
  Fill(*roads->grdRoadGradeProfile, kRoad);
  modPiers::GetPiers().AddAPier(50, 110, 1, 2, 0);
  piers->UpdateTheGrid();
  piers->cmboAngleOfAttack->setCurrentIndex(piers->cmboAngleOfAttack->findText("10"));
  // The piers window is hidden first so that IsShown afterwards proves the compute raised it.
  piers->HideForm();
  services.messages.clear();
  Click(ot->cmdComputeBackwaters);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, frmPiers::kMissingLengths);
  EXPECT_TRUE(piers->IsShown());
  EXPECT_EQ(ot->ResultsForPrinting(), before);

  // A valley check fails: its message alone, the valley window raised.
  piers->cmboAngleOfAttack->setCurrentIndex(piers->cmboAngleOfAttack->findText("0"));
  valley->grdXSection->setTextMatrix(2, 1, "abc");
  valley->HideForm();
  services.messages.clear();
  Click(ot->cmdComputeBackwaters);
  ASSERT_EQ(services.messages.size(), 1u);
  // rfind at position 0 returning npos means the message does not begin with the valley section
  // prefix.
  EXPECT_EQ(LastMessage().rfind("VALLEY CHANNEL CROSS-SECTION: ", 0), std::string::npos) << "no prefix";
  EXPECT_FALSE(LastMessage().empty());
  EXPECT_TRUE(valley->IsShown());
  EXPECT_EQ(ot->ResultsForPrinting(), before);
  ExpectPointerNormal();
}

// Shows that a blank skew is rewritten as 0, that a gap in the design list is closed up before
// computing, and that the printable columns carry the texts as displayed.
TEST_F(BackwaterOTTest, BlankDesignRowBlankSkewAndGroupedDischarges) {
  TypeCrossing();
  Fill(*roads->grdRoadGradeProfile, kRoad);
  roads->txtFlowSkew->setText("");
  // Rows 1 and 3 hold discharges: they are computed into columns 1 and 2.
  ot->grdDesignQs->setTextMatrix(1, 0, "10");
  ot->grdDesignQs->setTextMatrix(1, 1, "12,500");
  // Typed without a separator, "1500" stays that way in the list but appears as "1,500" in the
  // results.
  ot->grdDesignQs->setTextMatrix(3, 1, "1500");
  Click(ot->cmdComputeBackwaters);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(roads->txtFlowSkew->text().toStdString(), "0") << "a blank skew beside points reads 0";
  EXPECT_EQ(OT(0, 1), "10");
  EXPECT_EQ(OT(1, 1), "12,500");
  EXPECT_EQ(OT(0, 2), "") << "a blank return period stays blank";
  EXPECT_EQ(OT(1, 2), "1,500");
  EXPECT_EQ(OT(1, 3), "");
  EXPECT_EQ(ot->grdDesignQs->TextMatrix(2, 1), "1500") << "the list is compacted";
  // What "Print the Data" is offered: the texts as shown.
  const auto columns = ot->ResultsForPrinting();
  ASSERT_EQ(columns.size(), 2u);
  ASSERT_EQ(columns[0].size(), 37u);
  EXPECT_EQ(columns[0][1], "12,500");
  // The outer index is the result column and the inner index is the grid row; rows 9 and 10 hold
  // N/A because no right profile was entered.
  EXPECT_EQ(columns[0][9], "N/A");
  EXPECT_EQ(columns[1][10], "N/A");
  // After a compute the current cell is (1, 1), the first result column.
  EXPECT_EQ(ot->grdBackWaterOT->Row(), 1);
  EXPECT_EQ(ot->grdBackWaterOT->Col(), 1);
}

// Shows the order of the plot commands' checks: a missing profile for that side comes first, then
// a missing computed column; a valid column opens the overflow plot with that column's left-side
// values.
TEST_F(BackwaterOTTest, RoadGradePlotCommands) {
  Click(ot->cmdPlotRoadGradeOT);
  EXPECT_EQ(LastMessage(), frmBackWaterOT::kNoLeftProfile);
  Click(ot->cmdPlotRoadGradeOTRight);
  EXPECT_EQ(LastMessage(), frmBackWaterOT::kNoRightProfile);
  // With a left profile but no computed results yet, the left command moves on to the column
  // message.
  Fill(*roads->grdRoadGradeProfile, kRoad);
  Click(ot->cmdPlotRoadGradeOT);
  EXPECT_EQ(LastMessage(), frmBackWater::kSelectComputedColumn);

  TypeCrossing();
  TypeOTQs({"3000"});
  Click(ot->cmdComputeBackwaters);
  services.messages.clear();
  Click(ot->cmdPlotRoadGradeOT);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  // By now the plot window exists, since the successful plot click has shown it.
  frmRoadGradeOTPlot* w = frmRoadGradeOTPlot::Instance();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(w->Caption(), "Road Grade Overflow Plot - LOB");
  // The plot receives the design Q text as displayed, with its separator, and the Q-Overtop-Left
  // text from row 7.
  EXPECT_EQ(w->UCRoadGradeOF1->DesignQ(), OT(1, 1));
  EXPECT_EQ(w->UCRoadGradeOF1->QOT(), OT(7, 1));
  EXPECT_TRUE(w->UCRoadGradeOF1->LOB());
  // The right side has no points in this column's run: "N/A".
  Fill(*roads->grdRoadGradeProfileR, kRoad);
  Click(ot->cmdPlotRoadGradeOTRight);
  EXPECT_EQ(LastMessage(), frmBackWater::kSelectComputedColumn);
}

// Each side hands the plot the selected column's texts as shown and its own rows.
TEST_F(BackwaterOTTest, RoadGradeCommandsReadTheirSidesRowsOfTheSelectedColumn) {
  TypeCrossing();
  Fill(*roads->grdRoadGradeProfile, kRoad);
  // A three-point right profile, so the compute gives real right-side rows 9 and 10 instead of
  // N/A.
  Fill(*roads->grdRoadGradeProfileR, {{"0", "104.5"}, {"50", "103.5"}, {"100", "104.5"}});
  TypeOTQs({"1500", "3000", "4500"});
  Click(ot->cmdComputeBackwaters);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  frmRoadGradeOTPlot* w = frmRoadGradeOTPlot::Instance();
  ASSERT_NE(w, nullptr);
  const UCRoadGradeOF& plot = *w->UCRoadGradeOF1;
  struct Case {
    QPushButton* button;
    bool lob;
    long qRow, depthRow;
    const char* caption;
  };
  // The left command reads rows 7 and 8 and the right command reads rows 9 and 10; every other
  // value comes from rows that both sides share.
  const Case cases[] = {{ot->cmdPlotRoadGradeOT, true, 7, 8, "Road Grade Overflow Plot - LOB"},
                        {ot->cmdPlotRoadGradeOTRight, false, 9, 10, "Road Grade Overflow Plot - ROB"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.caption);
    // The window is hidden before each click so that IsShown shows that this click raised it.
    w->HideForm();
    // Any row will do: column 3 holds the third discharge, 4500.
    ot->grdBackWaterOT->Select(12, 3);
    Click(k.button);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
    EXPECT_TRUE(w->IsShown());
    EXPECT_EQ(w->Caption(), k.caption);
    EXPECT_EQ(plot.LOB(), k.lob);
    EXPECT_EQ(plot.DesignQ(), "4,500");
    EXPECT_EQ(plot.RP(), OT(0, 3));
    EXPECT_EQ(plot.QOT(), OT(k.qRow, 3));
    EXPECT_EQ(plot.QBridge(), OT(2, 3));
    // Overtop Stage (row 4) and the side's depth are handed over as numbers parsed from the shown
    // text; the other values are handed over as text.
    EXPECT_EQ(plot.QOTElev(), rt::ToDouble(OT(4, 3)));
    EXPECT_EQ(plot.OTMaxDepth(), rt::ToDouble(OT(k.depthRow, 3)));
    EXPECT_FALSE(plot.ToPrinter());
    EXPECT_FALSE(plot.PlotProfileOnly());
    ASSERT_TRUE(plot.RoadGradeProfile());
    EXPECT_TRUE(plot.RoadGradeProfile()->ThereIsData());

    // The caption column: the select message, the plot untouched.
    ot->grdBackWaterOT->Select(12, 0);
    Click(k.button);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              "First, click on a column in the Computed Backwater Grid to select a result for plotting.");
    // A refused click leaves the plot's earlier values in place.
    EXPECT_EQ(plot.DesignQ(), "4,500");
    // A blank column.
    ot->grdBackWaterOT->Select(12, 5);
    Click(k.button);
    EXPECT_EQ(LastMessage(),
              "First, click on a column with computed results in the Computed Backwater Grid to select a result "
              "for plotting.");
    // Cleared so that the next case, and the size check after the loop, start with no messages.
    services.messages.clear();
  }
  // A profile that fails its check: the side's prefix, no window raised, nothing drawn.
  roads->grdRoadGradeProfileR->setTextMatrix(2, 1, "x");
  ot->grdBackWaterOT->Select(12, 3);
  w->HideForm();
  Click(ot->cmdPlotRoadGradeOTRight);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text.rfind("Road Grade Profile - ROB: ", 0), 0u) << LastMessage();
  EXPECT_FALSE(roads->IsShown());
  EXPECT_FALSE(w->IsShown());
  // Selecting column 5 just before the checks below shows that the plot command does not move the
  // current cell.
  ot->grdBackWaterOT->Select(12, 5);
  services.messages.clear();

  // The plots write nothing into the grid and leave its current cell.
  EXPECT_EQ(ot->grdBackWaterOT->Col(), 5);
  EXPECT_EQ(OT(1, 3), "4,500");
  ExpectPointerNormal();
}

// Copies the backwater window's list into this window's list through the copy dialog, with the
// option for the calling window hidden.
TEST_F(BackwaterOTTest, CopyFromTheBackwaterWindow) {
  // This fills the backwater window's list, the source chosen below as kBackWater.
  TypeDesignQs({{"10", "12,500"}, {"25", "300"}});
  Click(ot->cmdCopy);
  frmCopyDesignQs* d = frmCopyDesignQs::Instance();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->optCopyFrom[frmCopyDesignQs::kBackWaterOT]->isHidden());
  d->optCopyFrom[frmCopyDesignQs::kBackWater]->setChecked(true);
  Click(d->cmdCopy);
  EXPECT_EQ(ot->grdDesignQs->TextMatrix(1, 1), "12,500");
  EXPECT_EQ(ot->grdDesignQs->TextMatrix(2, 0), "25");
  // Only two rows are copied; row 3 of the target stays blank.
  EXPECT_EQ(ot->grdDesignQs->TextMatrix(3, 1), "");
}

// A second Copy button re-targets the open dialog; an empty source blanks the target.
TEST_F(BackwaterOTTest, SecondCallerRetargetsTheOpenDialog) {
  TypeDesignQs({{"10", "12,500"}, {"25", "300"}});
  // "999" differs from the source value, so the later "12,500" shows that the copy overwrote row
  // 1.
  ot->grdDesignQs->setTextMatrix(1, 1, "999");
  Click(bw->cmdCopy);
  frmCopyDesignQs* d = frmCopyDesignQs::Instance();
  ASSERT_NE(d, nullptr);
  // A choice made for the first caller, which the re-targeting must clear.
  d->optCopyFrom[frmCopyDesignQs::kBackWaterOT]->setChecked(true);
  Click(ot->cmdCopy);
  ASSERT_EQ(frmCopyDesignQs::Instance(), d) << "the same dialog, re-targeted";
  EXPECT_EQ(d->CalledFrom(), frmCopyDesignQs::kBackWaterOT);
  EXPECT_FALSE(d->optCopyFrom[frmCopyDesignQs::kBackWaterOT]->isChecked()) << "the choice is made again";
  EXPECT_FALSE(d->optCopyFrom[frmCopyDesignQs::kBackWater]->isHidden());
  EXPECT_TRUE(d->optCopyFrom[frmCopyDesignQs::kBackWaterOT]->isHidden());
  d->optCopyFrom[frmCopyDesignQs::kBackWater]->setChecked(true);
  Click(d->cmdCopy);
  EXPECT_EQ(ot->grdDesignQs->TextMatrix(1, 1), "12,500");
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(1, 1), "12,500") << "the first caller is left alone";
  // Runs the pending deferred deletions, so any object queued with deleteLater is destroyed before
  // the dialog is fetched again below.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // From an empty list (the backwater window's, emptied): the target ends blank.
  ot->cmdCopy->click();
  d = frmCopyDesignQs::Instance();
  ASSERT_NE(d, nullptr);
  d->optCopyFrom[frmCopyDesignQs::kBackWater]->setChecked(true);
  // The source is emptied after the dialog opens, so the copy reads it only when the dialog's Copy
  // button is clicked.
  bw->ClearDesignQGrid();
  Click(d->cmdCopy);
  // Every cell of rows 1 to 8, return periods and discharges alike, ends blank.
  for (long r = 1; r <= 8; ++r)
    for (long c = 0; c <= 1; ++c) EXPECT_EQ(ot->grdDesignQs->TextMatrix(r, c), "") << r << "," << c;
}

}  // namespace
