// The windows' plot and print-the-plot commands, drawn on recording surfaces.
#include "InputWindowsFixture.h"
#include "model/cBridgeRiverValley.h"
#include "platform/RecordingSurface.h"
#include "plots/input/UCBridgeRiverAnglePlot.h"
#include "plots/input/UCBridgeXSecPlot.h"
#include "plots/input/UCXSecPlot.h"
#include "plots/profiles/UCBridgeValleyXPlots.h"

namespace {

// Each test redirects a plot control to these surfaces so it can count the drawing calls and the
// ended print documents.
struct PlotCommands : InputWindows {
  RecordingSurface screen{12000, 8000};
  RecordingSurface paper{11520, 15120, true};
};

TEST_F(PlotCommands, TheValleyIsPlottedOnScreenAndPrintedOnOnePage) {
  valley->XSecPlot->RedirectForTests(&screen, &paper);
  valley->cmdPlotXSection_Click();
  // With an empty grid, the check fails: a message is shown and nothing is drawn.
  EXPECT_EQ(LastMessage(), "There are no data points in the cross-section.");
  EXPECT_TRUE(screen.CallsOf("Line").empty()) << "nothing drawn after a failed check";

  FillValley();
  valley->cmdPlotXSection_Click();
  EXPECT_FALSE(screen.CallsOf("Line").empty());
  // Plotting on screen does not touch the paper.
  EXPECT_TRUE(paper.calls.empty());
  valley->cmdPrintValleyXSec_Click();
  // Printing produces exactly one ended document.
  EXPECT_EQ(paper.EndDocs(), 1);
  EXPECT_TRUE(valley->XSecPlot->ToPrinter()) << "kept until the next plot command";
  valley->cmdPlotXSection_Click();
  // The next plot command clears ToPrinter and does not print again, so EndDocs stays at 1.
  EXPECT_FALSE(valley->XSecPlot->ToPrinter());
  EXPECT_EQ(paper.EndDocs(), 1);
}

TEST_F(PlotCommands, OnlyThePiersWindowDrawsThePiers) {
  FillBridge();
  modPiers::GetPiers().AddAPier(40, 111, 1, 2, 10);
  bridge->UCBridgeXSecPlot1->RedirectForTests(&screen, &paper);
  bridge->cmdPlotXSection_Click();
  // The bridge window's Box count is the baseline without piers.
  const size_t withoutPiers = screen.CallsOf("Box").size();

  RecordingSurface piersScreen{12000, 8000};
  piers->UCBridgeXSecPlot1->RedirectForTests(&piersScreen, &paper);
  piers->cmdPlot_Click();
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  // The piers window draws one Box more, for the single pier in the set.
  EXPECT_EQ(piersScreen.CallsOf("Box").size(), withoutPiers + 1);

  piers->cmdPrintThePlot_Click();
  EXPECT_EQ(paper.EndDocs(), 1);
}

TEST_F(PlotCommands, ABadBridgeFromThePiersWindowRaisesTheBridgeWindowWithoutPrefix) {
  piers->UCBridgeXSecPlot1->RedirectForTests(&screen, &paper);
  piers->Display();
  piers->cmdPlot_Click();
  EXPECT_EQ(LastMessage(), "There are no data points in the cross-section.");
  // A failed bridge check from the piers window reports the message unprefixed, activates the
  // bridge window, and draws nothing.
  EXPECT_EQ(area.activeSubWindow(), bridge->SubWindow());
  EXPECT_TRUE(screen.calls.empty());
}

TEST_F(PlotCommands, TheRelationWindowDrawsTheOverlayAndTheSkewSketchAndPrintsTheOverlayOnly) {
  FillValley();
  FillBridge();
  FillRelation();
  brv->txtBridgeRiverAngle->setText(" 30 ");
  RecordingSurface sketch{6000, 4000};
  // The skew sketch has no paper surface, because only the overlay is printed.
  brv->UCBridgeRiverPlot->RedirectForTests(&sketch, nullptr);
  brv->UCBridgeValleyXPlots1->RedirectForTests(&screen, &paper);
  // Printing ends one document and leaves both screen surfaces untouched.
  brv->cmdPrtCrossSection_Click();
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(paper.EndDocs(), 1);
  EXPECT_TRUE(screen.calls.empty());
  EXPECT_TRUE(sketch.calls.empty()) << "printing leaves the sketch alone";

  brv->cmdPlotXSecs_Click();
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_FALSE(screen.CallsOf("Line").empty());
  EXPECT_FALSE(sketch.CallsOf("Line").empty());
  // The padded " 30 " reaches the sketch trimmed to "30".
  EXPECT_EQ(brv->UCBridgeRiverPlot->AngleText(), "30");
  EXPECT_FALSE(brv->UCBridgeValleyXPlots1->ToPrinter());
  EXPECT_EQ(paper.EndDocs(), 1);
  // The relation handed over carries the two sections it was checked with.
  ASSERT_TRUE(brv->UCBridgeValleyXPlots1->BridgeRiverValley());
  EXPECT_TRUE(brv->UCBridgeValleyXPlots1->BridgeRiverValley()->VXSection());
  EXPECT_TRUE(brv->UCBridgeValleyXPlots1->BridgeRiverValley()->BXSection());
  // -0.5 equals the valley-to-bridge distance of -500 times the channel slope of 0.001 set by the
  // fill helpers.
  EXPECT_DOUBLE_EQ(brv->UCBridgeValleyXPlots1->BridgeRiverValley()->ElevOffSetValue(), -0.5);
}

}  // namespace
