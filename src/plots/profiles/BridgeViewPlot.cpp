/*
 * Draws the bridge view in a fixed order: the target and paper job, the relation's bridge section,
 * the result read through the subclass, extents, then the layers and the b markers. Subclasses
 * supply only the result, h*, the paper title and the legend, so the variants with and without
 * overtopping share this drawing path.
 */
#include "plots/profiles/BridgeViewPlot.h"

#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/modPiers.h"

BridgeViewPlot::BridgeViewPlot(QWidget* parent) : WaterSurfacePlot(View::Bridge, parent) {}

void BridgeViewPlot::PlotTheData2() {
  Surface& s = Target(PaperTitle());
  PaperJob job(s);
  BeginDrawing(s);
  const cBridgeXSection& bridge = RelationBridge();
  // The result must be loaded before BridgeExtents, because the extents read Result().BridgeStage
  // plus HStar(), and HStar itself reads Result.
  LoadResult([this] { return ReadResult(); });
  cPiers& piers = modPiers::GetPiers();
  // The extents take in the upper water surface and the project's piers.
  BridgeExtents(bridge, Result().BridgeStage + HStar(), &piers);
  PlotBridgeXSec(bridge);
  PlotThePiers(bridge, piers, true);
  if (PlotWSLine()) PlotWSLines();
  Plot_b_Data();
  job.End();
}

void BridgeViewPlot::PlotBridgeXSec(const cBridgeXSection& xdata) {
  LayerTitles t;
  t.bottom = "Bridge Stationing (ft)";
  t.upperLeft = "Elevation at Bridge (ft)";
  t.paperTitle = PaperTitle();
  BridgeLayer(xdata, t);
}

void BridgeViewPlot::PlotThePiers(const cBridgeXSection& xdata, cPiers& piers, bool /*bPlotPiers*/) {
  PierBoxes(xdata, piers);
}

void BridgeViewPlot::PlotWSLines() {
  const cBridgeXSection& bridge = RelationBridge();
  const WSPlotResult& r = Result();
  WaterSurface upper;
  upper.level = r.BridgeStage + HStar();
  upper.screenColor = PlotColor::kRed;
  upper.screenWidth = 1;
  upper.label = "Stage at Bridge + h*";
  upper.place = LabelPlace::FirstMiddle;
  upper.standsOnLine = true;
  WaterSurfaceOn(bridge, upper);

  // The lower surface starts as a copy of the upper one, keeping its width and label place. Only
  // its level, colour, label and standsOnLine change.
  WaterSurface lower = upper;
  lower.level = r.BridgeStage;
  lower.screenColor = PlotColor::kBlue;
  lower.label = "Stage at Bridge";
  lower.standsOnLine = false;
  WaterSurfaceOn(bridge, lower);

  PrintLegend(Legend());
}

void BridgeViewPlot::Plot_b_Data() {
  const WSPlotResult& r = Result();
  const double foot = HB(r.BridgeBElev);
  // The b markers reach from the b elevation up to 100 frame units below the top, so a frame top
  // of 5000 ends them at 4900.
  const double top = Frame().yT - 100;
  BMarker(XB(r.BridgeBLeftStation), foot, top, true);
  BMarker(XB(r.BridgeBRightStation), foot, top, false);
}
