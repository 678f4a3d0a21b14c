/*
 * Draws the valley and bridge sections in one view. Both subclasses use the same order: load the
 * result, set extents from the upper bridge surface and the valley stage, draw the valley layer,
 * then the bridge layer over it, then the piers, the water surfaces and the b data. Subclasses
 * supply the result, h*, the paper title and the legend.
 */
#include "plots/profiles/CombinedViewPlot.h"

#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "model/modPiers.h"

namespace {
// A blue apart from the pure blue of the bridge stage.
constexpr long kValleyWaterBlue = 0xF00101;
}  // namespace

CombinedViewPlot::CombinedViewPlot(QWidget* parent) : WaterSurfacePlot(View::Combined, parent) {}

void CombinedViewPlot::PlotTheData2() {
  Surface& s = Target(PaperTitle());
  PaperJob job(s);
  BeginDrawing(s);
  const cBridgeRiverValley& relation = Relation();
  const cXSectionData& valley = RelationValley();
  const cBridgeXSection& bridge = RelationBridge();
  // The result must be loaded first: CombinedExtents and HStar both read it.
  LoadResult([this] { return ReadResult(); });
  // The extents take in the upper bridge surface and the valley stage, so both water lines fit on
  // the frame.
  CombinedExtents(relation, Result().BridgeStage + HStar(), Result().ValleyStage);
  // The valley layer gives only the bottom title. The later bridge layer adds the elevation title
  // and the paper title.
  PlotValleyXSec(valley);
  PlotBridgeXSec(bridge);
  PlotThePiers(bridge, modPiers::GetPiers(), true);
  if (PlotWSLine()) PlotWSLines();
  Plot_b_Data();
  job.End();
}

void CombinedViewPlot::PlotValleyXSec(const cXSectionData& xdata) {
  LayerTitles t;
  t.bottom = "Valley Stationing (ft)";
  ValleyLayer(xdata, t);
}

void CombinedViewPlot::PlotBridgeXSec(const cBridgeXSection& xdata) {
  LayerTitles t;
  t.upperLeft = "Elevation at Bridge (ft)";
  t.paperTitle = PaperTitle();
  BridgeLayer(xdata, t);
}

void CombinedViewPlot::PlotThePiers(const cBridgeXSection& xdata, cPiers& piers, bool /*bPlotPiers*/) {
  PierBoxes(xdata, piers);
}

void CombinedViewPlot::PlotWSLines() {
  const WSPlotResult& r = Result();
  WaterSurface valleyStage;
  valleyStage.level = r.ValleyStage;
  valleyStage.screenColor = kValleyWaterBlue;
  valleyStage.screenWidth = 1;
  valleyStage.label = "Valley Stage at Bridge";
  valleyStage.place = LabelPlace::FirstLeft;
  valleyStage.standsOnLine = false;
  // The valley stage is drawn on the valley section, while the two bridge surfaces are drawn on
  // the bridge section.
  WaterSurfaceOn(RelationValley(), valleyStage);

  const cBridgeXSection& bridge = RelationBridge();
  WaterSurface upper;
  upper.level = r.BridgeStage + HStar();
  upper.screenColor = PlotColor::kRed;
  // This surface is drawn two wide here, against one in the bridge view.
  upper.screenWidth = 2;
  upper.label = "Bridge Stage + h*";
  upper.place = LabelPlace::LastRight;
  upper.standsOnLine = true;
  WaterSurfaceOn(bridge, upper);

  // The copy keeps the width and the LastRight place of the upper surface.
  WaterSurface lower = upper;
  lower.level = r.BridgeStage;
  lower.screenColor = PlotColor::kBlue;
  lower.label = "Bridge Stage";
  lower.standsOnLine = false;
  WaterSurfaceOn(bridge, lower);

  PrintLegend(Legend());
}

// The b markers come from the valley section, unlike the bridge view, which draws them from the
// result's bridge b-stations.
void CombinedViewPlot::Plot_b_Data() { ValleyBData(RelationValley()); }
