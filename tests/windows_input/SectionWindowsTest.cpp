// The valley, bridge and bridge-river-valley windows: readers, caller choices,
// the slope copy and the elevation difference, and the window frame.
#include <QFocusEvent>

#include "InputWindowsFixture.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include <QGroupBox>

#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "plots/input/UCBridgeXSecPlot.h"
#include "plots/input/UCXSecPlot.h"

namespace {

using Sections = InputWindows;

// The focus-out event is sent straight to the widget, so its leave handler runs without moving
// real focus.
void LoseFocus(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &out);
}

TEST_F(Sections, ClearedWindowsHoldNumberedEmptyGrids) {
  for (FlexGrid* g : {valley->grdXSection, bridge->grdBridgeXSection}) {
    EXPECT_EQ(g->Rows(), 51);
    EXPECT_EQ(g->TextMatrix(1, 0), "1");
    EXPECT_EQ(g->TextMatrix(50, 0), "50");
    EXPECT_EQ(g->TextMatrix(0, 0), " \r\nPoint");
    EXPECT_EQ(g->TextMatrix(0, 1), "Station\r\n(ft)");
    // Column widths are in twips: 700 for the point number column and 1000 for stations.
    EXPECT_EQ(g->ColWidth(0), 700);
    EXPECT_EQ(g->ColWidth(1), 1000);
  }
  EXPECT_EQ(valley->grdXSection->Cols(), 4);
  EXPECT_EQ(valley->grdXSection->TextMatrix(0, 3), "Manning\r\nn");
  EXPECT_EQ(bridge->grdBridgeXSection->Cols(), 3);
  // Inserted rows and typed values are gone after a reset.
  valley->grdXSection->setRows(60);
  valley->grdXSection->setTextMatrix(55, 2, "7");
  valley->txtChannelSlope->setText("0.1");
  valley->ClearData();
  EXPECT_EQ(valley->grdXSection->Rows(), 51);
  EXPECT_EQ(valley->txtChannelSlope->text(), "");
  EXPECT_EQ(bridge->CmboAbutments->currentIndex(), -1);
  ASSERT_EQ(bridge->CmboAbutments->count(), 5);
  EXPECT_EQ(bridge->CmboAbutments->itemText(2), "45-Degree Wing Wall");
  // The combo's item index and its stored type differ: item 2 carries type 3, which the abutment
  // reader returns.
  EXPECT_EQ(bridge->CmboAbutments->itemData(2).toInt(), 3);
}

TEST_F(Sections, TheValleyReaderSkipsBlankRowsAndNamesPointsByRow) {
  // The filled rows are 3, 4 and 7, with blank rows between them. The slope is read trimmed of
  // spaces, as "0.001".
  SetRow(*valley->grdXSection, 3, {"0", "110", "0.05"});
  SetRow(*valley->grdXSection, 4, {"50", "100", ""});
  SetRow(*valley->grdXSection, 7, {"100", "110", ""});
  valley->txtChannelSlope->setText(" 0.001 ");
  valley->txtValleyOverBanks[0]->setText("10");
  valley->txtValleyOverBanks[1]->setText("90");
  auto x = valley->ReadValleyXSection(valley, false, false, "");
  ASSERT_TRUE(x);
  EXPECT_EQ(x->NumDataPoints(), 4);
  EXPECT_EQ(x->ChannelSlope(), "0.001");
  // The bad elevation is named "Point 7" after its grid row, not after its place among the filled
  // points.
  valley->grdXSection->setTextMatrix(7, 2, "x");
  EXPECT_FALSE(valley->ReadValleyXSection(valley, false, false, ""));
  EXPECT_NE(LastMessage().find("Point 7"), std::string::npos) << LastMessage();
}

TEST_F(Sections, ABadSlopeInTheValleysOwnPlotHasNoPrefixAndRaisesNothing) {
  FillValley();
  valley->txtChannelSlope->setText("abc");
  bridge->Display();
  // The valley's own plot command reports with no prefix, leaves the valley hidden and keeps the
  // bridge window active.
  valley->cmdPlotXSection_Click();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(LastMessage(), "The \"Channel Slope\" value can not be evaluated as a number. Please re-enter.");
  EXPECT_FALSE(valley->IsShown());
  EXPECT_EQ(area.activeSubWindow(), bridge->SubWindow());
}

TEST_F(Sections, TheValleyReaderFollowsEachCallersChoices) {
  FillValley();
  valley->txtChannelSlope->setText("abc");
  const std::string msg = "The \"Channel Slope\" value can not be evaluated as a number. Please re-enter.";

  // Backwater plot commands: prefix, window shown but not raised.
  brv->Display();
  // With these arguments the message gets the given prefix, and the valley is shown but the
  // calling window stays active.
  EXPECT_FALSE(valley->ReadValleyXSection(brv, true, false, "VALLEY CHANNEL CROSS-SECTION: "));
  EXPECT_EQ(LastMessage(), "VALLEY CHANNEL CROSS-SECTION: " + msg);
  EXPECT_TRUE(valley->IsShown());
  EXPECT_EQ(area.activeSubWindow(), brv->SubWindow());

  // Compute commands and the relation window: no prefix, shown and raised.
  valley->HideForm();
  brv->Display();
  // With the last flag true the message has no prefix, and the valley window is shown and raised.
  EXPECT_FALSE(valley->ReadValleyXSection(brv, true, true, ""));
  EXPECT_EQ(LastMessage(), msg);
  EXPECT_TRUE(valley->IsShown());
  EXPECT_EQ(area.activeSubWindow(), valley->SubWindow());
}

TEST_F(Sections, LeavingTheSlopeBoxCopiesTheSlopeAndRecomputesTheDifference) {
  brv->txtValleyToBridgeDistance->setText("-500");
  valley->txtChannelSlope->setText(" 0.001 ");
  EXPECT_EQ(brv->lblCopyChannelSlope->text(), "") << "the label follows only on leaving the box";
  // The copy happens only on focus-out. The difference is slope times distance: 0.001 × -500 =
  // -0.5, shown with three decimals as "-0.500".
  LoseFocus(valley->txtChannelSlope);
  EXPECT_EQ(brv->lblCopyChannelSlope->text(), "0.001");
  EXPECT_EQ(brv->txtElevAdjustment->text(), "-0.500");

  // The distance box: Enter recomputes without leaving; text that is no number empties the difference.
  brv->txtValleyToBridgeDistance->setText("-1500");
  // Enter recomputes the difference while focus stays in the box: 0.001 × -1500 = "-1.500".
  QTest::keyClick(brv->txtValleyToBridgeDistance, Qt::Key_Return);
  EXPECT_EQ(brv->txtElevAdjustment->text(), "-1.500");
  brv->txtValleyToBridgeDistance->setText("abc");
  LoseFocus(brv->txtValleyToBridgeDistance);
  EXPECT_EQ(brv->txtElevAdjustment->text(), "");
  // Any slope text is copied, and a product beyond the range of numbers leaves it empty.
  valley->txtChannelSlope->setText("1E300");
  brv->txtValleyToBridgeDistance->setText("1E300");
  // The slope text is copied as typed, while 1E300 × 1E300 exceeds the double range and leaves the
  // difference empty without a message.
  LoseFocus(valley->txtChannelSlope);
  EXPECT_EQ(brv->lblCopyChannelSlope->text(), "1E300");
  EXPECT_EQ(brv->txtElevAdjustment->text(), "");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(Sections, NoAbutmentTypeStopsEveryBridgeReader) {
  FillValley();
  FillBridge();
  FillRelation();
  bridge->CmboAbutments->setCurrentIndex(-1);
  // The bridge's own plot command shows the message with no prefix and does not show the bridge
  // window.
  bridge->cmdPlotXSection_Click();
  EXPECT_EQ(LastMessage(), "Please select a Bridge Abutment Type.");
  EXPECT_FALSE(bridge->IsShown()) << "its own command raises no window";

  piers->Display();
  brv->Display();
  // From the relation window the message is prefixed "BRIDGE CROSS-SECTION: ", and the bridge
  // window is shown and raised.
  brv->cmdPlotXSecs_Click();
  EXPECT_EQ(LastMessage(), "BRIDGE CROSS-SECTION: Please select a Bridge Abutment Type.");
  EXPECT_TRUE(bridge->IsShown());
  EXPECT_EQ(area.activeSubWindow(), bridge->SubWindow());

  bridge->CmboAbutments->setCurrentIndex(2);
  auto b = bridge->ReadBridgeXSection(brv, true, true, "");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->AbutmentType(), 3);
}

TEST_F(Sections, AHalfFilledDeckSideIsLeftOutAndABadOneIsNamed) {
  FillBridge();
  // Only the left abutment station is set, so the deck is left out: the read succeeds, the deck
  // data is not valid and no message appears.
  bridge->txtAbutStation[0]->setText("5");
  auto b = bridge->ReadBridgeXSection(bridge, false, false, "");
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->ValidDeckData());
  EXPECT_TRUE(services.messages.empty());
  // Letters in that box fail the read, with a message naming the LEFT side.
  bridge->txtAbutStation[0]->setText("abc");
  EXPECT_FALSE(bridge->ReadBridgeXSection(bridge, false, false, ""));
  EXPECT_NE(LastMessage().find("LEFT"), std::string::npos) << LastMessage();
}

TEST_F(Sections, TheRelationChecksTheSkewAndWritesTheOffsetBack) {
  FillValley();
  FillRelation();
  auto x = valley->ReadValleyXSection(brv, true, true, "");
  ASSERT_TRUE(x);
  brv->txtElevAdjustment->setText("999");
  // Skew angles of exactly 90 and -90 are refused, while 89.9 passes.
  brv->txtBridgeRiverAngle->setText("90");
  EXPECT_FALSE(brv->ReadBridgeRiverValley(brv, false, false, *x));
  EXPECT_EQ(LastMessage(), "The Bridge Skew Angle must be between -90 and 90 degrees.");
  EXPECT_EQ(brv->txtElevAdjustment->text(), "999") << "a failed check leaves the box";
  brv->txtBridgeRiverAngle->setText("-90");
  EXPECT_FALSE(brv->ReadBridgeRiverValley(brv, false, false, *x));
  brv->txtBridgeRiverAngle->setText("89.9");
  auto r = brv->ReadBridgeRiverValley(brv, false, false, *x);
  ASSERT_TRUE(r);
  // A passing check writes the offset back as slope times distance: 0.001 × -500 = -0.500.
  EXPECT_EQ(brv->txtElevAdjustment->text(), "-0.500");
  EXPECT_DOUBLE_EQ(r->ElevOffSetValue(), -0.5);
}

TEST_F(Sections, TheRelationTakesTheSlopeFromTheValleyBoxNotTheLabel) {
  FillValley();
  FillBridge();
  FillRelation();
  // The label and the valley box are given different slopes: the result 0.002 × -500 = -1.000
  // shows the box is used, and the label is left unchanged.
  brv->lblCopyChannelSlope->setText("0.001");
  valley->txtChannelSlope->setText("0.002");
  brv->cmdPlotXSecs_Click();
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(brv->txtElevAdjustment->text(), "-1.000");
  EXPECT_EQ(brv->lblCopyChannelSlope->text(), "0.001");
}

TEST_F(Sections, ABadValleyFromTheRelationWindowComesToTheFrontWithoutPrefix) {
  FillBridge();
  FillRelation();
  brv->Display();
  // A valley with no points is reported without prefix, and the valley window is brought to the
  // front.
  brv->cmdPlotXSecs_Click();
  EXPECT_EQ(LastMessage(), "There are no data points in the cross-section.");
  EXPECT_EQ(area.activeSubWindow(), valley->SubWindow());
  // One datum alone is refused by the relation; its message has no prefix either.
  FillValley();
  // A single datum value is refused by the relation with a message carrying no BRIDGE prefix, and
  // the relation window stays in front.
  brv->txtDatum[0]->setText("100");
  brv->Display();
  brv->cmdPlotXSecs_Click();
  EXPECT_EQ(LastMessage().find("BRIDGE"), std::string::npos) << LastMessage();
  EXPECT_EQ(area.activeSubWindow(), brv->SubWindow());
}

TEST_F(Sections, ResizingBelowTheMinimumSnapsBackAndTheCloseBoxOnlyHides) {
  for (Form* f : std::vector<Form*>{valley, bridge, brv, piers}) {
    f->Display();
    // A resize far below the minimum snaps back to within 15 twips of the minimum width and
    // height.
    f->SubWindow()->resize(50, 40);
    EXPECT_GE(f->Width() + 15, f->MinWidth()) << f->objectName().toStdString();
    EXPECT_GE(f->Height() + 15, f->MinHeight()) << f->objectName().toStdString();
  }
  EXPECT_NEAR(valley->MinWidth(), 7875, 1);
  EXPECT_NEAR(valley->MinHeight(), 5490, 1);
  EXPECT_NEAR(brv->MinWidth(), 12015 + brv->BorderWidth(), 16);
  EXPECT_NEAR(piers->MinHeight(), 10350 + piers->BorderHeight(), 16);

  FillValley();
  valley->Display();
  // Closing the sub-window only hides the form: shown again, it still holds the station 50 in row
  // 2 and the slope 0.001.
  valley->SubWindow()->close();
  EXPECT_FALSE(valley->IsShown());
  valley->Display();
  EXPECT_TRUE(valley->IsShown());
  EXPECT_EQ(valley->grdXSection->TextMatrix(2, 1), "50");
  EXPECT_EQ(valley->txtChannelSlope->text(), "0.001");
}

TEST_F(Sections, ThePlotsStretchWithTheWindow) {
  valley->Display();
  valley->setWidth(12000);
  valley->setHeight(9000);
  // After the resize the plot's right edge and the grid's bottom edge sit 100 twips inside the
  // window's inner area.
  EXPECT_NEAR(Twips::Left(valley->XSecPlot) + Twips::Width(valley->XSecPlot), valley->ScaleWidth() - 100, 30);
  EXPECT_NEAR(Twips::Top(valley->grdXSection) + Twips::Height(valley->grdXSection), valley->ScaleHeight() - 100, 30);
  piers->Display();
  piers->setWidth(16000);
  // The piers frame spans the full inner width, and its plot's right edge stays 100 twips inside
  // it.
  EXPECT_NEAR(Twips::Width(piers->fraForm), piers->ScaleWidth(), 30);
  EXPECT_NEAR(Twips::Left(piers->UCBridgeXSecPlot1) + Twips::Width(piers->UCBridgeXSecPlot1),
              piers->ScaleWidth() - 100, 30);
}

}  // namespace
