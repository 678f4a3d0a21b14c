/*
 * Supplies the overtopping variant of the combined view: its result comes from mcBWOT, h* is
 * HbwOT, and the legend adds the overtopping discharge and both stages.
 */
#include "plots/profiles/UCBridgeValleyBWOTXPlots.h"

#include "compute/cBackwaterOT.h"

UCBridgeValleyBWOTXPlots::UCBridgeValleyBWOTXPlots(QWidget* parent) : CombinedViewPlot(parent) {
  // This setting makes the bridge layer rewrite the depth labels with two decimals.
  setDepthLabelsTwoDecimals(true);
}

// The pointer is read at each load, so mcBWOT must be set before PlotTheData2.
WSPlotResult UCBridgeValleyBWOTXPlots::ReadResult() const { return WSPlotResult::FromOvertopping(mcBWOT.get()); }

double UCBridgeValleyBWOTXPlots::HStar() const { return Result().HbwOT; }

std::string UCBridgeValleyBWOTXPlots::PaperTitle() const { return "BACKWATER(with Overtopping): BRIDGE & VALLEY"; }

// The valley stage in the legend is in the valley's own datum, without the offset.
std::string UCBridgeValleyBWOTXPlots::Legend() const {
  const WSPlotResult& r = Result();
  // Discharges show no decimals, while h*, freeboard and the stages show two.
  return LegendText(r.RP, {{", Q-Design = ", r.Q, 0},
                           {", Q-Valley = ", r.QBridge, 0},
                           {", Q-Overtop = ", r.QOverTop, 0},
                           {", h* = ", r.HbwOT, 2},
                           {", Freeboard = ", r.FreeBoard, 2},
                           {", Valley Stage = ", r.ValleyStage, 2},
                           {", Bridge Stage = ", r.BridgeStage, 2}});
}
