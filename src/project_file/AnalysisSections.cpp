#include "project_file/AnalysisSections.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "platform/FlexGrid.h"
#include "runtime/Text.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/backwater/frmBackWaterOT.h"
#include "windows/input/InputWindowKit.h"
#include "windows/scour/frmScour.h"
#include "windows/scour/frmScourOT.h"
#include "windows/valley/frmFloodWay.h"
#include "windows/valley/frmValleyStageCalcs.h"
#include "windows/valley/frmXSectionRatingCurve.h"

namespace AnalysisSections {
namespace {

using ProjectFormat::Build;
using ProjectFormat::Record;
using ProjectFormat::Tag;
using ProjectSection::Records;
using ProjectSection::Section;
using ProjectSection::With;

std::string Cell(const FlexGrid& g, long row, long col) { return rt::Trim(g.TextMatrix(row, col)); }
using ProjectSection::Set;
using ProjectSection::Trimmed;

bool InColumns(const FlexGrid& g, long col) { return col >= 0 && col <= g.Cols() - 1; }

// --- the record forms ----------------------------------------------------------

// Grid cells: every cell of the non-fixed part, blank ones included; read back
// only inside that part, the grid's shape never changed.
void WriteGridCells(Records& out, Tag tag, const FlexGrid& g) {
  for (long row = g.FixedRows(); row < g.Rows(); ++row)
    for (long col = g.FixedCols(); col < g.Cols(); ++col)
      out.push_back(Build(tag).I(static_cast<int32_t>(row)).I(static_cast<int32_t>(col)).T(Cell(g, row, col)));
}

void ApplyGridCell(FlexGrid& g, const Record& r) {
  const long row = r.Int(0), col = r.Int(1);
  if (row < g.FixedRows() || row > g.Rows() - 1 || col < g.FixedCols() || col > g.Cols() - 1) return;
  g.setTextMatrix(row, col, r.Text(2));
}

// Result cells: grid cells on a results grid whose fixed column 0 holds the
// captions the window writes itself. Every record, set or dropped, leaves the
// grid's columns to be auto-sized once the records are in.
std::vector<FlexGrid*> gToAutoSize;

void ApplyResultCell(FlexGrid& g, const Record& r) {
  ApplyGridCell(g, r);
  if (std::find(gToAutoSize.begin(), gToAutoSize.end(), &g) == gToAutoSize.end()) gToAutoSize.push_back(&g);
}

// All cells: every cell, captions included, so the pier rows and their
// captions come back although the reset grids hold none.
void WriteAllCells(Records& out, Tag tag, const FlexGrid& g) {
  for (long row = 0; row < g.Rows(); ++row)
    for (long col = 0; col < g.Cols(); ++col)
      out.push_back(Build(tag).I(static_cast<int32_t>(row)).I(static_cast<int32_t>(col)).T(Cell(g, row, col)));
}

// Details variant: a cell outside the columns is dropped before anything grows.
void ApplyDetailsCell(FlexGrid& g, const Record& r) {
  const long row = r.Int(0), col = r.Int(1);
  if (row < 0 || !InColumns(g, col)) return;
  if (row > g.Rows() - 1) g.setRows(row + 1);
  g.setTextMatrix(row, col, r.Text(2));
}

// Summary variant: the rows grow first and stay when the cell is then dropped.
void ApplySummaryCell(FlexGrid& g, const Record& r) {
  const long row = r.Int(0), col = r.Int(1);
  if (row > g.Rows() - 1) g.setRows(row + 1);
  if (row < 0 || !InColumns(g, col)) return;
  g.setTextMatrix(row, col, rt::Trim(r.Text(2)));
}

// General information: the value rows under the caption row, every column.
void WriteGeneralInfo(Records& out, Tag tag, const FlexGrid& g) {
  for (long row = 1; row < g.Rows(); ++row)
    for (long col = 0; col < g.Cols(); ++col)
      out.push_back(Build(tag).I(static_cast<int32_t>(row)).I(static_cast<int32_t>(col)).T(Cell(g, row, col)));
}

void ApplyGeneralInfo(FlexGrid& g, const Record& r) {
  const long row = r.Int(0), col = r.Int(1);
  if (row < 1 || row > g.Rows() - 1 || !InColumns(g, col)) return;
  g.setTextMatrix(row, col, rt::Trim(r.Text(2)));
}

// Stage rows: only rows with a discharge, stage or depth (a return period alone
// is no data), numbered 1, 2, 3 ..., one record per non-blank cell; read back
// in place, the grid grown to the row.
void WriteStageRows(Records& out, Tag tag, const FlexGrid& g) {
  int32_t number = 0;
  for (long row = 1; row < g.Rows(); ++row) {
    bool data = false;
    for (long col = 1; col < g.Cols() && !data; ++col) data = !Cell(g, row, col).empty();
    if (!data) continue;
    ++number;
    for (long col = 0; col < g.Cols(); ++col) {
      std::string text = Cell(g, row, col);
      if (!text.empty())
        out.push_back(Build(tag).I(number).I(static_cast<int32_t>(row)).I(static_cast<int32_t>(col)).T(std::move(text)));
    }
  }
}

void ApplyStageRow(FlexGrid& g, const Record& r) {
  const long row = r.Int(1), col = r.Int(2);
  if (row > g.Rows() - 1) g.setRows(row + 1);
  if (row < 1 || !InColumns(g, col)) return;
  g.setTextMatrix(row, col, r.Text(3));
}

// A section of one grid of window W in one of the forms above.
template <class W>
Section GridSection(Tag tag, FlexGrid* W::*grid, void (*write)(Records&, Tag, const FlexGrid&),
                    void (*apply)(FlexGrid&, const Record&)) {
  return {{tag},
          [tag, grid, write](Records& out) { With<W>([&](W& w) { write(out, tag, *(w.*grid)); }); },
          [grid, apply](const Record& r) { With<W>([&](W& w) { apply(*(w.*grid), r); }); }};
}

// The contraction method (0 Live-Bed, 1 Clear-Water; staging refused any other)
// and the active-flow percentage of one scour window.
template <class W>
Section ContractionSection(Tag tag) {
  return {{tag},
          [tag](Records& out) {
            With<W>([&](W& w) {
              out.push_back(Build(tag)
                                .I(w.optContractionMethod[1]->isChecked() ? 1 : 0)
                                .T(Trimmed(w.txtFroehlichActiveFlowPercent)));
            });
          },
          [](const Record& r) {
            With<W>([&](W& w) {
              w.optContractionMethod[r.Int(0) == 1 ? 1 : 0]->setChecked(true);
              Set(w.txtFroehlichActiveFlowPercent, r.Text(1));
            });
          }};
}

}  // namespace

std::vector<Section> Floodway() {
  std::vector<Section> s;
  s.push_back(GridSection(Tag::FloodwayDesignQs, &frmFloodWay::grdDesignQs, WriteGridCells, ApplyGridCell));
  // The inputs: rise, mode (1 manual, anything else automatic), left and right stations.
  s.push_back({{Tag::FloodwayCalcParms},
               [](Records& out) {
                 With<frmFloodWay>([&](frmFloodWay& w) {
                   out.push_back(Build(Tag::FloodwayCalcParms)
                                     .T(Trimmed(w.txtAllowableRise))
                                     .I(w.OptComp[1]->isChecked() ? 1 : 0)
                                     .T(Trimmed(w.txtEncroachmentStation[0]))
                                     .T(Trimmed(w.txtEncroachmentStation[1])));
                 });
               },
               [](const Record& r) {
                 With<frmFloodWay>([&](frmFloodWay& w) {
                   Set(w.txtAllowableRise, r.Text(0));
                   w.OptComp[r.Int(1) == 1 ? 1 : 0]->setChecked(true);
                   Set(w.txtEncroachmentStation[0], r.Text(2));
                   Set(w.txtEncroachmentStation[1], r.Text(3));
                 });
               }});
  // What the last computation used, kept apart from the inputs so both come back as they were.
  s.push_back({{Tag::FloodwayCalcParmsUsed},
               [](Records& out) {
                 With<frmFloodWay>([&](frmFloodWay& w) {
                   out.push_back(Build(Tag::FloodwayCalcParmsUsed)
                                     .T(Trimmed(w.lblAllowableRise))
                                     .T(Trimmed(w.lblCompMode))
                                     .T(Trimmed(w.lblEncroachmentManStation[0]))
                                     .T(Trimmed(w.lblEncroachmentManStation[1])));
                 });
               },
               [](const Record& r) {
                 With<frmFloodWay>([&](frmFloodWay& w) {
                   Set(w.lblAllowableRise, r.Text(0));
                   Set(w.lblCompMode, r.Text(1));
                   Set(w.lblEncroachmentManStation[0], r.Text(2));
                   Set(w.lblEncroachmentManStation[1], r.Text(3));
                 });
               }});
  s.push_back(GridSection(Tag::FloodwayResults, &frmFloodWay::grdFloodwayCalcs, WriteGridCells, ApplyResultCell));
  return s;
}

std::vector<Section> RatingAndBackwater() {
  std::vector<Section> s;
  s.push_back({{Tag::RatingCurveParameters},
               [](Records& out) {
                 With<frmXSectionRatingCurve>([&](frmXSectionRatingCurve& w) {
                   out.push_back(Build(Tag::RatingCurveParameters)
                                     .T(Trimmed(w.txtStartElev))
                                     .T(Trimmed(w.txtEndElev))
                                     .T(Trimmed(w.txtIncrement)));
                 });
               },
               [](const Record& r) {
                 With<frmXSectionRatingCurve>([&](frmXSectionRatingCurve& w) {
                   Set(w.txtStartElev, rt::Trim(r.Text(0)));
                   Set(w.txtEndElev, rt::Trim(r.Text(1)));
                   Set(w.txtIncrement, rt::Trim(r.Text(2)));
                 });
               }});
  s.push_back(GridSection(Tag::BackwaterDesignQs, &frmBackWater::grdDesignQs, WriteGridCells, ApplyGridCell));
  s.push_back(GridSection(Tag::BackwaterResults, &frmBackWater::grdBackWaterCols, WriteGridCells, ApplyResultCell));
  return s;
}

std::vector<Section> Stage() {
  return {GridSection(Tag::ValleyStageRows, &frmValleyStageCalcs::grdStageCalcs, WriteStageRows, ApplyStageRow)};
}

std::vector<Section> Overtopping() {
  std::vector<Section> s;
  s.push_back(GridSection(Tag::OvertopDesignQs, &frmBackWaterOT::grdDesignQs, WriteGridCells, ApplyGridCell));
  // Staging passes this tag over unless the file's version opens its gate.
  s.push_back(GridSection(Tag::OvertopResults, &frmBackWaterOT::grdBackWaterOT, WriteGridCells, ApplyResultCell));
  return s;
}

std::vector<Section> ScourInputs() {
  std::vector<Section> s;
  s.push_back(GridSection(Tag::ScourDesignQs, &frmScour::grdDesignQs, WriteGridCells, ApplyGridCell));
  s.push_back(ContractionSection<frmScour>(Tag::ScourContraction));
  s.push_back(GridSection(Tag::ScourDetails, &frmScour::grdBackWaterCols, WriteAllCells, ApplyDetailsCell));
  s.push_back(GridSection<frmScourOT>(Tag::ScourOTDesignQs, &frmScourOT::grdDesignQs, WriteGridCells, ApplyGridCell));
  s.push_back(ContractionSection<frmScourOT>(Tag::ScourOTContraction));
  return s;
}

std::vector<Section> ScourResults() {
  std::vector<Section> s;
  s.push_back(GridSection(Tag::ScourGeneralInfo, &frmScour::fgGeneralInfo, WriteGeneralInfo, ApplyGeneralInfo));
  s.push_back(GridSection(Tag::ScourSummary, &frmScour::fgScourSummaryResults, WriteAllCells, ApplySummaryCell));
  s.push_back(GridSection(Tag::ScourPierCoeffs, &frmScour::fgPierCoeffs, WriteAllCells, ApplySummaryCell));
  s.push_back(
      GridSection<frmScourOT>(Tag::ScourOTSummary, &frmScourOT::fgScourSummaryResults, WriteAllCells, ApplySummaryCell));
  s.push_back(GridSection<frmScourOT>(Tag::ScourOTGeneralInfo, &frmScourOT::fgGeneralInfo, WriteGeneralInfo,
                                      ApplyGeneralInfo));
  s.push_back(
      GridSection<frmScourOT>(Tag::ScourOTDetails, &frmScourOT::grdBackWaterCols, WriteAllCells, ApplyDetailsCell));
  s.push_back(GridSection<frmScourOT>(Tag::ScourOTPierCoeffs, &frmScourOT::fgPierCoeffs, WriteAllCells, ApplySummaryCell));
  return s;
}

void BeginApplying() { gToAutoSize.clear(); }

void FinishApplying() {
  for (FlexGrid* g : gToAutoSize) g->AutoSize(0, g->Cols() - 1, false, 50);
  gToAutoSize.clear();
}

}  // namespace AnalysisSections
