#pragma once
// The analysis windows as start-up makes them, the controls the project file
// saves of them, and the design discharges of the example crossing.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <string>
#include <vector>

#include "platform/FlexGrid.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/backwater/frmBackWaterOT.h"
#include "windows/scour/frmScour.h"
#include "windows/scour/frmScourOT.h"
#include "windows/valley/frmFloodWay.h"
#include "windows/valley/frmValleyStageCalcs.h"
#include "windows/valley/frmXSectionRatingCurve.h"

namespace analysis {

inline const std::string kExample = std::string(ZBB_SOURCE_DIR) + "/examples/Walnut Creek crossing.qvx";

inline frmFloodWay& Floodway() { return *frmFloodWay::Instance(); }
inline frmXSectionRatingCurve& Rating() { return *frmXSectionRatingCurve::Instance(); }
inline frmValleyStageCalcs& Stage() { return *frmValleyStageCalcs::Instance(); }
inline frmBackWater& BackWater() { return *frmBackWater::Instance(); }
inline frmBackWaterOT& BackWaterOT() { return *frmBackWaterOT::Instance(); }
inline frmScour& Scour() { return *frmScour::Instance(); }
inline frmScourOT& ScourOT() { return *frmScourOT::Instance(); }

// Every grid the project file saves of the analysis windows.
inline std::vector<const FlexGrid*> Grids() {
  std::vector<const FlexGrid*> g = {Floodway().grdDesignQs,   Floodway().grdFloodwayCalcs, BackWater().grdDesignQs,
                                    BackWater().grdBackWaterCols, BackWaterOT().grdDesignQs,   BackWaterOT().grdBackWaterOT,
                                    Stage().grdStageCalcs};
  for (frmScour* w : {&Scour(), static_cast<frmScour*>(&ScourOT())})
    for (const FlexGrid* s : {w->grdDesignQs, w->fgGeneralInfo, w->fgScourSummaryResults, w->grdBackWaterCols, w->fgPierCoeffs})
      g.push_back(s);
  return g;
}

// The saved grids' shapes and cells and the saved boxes, labels and options, as one text.
inline std::string Snapshot() {
  std::string s;
  for (const FlexGrid* g : Grids()) {
    s += "grid " + std::to_string(g->Rows()) + "x" + std::to_string(g->Cols()) + "\n";
    for (long r = 0; r < g->Rows(); ++r) {
      for (long c = 0; c < g->Cols(); ++c) s += g->TextMatrix(r, c) + "\t";
      s += "\n";
    }
  }
  const auto add = [&s](const QString& text) { s += text.toStdString() + "\n"; };
  frmFloodWay& f = Floodway();
  for (const QLineEdit* e : {f.txtAllowableRise, f.txtEncroachmentStation[0], f.txtEncroachmentStation[1],
                             Rating().txtStartElev, Rating().txtEndElev, Rating().txtIncrement,
                             Scour().txtFroehlichActiveFlowPercent, ScourOT().txtFroehlichActiveFlowPercent})
    add(e->text());
  // The labels are saved trimmed.
  for (const QLabel* l : {f.lblAllowableRise, f.lblCompMode, f.lblEncroachmentManStation[0], f.lblEncroachmentManStation[1]})
    add(l->text().trimmed());
  s += std::to_string(f.OptComp[1]->isChecked()) + std::to_string(Scour().optContractionMethod[1]->isChecked()) +
       std::to_string(ScourOT().optContractionMethod[1]->isChecked()) + "\n";
  return s;
}

// How many saved cells hold exactly text.
inline int CellsHolding(const std::string& text) {
  int n = 0;
  for (const FlexGrid* g : Grids())
    for (long r = 0; r < g->Rows(); ++r)
      for (long c = 0; c < g->Cols(); ++c) n += g->TextMatrix(r, c) == text;
  return n;
}

// The example crossing's six design discharges, 2 to 500 years: the Lara 1987
// regression of its 25 square miles, rounded, and a 500-year flood over the road.
inline const std::vector<std::pair<const char*, const char*>> kDesignQs = {
    {"2", "1550"}, {"5", "3450"}, {"10", "5200"}, {"25", "7150"}, {"100", "12950"}, {"500", "24000"}};

inline void TypeDesignQs(FlexGrid& g) {
  for (size_t i = 0; i < kDesignQs.size(); ++i) {
    g.setTextMatrix(static_cast<long>(i) + 1, 0, kDesignQs[i].first);
    g.setTextMatrix(static_cast<long>(i) + 1, 1, kDesignQs[i].second);
  }
}

}  // namespace analysis
