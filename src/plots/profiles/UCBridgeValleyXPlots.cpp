/*
 * Draws the valley and bridge cross-sections together in the combined frame and measures how far
 * apart their lowest points lie once the valley is raised by the elevation offset. PlotTheData2
 * opens the print job and draws the frame lines. It then sets the axes from both sections,
 * computes the offset difference, and draws the valley layer under the bridge layer, whose caption
 * carries that difference. The warning box appears only on screen, and only after the job has
 * ended, so the finished picture stands behind it.
 */
#include "plots/profiles/UCBridgeValleyXPlots.h"

#include <cmath>

#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "platform/Messages.h"

UCBridgeValleyXPlots::UCBridgeValleyXPlots(QWidget* parent) : WaterSurfacePlot(View::Combined, parent) {}

void UCBridgeValleyXPlots::PlotTheData2() {
  Surface& s = Target("VALLEY-BRIDGE CROSS-SECTIONS");
  PaperJob job(s);
  BeginDrawing(s);
  const cBridgeRiverValley& relation = Relation();
  const cXSectionData& valley = RelationValley();
  const cBridgeXSection& bridge = RelationBridge();
  // Only the two sections set the axes: no water level, no deck.
  CombinedExtents(relation, std::nullopt, std::nullopt);
  // ElevationOffset is the value CombinedExtents has just set, so this line must follow that call;
  // e.g. a valley low of 100.0, an offset of 3.5 and a bridge low of 102.0 give 1.5.
  offsetDifference_ = std::fabs(valley.Ymin() + ElevationOffset() - bridge.Ymin());
  // The comparison is strict, so a difference of exactly 1.0 raises no warning.
  offsetWarning_ = offsetDifference_ > 1;

  PlotValleyXSec(valley);
  PlotBridgeXSec(bridge);
  job.End();
  if (!ToPrinter() && offsetWarning_) OffsetErrorMessage();
}

void UCBridgeValleyXPlots::PlotValleyXSec(const cXSectionData& xdata) {
  LayerTitles t;
  t.bottom = "Valley Station (ft)";
  ValleyLayer(xdata, t);
}

void UCBridgeValleyXPlots::PlotBridgeXSec(const cBridgeXSection& xdata) {
  LayerTitles t;
  t.upperLeft = "Elevation at the Bridge (ft)";
  t.caption = " Offset Difference = " + Number(offsetDifference_, 1);
  t.paperTitle = "VALLEY-BRIDGE CROSS-SECTIONS";
  t.titleFactor = 1.5;
  BridgeLayer(xdata, t);
}

void UCBridgeValleyXPlots::OffsetErrorMessage() {
  const std::string text =
      "After translation of the valley cross-section to the bridge cross-section"
      " the elevation difference between the lowest valley elevation and"
      " the lowest bridge elevation (Offset Difference = " +
      Number(offsetDifference_, 2) +
      ")"
      " is more than 1 foot."
      "\r\n\r\n"
      "It is suggested you review your valley cross-section"
      " to determine whether it is representative of a \"typical\" cross-section,"
      " and your bridge cross-section to determine whether it contains areas that"
      " do not contribute to effective flow area. It also suggested you review the"
      " channel slope.";
  Messages::MsgBox(text, MsgButtons::OKOnly, "WARNING");
}
