// The scour window with roadway overtopping: its own layout and grids, the
// compute through the backwater-and-overtopping split and the order of its stops.
#include <QLabel>
#include <QRegularExpression>
#include <functional>

#include "ScourFixture.h"
#include "platform/TabControl.h"
#include "runtime/NumText.h"
#include "windows/backwater/frmCopyDesignQs.h"
#include "windows/input/frmOverFlowProfile.h"

namespace {

class ScourOTTest : public ScourTest {
 protected:
  void SetUp() override {
    ScourTest::SetUp();
    scourOT->Display();
  }
  void TearDown() override {
    if (frmCopyDesignQs* d = frmCopyDesignQs::Instance()) delete d;
    ScourTest::TearDown();
  }
  std::string Detail(long r, long c) const { return Cell(scourOT->grdBackWaterCols, r, c); }
  std::string Offset() const { return brv->txtElevAdjustment->text().toStdString(); }
  bool OffsetWritten() const {
    return QRegularExpression("^-?[0-9,]+\\.[0-9]{3}$").match(brv->txtElevAdjustment->text()).hasMatch();
  }
  void ExpectResultsEmpty() const {
    EXPECT_EQ(scourOT->grdBackWaterCols->Rows(), 61);
    EXPECT_EQ(Detail(1, 1), "");
    EXPECT_EQ(Cell(scourOT->fgScourSummaryResults, 1, 1), "");
    EXPECT_EQ(scourOT->fgScourSummaryResults->Rows(), 10);
    EXPECT_EQ(Cell(scourOT->fgPierCoeffs, 2, 1), "");
  }
};

// The eight controls must sit at their start-up places, in twips, each within one pixel's worth of
// twips, since placement goes through whole pixels on screen.
TEST_F(ScourOTTest, LayoutAndGridsAfterStartUpAndAfterARebuild) {
  frmScour& w = *scourOT;
  struct Place {
    QWidget* widget;
    double left, top;
  };
  const Place places[] = {
      {w.cmdCopy, 120, 720},
      {w.lblUnitsForScour, 240, 1200},
      {w.fgScourSummaryResults, 195, 1440},
      {w.grdBackWaterCols, 210, 720},
      {w.fgGeneralInfo, 195, 495},
      {w.fgPierCoeffs, 240, 840},
      {w.SSTab1, 2970, 1770},
      {w.cmdExportData, 8040, 1290},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.widget->objectName().toStdString());
    EXPECT_NEAR(Twips::Left(p.widget), p.left, Twips::PerPixelX());
    EXPECT_NEAR(Twips::Top(p.widget), p.top, Twips::PerPixelY());
  }
  // All four result grids are read-only; the general grid never shows scroll bars, and the pier
  // grid lets the user drag its column widths.
  for (const FlexGrid* g : {w.fgGeneralInfo, w.fgScourSummaryResults, w.grdBackWaterCols, w.fgPierCoeffs})
    EXPECT_FALSE(g->Editable()) << g->objectName().toStdString();
  EXPECT_EQ(w.fgGeneralInfo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(w.fgGeneralInfo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_TRUE(w.fgPierCoeffs->AllowUserResizingCols());

  // The same start-up shapes are checked twice: once after start-up and once after a compute has
  // grown the grids and the three Initialize calls rebuilt them.
  auto expectStartLayout = [&] {
    const FlexGrid& d = *w.grdBackWaterCols;
    EXPECT_EQ(d.Rows(), 61);
    EXPECT_EQ(d.Cols(), 9);
    EXPECT_EQ(Detail(17, 0), "Live-Bed or Clear-Water Calc.");
    EXPECT_EQ(Detail(44, 0), "ActiveFlow_RA(%)");
    EXPECT_EQ(Detail(60, 0), "HIRE_RA_L_to_y_ratio");
    EXPECT_EQ(w.fgScourSummaryResults->Rows(), 10);
    EXPECT_EQ(w.fgScourSummaryResults->Cols(), 9);
    EXPECT_EQ(w.fgPierCoeffs->Rows(), 5);
    EXPECT_EQ(w.fgPierCoeffs->Cols(), 4);
    EXPECT_EQ(w.fgPierCoeffs->FixedRows(), 1);
    EXPECT_EQ(w.fgPierCoeffs->FixedCols(), 1);
    EXPECT_EQ(w.PierCoeffsRow(), 4);
  };
  expectStartLayout();

  TypeCrossing();
  AddTwoPiers();
  TypeLeftRoad();
  TypeThreeQs(&w);
  Click(w.cmdComputeBackwaters);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  // With two piers, one road and three discharges, the compute adds 8 rows to the 61-row details
  // grid, so the rebuild below has real growth to undo.
  ASSERT_EQ(w.grdBackWaterCols->Rows(), 61 + 8);
  w.InitializeBWColsGrid();
  w.InitializefgScourSummaryResults();
  w.InitializePierCoeffsGrid();
  expectStartLayout();
}

// Discharges low enough to stay under both roads must give the twin the plain window's results,
// with only two more detail rows.
TEST_F(ScourOTTest, DischargesThatDoNotOvertopGiveTheScourWindowsResults) {
  TypeCrossing();
  AddTwoPiers();
  TypeLeftRoad();
  TypeRightRoad();
  // Each window gets its own copy of the same two discharges and its own compute.
  for (frmScour* w : std::vector<frmScour*>{scour, scourOT}) {
    TypeDesignQs(w, {{"2", "150"}, {"5", "200"}});
    Click(w->cmdComputeBackwaters);
    ASSERT_TRUE(services.messages.empty()) << LastMessage();
  }
  const FlexGrid& plain = *scour->grdBackWaterCols;
  // Detail rows 3 and 4 hold the left and right road flows, which are both 0 here; every other row
  // matches the plain grid shifted by two.
  ASSERT_EQ(scourOT->grdBackWaterCols->Rows(), plain.Rows() + 2);
  for (long c = 1; c <= 2; ++c) {
    EXPECT_EQ(Detail(3, c), "0");
    EXPECT_EQ(Detail(4, c), "0");
    // Rows 0 to 2 line up directly. From row 5 on, the twin's row r is compared with the plain row
    // r - 2, so its row 5 against plain row 3.
    for (long r = 0; r < 3; ++r) EXPECT_EQ(Detail(r, c), Cell(&plain, r, c)) << r;
    for (long r = 5; r < scourOT->grdBackWaterCols->Rows(); ++r) {
      EXPECT_EQ(Detail(r, 0), Cell(&plain, r - 2, 0)) << r;
      EXPECT_EQ(Detail(r, c), Cell(&plain, r - 2, c)) << r;
    }
  }
  // The summary, pier-coefficient and general grids must then agree cell for cell, caption column
  // included.
  for (const auto& [mine, theirs] : {std::pair{scourOT->fgScourSummaryResults, scour->fgScourSummaryResults},
                                     std::pair{scourOT->fgPierCoeffs, scour->fgPierCoeffs},
                                     std::pair{scourOT->fgGeneralInfo, scour->fgGeneralInfo}}) {
    ASSERT_EQ(mine->Rows(), theirs->Rows());
    for (long r = 0; r < mine->Rows(); ++r)
      for (long c = 0; c < mine->Cols(); ++c) EXPECT_EQ(Cell(mine, r, c), Cell(theirs, r, c)) << r << "," << c;
  }
}

// A 6,000 discharge overtops the left road, and with only left points the right road carries
// nothing.
TEST_F(ScourOTTest, TheSplitGoesToTheEngineAndALeftProfileAloneLeavesTheRightRoadDry) {
  TypeCrossing();
  TypeLeftRoad();
  roads->txtFlowSkewR->setText("abc");  // never checked without right points
  TypeDesignQs(scourOT, {{"10", "150"}, {"100", "6000"}});
  Click(scourOT->cmdComputeBackwaters);
  ASSERT_TRUE(services.messages.empty()) << LastMessage();
  // Detail row 1 holds the discharge in its display form, with thousands commas; row 2 holds the
  // bridge share and row 3 the left road flow.
  EXPECT_EQ(Detail(1, 2), "6,000");
  const double bridgeQ = rt::ToDouble(Detail(2, 2)), left = rt::ToDouble(Detail(3, 2));
  EXPECT_GT(left, 0);
  EXPECT_EQ(Detail(4, 1), "0");
  EXPECT_EQ(Detail(4, 2), "0");
  // The bridge share and the road flow make up the discharge, to the rounding of the split.
  EXPECT_NEAR(bridgeQ + left, 6000, 2);
  EXPECT_LT(bridgeQ, 6000);
  // The blank left skew was settled as 0 in its box.
  EXPECT_EQ(roads->txtFlowSkew->text(), "0");
  ExpectPointerNormal(scourOT);
}

// Where the compute stops, and with which one message, as the inputs go wrong.
TEST_F(ScourOTTest, ChecksComeInTheirOrder) {
  // Both pieces are joined into the full message a decreasing left station gives.
  const std::string lob = "Road Grade Profile - LOB: ";
  const std::string decreasing =
      "\"Station\" values can not decrease (although they can be equal). Check the \"Station\" values for Point 1 "
      "and Point 2.";
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string message;
    bool offsetWritten;  // the bridge-river-valley window's offset rewritten before the stop
  };
  // The cases together fix the order of the checks: the D50 check comes before the split rewrites
  // the offset, road data comes before the 40 percent, and a decreasing left station is reported
  // before the bad right "x" and before the percent. The low percent is reported only once the
  // split has run.
  const std::vector<Case> cases = {
      {"clear-water without D50 and no discharges",
       [&] {
         scourOT->optContractionMethod[1]->setChecked(true);
         soil->txtD50->setText("");
       },
       frmScour::kNoD50, false},
      {"no road data", [&] { TypeThreeQs(scourOT); }, frmScourOT::kNoRoadData, true},
      {"percent 40 and no road data",
       [&] {
         TypeThreeQs(scourOT);
         scourOT->txtFroehlichActiveFlowPercent->setText("40");
       },
       frmScourOT::kNoRoadData, true},
      {"decreasing left station, bad right unreported",
       [&] {
         TypeThreeQs(scourOT);
         FillRoad(*roads->grdRoadGradeProfile, {{"50", "104"}, {"0", "103"}});
         // A right station of "x" would be an error of its own, but the left check stops the
         // compute first, so only one message appears.
         FillRoad(*roads->grdRoadGradeProfileR, {{"x", "104"}});
         scourOT->txtFroehlichActiveFlowPercent->setText("40");
       },
       lob + decreasing, true},
      {"percent 40 with good inputs, after the split",
       [&] {
         TypeThreeQs(scourOT);
         TypeLeftRoad();
         scourOT->txtFroehlichActiveFlowPercent->setText("40");
       },
       frmScour::kPercentLow, true},
  };
  // Each case starts from a freshly typed crossing. The offset box is blanked, so OffsetWritten
  // shows whether the compute got as far as the split.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TypeCrossing();
    c.arrange();
    brv->txtElevAdjustment->setText("");
    services.messages.clear();
    Click(scourOT->cmdComputeBackwaters);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(LastMessage(), c.message);
    // A false expectation means the box must still be blank, because the stop came before the
    // split.
    EXPECT_EQ(OffsetWritten(), c.offsetWritten) << Offset();
    ExpectResultsEmpty();
    ExpectPointerNormal(scourOT);
    // The inputs, roads and twin are cleared after each case, so no case's typing reaches the next
    // one.
    ResetInputWindows();
    roads->ClearTheData();
    scourOT->ClearData();
  }
}

// When no valley is typed, the valley's own message wins over the 40 percent, and the valley
// window is brought up for the user.
TEST_F(ScourOTTest, ABadValleyIsReportedBeforeTheActiveFlowPercent) {
  TypeBridge();
  TypeRelation();
  TypeLeftRoad();
  TypeThreeQs(scourOT);
  scourOT->txtFroehlichActiveFlowPercent->setText("40");
  Click(scourOT->cmdComputeBackwaters);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(LastMessage(), "There are no data points in the cross-section.");
  EXPECT_TRUE(valley->isVisible());
  ExpectResultsEmpty();
  ExpectPointerNormal(scourOT);
}

// The scour windows' list takes any text (it is checked only by a compute)
// and has the keys of the other design-discharge lists.
TEST_F(ScourOTTest, TheDesignQListTakesAnyTextAndKeepsItsKeys) {
  // The list stores any text as typed. Only a compute validates it, so no message comes up at any
  // point in this test.
  FlexGrid& g = *scourOT->grdDesignQs;
  Type(g, 1, 0, "1eEy5D");
  Type(g, 1, 1, "abc");
  EXPECT_EQ(Cell(&g, 1, 0), "1eEy5D");
  EXPECT_EQ(Cell(&g, 1, 1), "abc");
  g.Select(1, 0);
  QTest::keyClick(&g, Qt::Key_Delete);
  // Delete with only a return-period cell selected keeps its text.
  EXPECT_EQ(Cell(&g, 1, 0), "1eEy5D") << "return periods alone are never blanked";
  // The tab in the clipboard spreads the paste over two columns, starting at the selected cell.
  services.clipboard = "7\t900";
  g.Select(2, 0);
  // With Alt added, Ctrl+V pastes nothing.
  QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Cell(&g, 2, 1), "");
  QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Cell(&g, 2, 1), "900");
  // The selection runs from cell (1,0) to cell (2,1); Shift+Delete blanks all of it.
  g.Select(1, 0, 2, 1);
  QTest::keyClick(&g, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(Cell(&g, 1, 0), "");
  EXPECT_EQ(Cell(&g, 2, 1), "");
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
}

// "Copy" of either twin opens the copy dialog for itself and copies from the other.
TEST_F(ScourOTTest, CopyBetweenTheTwins) {
  // Each way copies from one twin into the other, using the dialog's option index for each window.
  struct Way {
    frmScour* from;
    frmScour* to;
    int fromCode, toCode;
  };
  for (const Way& way : {Way{scour, scourOT, frmCopyDesignQs::kScour, frmCopyDesignQs::kScourOT},
                         Way{scourOT, scour, frmCopyDesignQs::kScourOT, frmCopyDesignQs::kScour}}) {
    SCOPED_TRACE(way.toCode);
    way.from->ClearDesignQGrid();
    way.to->ClearDesignQGrid();
    // The source has a second row with no return period, and the target has a row 3 that the copy
    // must wipe out.
    TypeDesignQs(way.from, {{"10", "1,500"}, {"", "300"}});
    TypeDesignQs(way.to, {{"", ""}, {"", ""}, {"500", "9000"}});
    ASSERT_TRUE(way.to->cmdCopy->isEnabled());
    Click(way.to->cmdCopy);
    frmCopyDesignQs* d = frmCopyDesignQs::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->CalledFrom(), way.toCode);
    // The caller's own option is hidden, and the other twin's option must be enabled before it can
    // be chosen.
    EXPECT_TRUE(d->optCopyFrom[way.toCode]->isHidden());
    ASSERT_TRUE(d->optCopyFrom[way.fromCode]->isEnabled());
    d->optCopyFrom[way.fromCode]->setChecked(true);
    Click(d->cmdCopy);
    // Flushing deferred deletions lets the dialog that Copy closed go away, so Instance() returns
    // null after it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmCopyDesignQs::Instance(), nullptr);
    EXPECT_EQ(Cell(way.to->grdDesignQs, 1, 0), "10");
    EXPECT_EQ(Cell(way.to->grdDesignQs, 1, 1), "1,500");
    EXPECT_EQ(Cell(way.to->grdDesignQs, 2, 1), "300");
    EXPECT_EQ(Cell(way.to->grdDesignQs, 3, 1), "");  // the caller's list was cleared first
  }
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
}

}  // namespace
