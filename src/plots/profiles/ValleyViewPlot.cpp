/*
 * Draws the valley view shared by the backwater plots; each subclass supplies the result row, the
 * page title and the legend through three virtual methods. PlotTheData2 loads the result before
 * setting the extents, because the stage can raise the top. It then draws the ground, then the
 * water surface and legend when PlotWSLine is set, and the b-width markers in every case.
 */
#include "plots/profiles/ValleyViewPlot.h"

#include "model/cBridgeRiverValley.h"
#include "model/cXSectionData.h"

ValleyViewPlot::ValleyViewPlot(QWidget* parent) : WaterSurfacePlot(View::Valley, parent) {}

void ValleyViewPlot::PlotTheData2() {
  Surface& s = Target(PaperTitle());
  PaperJob job(s);
  BeginDrawing(s);
  const cXSectionData& valley = RelationValley();
  // The row is read once per drawing; PlotWSLines and Plot_b_Data use the stored copy.
  LoadResult([this] { return ReadResult(); });
  // The frame reaches 1 ft above the water; h* is not added.
  ValleyExtents(valley, Result().ValleyStage);
  PlotValleyXSec(valley);
  if (PlotWSLine()) PlotWSLines();
  // This runs whether or not PlotWSLine is set; ValleyBData itself skips rows without a b-width
  // result.
  Plot_b_Data();
  job.End();
}

void ValleyViewPlot::PlotValleyXSec(const cXSectionData& xdata) {
  LayerTitles t;
  t.bottom = "Valley Stationing (ft)";
  t.upperLeft = "Elevation at Valley (ft)";
  t.paperTitle = PaperTitle();
  ValleyLayer(xdata, t);
}

void ValleyViewPlot::PlotWSLines() {
  WaterSurface w;
  w.level = Result().ValleyStage;
  w.screenColor = PlotColor::kBlue;
  w.screenWidth = 2;
  w.label = "Stage at Valley";
  w.place = LabelPlace::FirstMiddle;
  w.standsOnLine = true;
  WaterSurfaceOn(RelationValley(), w);
  PrintLegend(Legend());
}

void ValleyViewPlot::Plot_b_Data() { ValleyBData(RelationValley()); }
