/*
 * Supplies the overtopping run's row 1, the page title and the legend to the shared valley view,
 * which does all of the drawing.
 */
#include "plots/profiles/UCValleyBWOTPlot.h"

#include "compute/cBackwaterOT.h"

UCValleyBWOTPlot::UCValleyBWOTPlot(QWidget* parent) : ValleyViewPlot(parent) {}

// Raises Object not set (91) when mcBWOT is unset; the run's own bridge and overtop discharges
// replace the ones its backwater engine reports.
WSPlotResult UCValleyBWOTPlot::ReadResult() const { return WSPlotResult::FromOvertopping(mcBWOT.get()); }

std::string UCValleyBWOTPlot::PaperTitle() const { return "BACKWATER (With Overtopping): VALLEY"; }

// The share that passes the valley opening is the run's bridge discharge.
std::string UCValleyBWOTPlot::Legend() const {
  const WSPlotResult& r = Result();
  // Q-Design, Q-Valley and Q-Overtop are rounded to whole numbers, while h* and the stage keep two
  // decimals.
  return LegendText(r.RP, {{", Q-Design = ", r.Q, 0},
                           {", Q-Valley = ", r.QBridge, 0},
                           {", Q-Overtop = ", r.QOverTop, 0},
                           {", h* = ", r.HbwOT, 2},
                           {", Valley Stage = ", r.ValleyStage, 2},
                           {", Qa = ", r.Qa, 0},
                           {", Qb = ", r.Qb, 0},
                           {", Qc = ", r.Qc, 0}});
}
