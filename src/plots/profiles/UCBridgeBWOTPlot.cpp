/*
 * Supplies the overtopping variant of the bridge view: its result comes from mcBWOT, h* is HbwOT,
 * and the legend names both the design and the bridge discharges.
 */
#include "plots/profiles/UCBridgeBWOTPlot.h"

#include "compute/cBackwaterOT.h"

UCBridgeBWOTPlot::UCBridgeBWOTPlot(QWidget* parent) : BridgeViewPlot(parent) {}

// The pointer is read at each load, so mcBWOT must be set before PlotTheData2.
WSPlotResult UCBridgeBWOTPlot::ReadResult() const { return WSPlotResult::FromOvertopping(mcBWOT.get()); }

double UCBridgeBWOTPlot::HStar() const { return Result().HbwOT; }

std::string UCBridgeBWOTPlot::PaperTitle() const { return "BACKWATER (With Overtopping): BRIDGE"; }

std::string UCBridgeBWOTPlot::Legend() const {
  const WSPlotResult& r = Result();
  // Each entry pairs a prefix, a value and the decimals it is shown with, so discharges print as
  // whole numbers.
  return LegendText(r.RP, {{", Q-Design = ", r.Q, 0},
                           {", Q-Bridge = ", r.QBridge, 0},
                           {", h* = ", r.HbwOT, 2},
                           {", Freeboard = ", r.FreeBoard, 2},
                           {", Bridge Stage = ", r.BridgeStage, 2},
                           {", An2 = ", r.An2, 1},
                           {", Skewed An2 = ", r.An2Skew, 1},
                           {", Vn2 = ", r.Vn2OT, 2}});
}
