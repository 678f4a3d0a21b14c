/*
 * Supplies the plain backwater variant of the combined view: its result comes from
 * mcBackWaterComps, h* is Hbw, and the legend shows one Q with the valley and bridge stages.
 */
#include "plots/profiles/UCBridgeValleyBWXPlots.h"

#include "compute/cBackWater.h"

UCBridgeValleyBWXPlots::UCBridgeValleyBWXPlots(QWidget* parent) : CombinedViewPlot(parent) {}

WSPlotResult UCBridgeValleyBWXPlots::ReadResult() const {
  // The pointer is read at each load, so mcBackWaterComps must be set before PlotTheData2.
  return WSPlotResult::FromBackwater(mcBackWaterComps.get());
}

double UCBridgeValleyBWXPlots::HStar() const { return Result().Hbw; }

std::string UCBridgeValleyBWXPlots::PaperTitle() const { return "BACKWATER: BRIDGE & VALLEY"; }

// The valley stage in the legend is in the valley's own datum, without the offset.
std::string UCBridgeValleyBWXPlots::Legend() const {
  const WSPlotResult& r = Result();
  // Q prints with no decimals; h*, freeboard and both stages print with two.
  return LegendText(r.RP, {{", Q = ", r.Q, 0},
                           {", h* = ", r.Hbw, 2},
                           {", Freeboard = ", r.FreeBoard, 2},
                           {", Valley Stage = ", r.ValleyStage, 2},
                           {", Bridge Stage = ", r.BridgeStage, 2}});
}
