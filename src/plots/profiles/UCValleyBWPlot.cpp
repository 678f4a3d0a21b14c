/*
 * Supplies the backwater engine's row 1, the page title and the legend to the shared valley view.
 */
#include "plots/profiles/UCValleyBWPlot.h"

#include "compute/cBackWater.h"

UCValleyBWPlot::UCValleyBWPlot(QWidget* parent) : ValleyViewPlot(parent) {}

// LoadResult calls this only when no test override is set, so Object not set (91) for a missing
// engine arises only then.
WSPlotResult UCValleyBWPlot::ReadResult() const { return WSPlotResult::FromBackwater(mcBackWaterComps.get()); }

std::string UCValleyBWPlot::PaperTitle() const { return "BACKWATER: VALLEY"; }

std::string UCValleyBWPlot::Legend() const {
  const WSPlotResult& r = Result();
  // M and Kb take three decimals, the discharges none, and h* and the stage two.
  return LegendText(r.RP, {{", Q = ", r.Q, 0},
                           {", h* = ", r.Hbw, 2},
                           {", Valley Stage = ", r.ValleyStage, 2},
                           {", Qa = ", r.Qa, 0},
                           {", Qb = ", r.Qb, 0},
                           {", Qc = ", r.Qc, 0},
                           {", M = ", r.M, 3},
                           {", Kb = ", r.Kb, 3}});
}
