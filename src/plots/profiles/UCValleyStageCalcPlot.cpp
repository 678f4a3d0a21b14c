/*
 * Draws one stage-calculation row on its own valley section: the ground, the stage line and the
 * host's texts as the legend. PlotTheData2 fixes the axes from the section alone and stretches the
 * depth axis to reach the stage before any layer is drawn. On screen it then marks a plot as
 * showing, which is what lets the host print it.
 */
#include "plots/profiles/UCValleyStageCalcPlot.h"

#include "model/cXSectionData.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

UCValleyStageCalcPlot::UCValleyStageCalcPlot(QWidget* parent) : WaterSurfacePlot(View::Valley, parent) {}

void UCValleyStageCalcPlot::ClearThePlot() {
  WaterSurfacePlot::ClearThePlot();
  activePlot_ = false;
}

const cXSectionData& UCValleyStageCalcPlot::Valley() const {
  // Object not set (91) is raised when no section has been given.
  if (!valley_) rt::Fail(rt::kObjectNotSet);
  return *valley_;
}

void UCValleyStageCalcPlot::PlotTheData2() {
  Surface& s = Target("VALLEY STAGE");
  PaperJob job(s);
  BeginDrawing(s);
  const cXSectionData& valley = Valley();
  // The stage text is converted after the frame lines are drawn, so a stage that is not a number
  // fails with those lines already on the target.
  stageValue_ = rt::ToDouble(stage_);

  // The axes of the section alone; a stage above the scaled top becomes the
  // top itself, with the number of intervals kept.
  ValleyExtents(valley, std::nullopt);
  PlotFrame& f = MutableFrame();
  const double stageDepth = stageValue_ - valley.Ymin();
  // The comparison is in single precision like the other extents; e.g. a ground low of 95 and a
  // stage of 103.4 give a depth of 8.4, which replaces a scaled top of 8.0 exactly, without the 1
  // ft margin that ValleyExtents adds.
  if (static_cast<float>(stageDepth) > f.depth.max) {
    f.depth.max = stageDepth;
    // Rescaling makes X, HV and the labels use the new top.
    f.ComputeScales();
  }

  PlotValleyXSec(valley);
  if (PlotWSLine()) PlotWSLines();
  job.End();
  // A paper drawing leaves the flag as it was.
  if (!ToPrinter()) activePlot_ = true;
}

void UCValleyStageCalcPlot::PlotValleyXSec(const cXSectionData& xdata) {
  LayerTitles t;
  t.bottom = "Station (ft)";
  t.upperLeft = "Elevation (ft)";
  t.paperTitle = "VALLEY STAGE";
  ValleyLayer(xdata, t);
}

void UCValleyStageCalcPlot::PlotWSLines() {
  WaterSurface w;
  w.level = stageValue_;
  w.screenColor = PlotColor::kBlue;
  w.screenWidth = 2;
  w.label = "Valley Stage";
  w.place = LabelPlace::FirstMiddle;
  w.standsOnLine = true;
  WaterSurfaceOn(Valley(), w);
  // The host's texts, unformatted.
  PrintLegend("RP = " + rp_ + ", Q = " + q_ + ", Stage = " + stage_ + ", Depth = " + depth_);
}
