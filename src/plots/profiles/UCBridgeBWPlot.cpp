/*
 * Supplies the plain backwater variant of the bridge view: its result comes from mcBackWaterComps,
 * h* is Hbw, and the legend shows a single Q.
 */
#include "plots/profiles/UCBridgeBWPlot.h"

#include "compute/cBackWater.h"

UCBridgeBWPlot::UCBridgeBWPlot(QWidget* parent) : BridgeViewPlot(parent) {}

// The pointer is read at each load, so mcBackWaterComps must be set before PlotTheData2.
WSPlotResult UCBridgeBWPlot::ReadResult() const { return WSPlotResult::FromBackwater(mcBackWaterComps.get()); }

double UCBridgeBWPlot::HStar() const { return Result().Hbw; }

std::string UCBridgeBWPlot::PaperTitle() const { return "BACKWATER: BRIDGE"; }

std::string UCBridgeBWPlot::Legend() const {
  const WSPlotResult& r = Result();
  // Discharges print with no decimals, depths and stages with two, and areas with one.
  return LegendText(r.RP, {{", Q = ", r.Q, 0},
                           {", h* = ", r.Hbw, 2},
                           {", Freeboard = ", r.FreeBoard, 2},
                           {", Bridge Stage = ", r.BridgeStage, 2},
                           {", An2 = ", r.An2, 1},
                           {", Skewed An2 = ", r.An2Skew, 1},
                           {", Vn2 = ", r.Vn2, 2}});
}
