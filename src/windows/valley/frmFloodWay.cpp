/*
 * Runs the floodway computation for the valley cross-section and shows the results as one grid
 * column per design discharge, with a fixed table of result rows. Compute reads the design Qs, the
 * valley section from the cross-section window and the options, and has the engine check them. It
 * then runs the engine and, only after that, records the options in the labels and fills the grid.
 * Plot and print reuse those labels and the grid's own text, so they describe the last completed
 * compute, not the current inputs. Search marks appended to some cells drive both the cell
 * tooltips and the printed note.
 */
#include "windows/valley/frmFloodWay.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <memory>

#include "app/ErrorBox.h"
#include "compute/cFloodway.h"
#include "model/cXSectionData.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "plots/input/UCFloodwayPlot.h"
#include "reports/PrtFloodwayResults.h"
#include "reports/modReportTable.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/Text.h"
#include "windows/backwater/DesignQGrid.h"
#include "windows/backwater/ResultsGrid.h"
#include "windows/backwater/frmCopyDesignQs.h"
#include "windows/GridFit.h"
#include "windows/input/InputGridEdit.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/frmXSectionData.h"
#include "windows/valley/frmFloodwayPlot.h"

namespace kit = InputWindowKit;

namespace {
// Set by the constructor, and cleared by the destructor only while it still points at that window.
frmFloodWay* gInstance = nullptr;
// When set, this replaces the engine's ComputeFloodWays in both compute and plot; it is empty
// unless set through SetEngineRunForTests.
std::function<void(cFloodway&)> gEngineRunForTests;

using Accessor = double (cFloodway::*)(long) const;
struct ResultRow {
  const char* caption;
  Accessor value;  // nullptr: the return-period text
  // The return-period row is text and is never formatted; it carries -1.
  int decimals;
};
// The results grid's rows, top to bottom: caption, engine accessor, decimals.
const ResultRow kRows[frmFloodWay::kResultRows] = {
    {"Return Period", nullptr, -1},
    {"Design Q", &cFloodway::FW_Q, 0},
    {"Natural Stage", &cFloodway::FW_ValleyStage, 2},
    {"Natural Depth", &cFloodway::FW_ValleyDepth, 2},
    {"Q-L", &cFloodway::FW_QL, 0},
    {"Q-CH", &cFloodway::FW_QCH, 0},
    {"Q-R", &cFloodway::FW_QR, 0},
    {"Q-Chk", &cFloodway::FW_Qcheck, 0},
    {"Q-OB", &cFloodway::FW_QOB, 0},
    {"Q-L OB%", &cFloodway::FW_QLPer, 1},
    {"Q-R OB%", &cFloodway::FW_QRPer, 1},
    {"WS Rise", &cFloodway::FW_WSRise, 2},
    {"Encroachment Stage", &cFloodway::FW_ValleyStageP1, 2},
    {"Q-CH'", &cFloodway::FW_QCHNew, 0},
    {"Q-OB'", &cFloodway::FW_QOBNew, 0},
    {"Q-L'", &cFloodway::FW_QLNew, 0},
    {"Q-R'", &cFloodway::FW_QRNew, 0},
    {"Q-L' OB%", &cFloodway::FW_QLNewOBPer, 1},
    {"Q-R' OB%", &cFloodway::FW_QRNewOBPer, 1},
    {"Q'-Chk", &cFloodway::FW_QNewChk, 0},
    {"Left Encroachment Limit", &cFloodway::FW_LeftEncroachmentStation, 1},
    {"Q-L' Calc.", &cFloodway::FW_QLNewCalc, 0},
    {"Right Encroachment Limit", &cFloodway::FW_RightEncroachmentStation, 1},
    {"Q-R' Calc.", &cFloodway::FW_QRNewCalc, 0},
    {"Left Floodway Width", &cFloodway::FW_LeftFloodwayWidth, 1},
    {"Right Floodway Width", &cFloodway::FW_RightFloodwayWidth, 1},
};
// Indices into kRows of the rows that can take a search mark: 11 WS Rise, 12 Encroachment Stage,
// 20 Left Encroachment Limit and 22 Right Encroachment Limit. They must change with any reordering
// of kRows.
constexpr long kRiseRow = 11, kStageRow = 12, kLeftStationRow = 20, kRightStationRow = 22;

// A bounds-checked lookup. Any index outside 0 to kResultRows-1 fails with subscript out of range
// instead of reading past the table.
const ResultRow& Row(long row) {
  if (row < 0 || row >= frmFloodWay::kResultRows) rt::Fail(rt::kSubscriptOutOfRange);
  return kRows[row];
}

// A tail longer than the text gives false. An empty tail always gives true.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A cell whose text carries a search mark.
bool Marked(const std::string& text) {
  // Both the cell text and the marks are trimmed, so padding on either side cannot hide a mark.
  const std::string t = rt::Trim(text);
  return EndsWith(t, rt::Trim(frmFloodWay::kEndMark)) || EndsWith(t, rt::Trim(frmFloodWay::kTopMark));
}

// The labels' blank texts after a reset: blank to the eye, trimmed by every reader.
const char* const kBlankMode = "      ";
const char* const kBlankValue = "    ";

// Fails with object not set when the cross-section window does not exist, so callers never get
// null.
frmXSectionData& ValleyWindow() {
  frmXSectionData* w = frmXSectionData::Instance();
  if (!w) rt::Fail(rt::kObjectNotSet);
  return *w;
}

void RunEngine(cFloodway& engine) {
  if (gEngineRunForTests)
    gEngineRunForTests(engine);
  else
    engine.ComputeFloodWays();
}
}  // namespace

frmFloodWay* frmFloodWay::Instance() { return gInstance; }

void frmFloodWay::SetEngineRunForTests(std::function<void(cFloodway&)> run) { gEngineRunForTests = std::move(run); }

// Both read through Row, so a bad row fails the same way here.
std::string frmFloodWay::ResultCaption(long row) { return Row(row).caption; }
int frmFloodWay::ResultDecimals(long row) { return Row(row).decimals; }

// Row 0 returns the engine's return-period text unchanged. Every other row formats the row
// accessor's value for discharge i with that row's decimals. A station row gets kEndMark when that
// side's search reached the end. The rise and stage rows get kTopMark when the stage search
// reached the top.
std::string frmFloodWay::ResultText(const cFloodway& engine, long i, long row) {
  const ResultRow& r = Row(row);
  if (!r.value) return engine.FW_RP(i);
  std::string text = rt::FormatFixed((engine.*r.value)(i), r.decimals, true);
  if ((row == kLeftStationRow && engine.FW_LeftSearchReachedEnd(i)) ||
      (row == kRightStationRow && engine.FW_RightSearchReachedEnd(i)))
    text += kEndMark;
  if ((row == kRiseRow || row == kStageRow) && engine.FW_StageSearchReachedTop(i)) text += kTopMark;
  return text;
}

// Every control is placed in twips inside fraAll. Initialize later moves fraAll to the origin and
// sizes the window around it.
frmFloodWay::frmFloodWay(QWidget* parent) : Form(parent) {
  setObjectName("frmFloodWay");
  setCaption("Floodway for the Valley Cross-Section");
  kit::ApplyWindowFont(this);

  fraAll = new QFrame(this);
  fraAll->setObjectName("fraAll");
  kit::Place(fraAll, 120, 120, kFrameWidth, kFrameHeight);

  Label1 = kit::Label(fraAll, "Enter the Floodway Design Q's or", 180, 240);
  cmdCopy = kit::Button(fraAll, "Copy", 2640, 210, 1095, 255);
  cmdCopy->setObjectName("cmdCopy");
  grdDesignQs = DesignQGrid::CreateGrid(fraAll, 120, 540, 3015, 2475);
  // The design-Q handler does the reading, clearing and layout of grdDesignQs; this window only
  // forwards to it.
  designQs_ = new DesignQGrid(grdDesignQs, DesignQGrid::Keys::DownAndEdit, this);

  fraRise = kit::Frame(fraAll, "", 120, 3000, 3015, 795);
  lblRise = kit::Label(fraRise, "Allowable rise due to encroachment:", 180, 180);
  txtAllowableRise = kit::TextBox(fraRise, 960, 420, 915, 285);
  txtAllowableRise->setObjectName("txtAllowableRise");
  lblFt = kit::Label(fraRise, "ft", 1980, 480);

  fraCompOption = kit::Frame(fraAll, "Specify Computation Option", 120, 3840, 3795, 1695);
  const char* modes[2] = {"Find Encroachment Stations (Auto Mode)", "Input Encroachment Stations (Manual Mode)"};
  const char* stations[2] = {"Left Encroachment Station", "Right Encroachment Station"};
  // Index 0 pairs auto mode with the left station, and index 1 pairs manual mode with the right.
  // Compute treats OptComp[0] being checked as automatic.
  for (int i = 0; i < 2; ++i) {
    OptComp[i] = new QRadioButton(modes[i], fraCompOption);
    kit::Place(OptComp[i], 120, 300 + 300 * i, 3555, 255);
    const double top = 900 + 360 * i;
    txtEncroachmentStation[i] = kit::TextBox(fraCompOption, 2460, top, 1155, 285);
    lblEncroachmentStation[i] = kit::Label(fraCompOption, stations[i], 0, top + 45);
    // Right-aligned against its box.
    Twips::Move(lblEncroachmentStation[i], 2400 - Twips::Width(lblEncroachmentStation[i]), top + 45);
  }
  // Auto mode is the starting choice; ClearData restores it.
  OptComp[0]->setChecked(true);

  cmdComputeFloodway = kit::Button(fraAll, "Compute Floodway", 4080, 180, 1815, 375);
  cmdComputeFloodway->setObjectName("cmdComputeFloodway");
  cmdPlotFloodway = kit::Button(fraAll, "Plot Floodway", 6000, 180, 1755, 375);
  cmdPlotFloodway->setObjectName("cmdPlotFloodway");
  cmdPrintTheData = kit::Button(fraAll, "Print The Data", 7860, 180, 1755, 375);
  cmdPrintTheData->setObjectName("cmdPrintTheData");

  fraCompOptionUsed = kit::Frame(fraAll, "Computation Option Used", 3780, 660, 6375, 1155);
  lblCompModeCaption = kit::Label(fraCompOptionUsed, "Mode:", 180, 300);
  lblCompMode = kit::Label(fraCompOptionUsed, "", 780, 300, 1755, 255);
  lblCompMode->setObjectName("lblCompMode");
  lblCompMode->setStyleSheet("color: red;");
  lblAllowableRiseCaption = kit::Label(fraCompOptionUsed, "Allowable Rise:", 2640, 300);
  lblAllowableRise = kit::Label(fraCompOptionUsed, "", 3840, 300, 2400, 255);
  lblAllowableRise->setObjectName("lblAllowableRise");
  const char* used[2] = {"Manual Left Encroachment Station:", "Manual Right Encroachment Station:"};
  const double usedLeft[2] = {345, 240};
  for (int i = 0; i < 2; ++i) {
    lblEncroachmentManStationCaption[i] = kit::Label(fraCompOptionUsed, used[i], usedLeft[i], 600 + 300 * i);
    lblEncroachmentManStation[i] = kit::Label(fraCompOptionUsed, "", 2940, 600 + 300 * i, 3300, 255);
  }

  grdFloodwayCalcs = new FlexGrid(fraAll);
  grdFloodwayCalcs->setObjectName("grdFloodwayCalcs");
  grdFloodwayCalcs->setEditable(false);
  kit::Place(grdFloodwayCalcs, 3960, 1860, 6375, 5355);
  // The viewport's filter lets eventFilter answer tooltip events for marked cells.
  grdFloodwayCalcs->viewport()->installEventFilter(this);

  // The results grid: Ctrl+C only.
  InputGridEdit::Options o;
  o.del = InputGridEdit::DeleteMode::None;
  o.copy = true;
  o.paste = false;
  o.letterFilterFirstCol = -1;
  new InputGridEdit(grdFloodwayCalcs, o, this);

  connect(cmdCopy, &QPushButton::clicked, this, &frmFloodWay::cmdCopy_Click);
  connect(cmdComputeFloodway, &QPushButton::clicked, this, &frmFloodWay::cmdComputeFloodway_Click);
  connect(cmdPlotFloodway, &QPushButton::clicked, this, &frmFloodWay::cmdPlotFloodway_Click);
  connect(cmdPrintTheData, &QPushButton::clicked, this, &frmFloodWay::cmdPrintTheData_Click);

  gInstance = this;
}

frmFloodWay::~frmFloodWay() {
  if (gInstance == this) gInstance = nullptr;
}

// Must run after construction. It sets the minimum size from the designed frame size plus the
// window frame's allowances, fills the MDI client area, then lays out both grids.
void frmFloodWay::Initialize() {
  kit::Place(fraAll, 0, 0, kFrameWidth, kFrameHeight);
  double bw = 0, bh = 0;
  kit::FrameAllowances(this, bw, bh);
  setMinimumSizeTwips(kFrameWidth + bw, kFrameHeight + bh);
  SizeToMdiClient();
  InitializeDesignQGrid();
  // Fitted to its rows, the design grid can reach below its designed height:
  // the two frames under it move down to clear it, keeping their spacing.
  const int overlap = grdDesignQs->geometry().bottom() + 1 + Twips::ToPixelsY(60) - fraRise->y();
  if (overlap > 0)
    for (QWidget* f : {static_cast<QWidget*>(fraRise), static_cast<QWidget*>(fraCompOption)})
      f->move(f->x(), f->y() + overlap);
  InitializeFloodwayGrid();
}

// Resets the inputs to rise 1.0, auto mode and empty stations, blanks the option labels and
// empties both grids.
void frmFloodWay::ClearData() {
  txtAllowableRise->setText("1.0");
  OptComp[0]->setChecked(true);
  txtEncroachmentStation[0]->clear();
  txtEncroachmentStation[1]->clear();
  lblCompMode->setText(kBlankMode);
  lblAllowableRise->setText(kBlankValue);
  lblEncroachmentManStation[0]->setText(kBlankValue);
  lblEncroachmentManStation[1]->setText(kBlankValue);
  ClearDesignQGrid();
  ClearFloodwayGrid();
  // The first reset creates the plot window, hidden; later ones clear its
  // picture and leave it the engine it prints.
  frmFloodwayPlot::Load(window()).UCFloodwayPlot1->ClearThePlot();
}

void frmFloodWay::InitializeDesignQGrid() {
  // The row height passed is the window font's line height, in twips.
  designQs_->InitializeDesignQGrid(Twips::FromPixelsY(QFontMetrics(font()).height()));
}
void frmFloodWay::ClearDesignQGrid() { designQs_->ClearDesignQGrid(); }

void frmFloodWay::GetQRPValues(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs, bool& bIsError,
                               std::string& sErrMsg) {
  designQs_->GetQRPValues(dQValues, sRPs, bIsError, sErrMsg);
}

void frmFloodWay::InitializeFloodwayGrid() {
  std::vector<std::string> captions;
  // Captions come from kRows in table order, so grid row r is kRows[r], which ResultText relies
  // on.
  for (const ResultRow& r : kRows) captions.push_back(r.caption);
  ResultsGrid::Layout(*grdFloodwayCalcs, captions, kResultCols, 0, font());
}

void frmFloodWay::ClearFloodwayGrid() {
  ResultsGrid::Clear(*grdFloodwayCalcs);
  // The grid is refitted inside fraAll once its content is cleared.
  SizeResultsGrid();
}

void frmFloodWay::SizeResultsGrid() { GridFit::FitInside(*grdFloodwayCalcs, *fraAll); }

void frmFloodWay::FormResize() {
  kit::RunResize([this] {
    // Nothing is resized while the frame is minimized.
    if (Frame()->isMinimized()) return;
    Twips::Resize(fraAll, ScaleWidth(), ScaleHeight());
    SizeResultsGrid();
  });
}

void frmFloodWay::cmdCopy_Click() {
  // A failure opening the copy dialog is reported through Guarded in number-first style.
  app::Guarded(app::ErrorStyle::kNumberFirst, [] { frmCopyDesignQs::Display(frmCopyDesignQs::kFloodWay); });
}

void frmFloodWay::cmdComputeFloodway_Click() {
  kit::RunCommand(this, [this] {
    rt::List1<double> dQValues;
    rt::List1<std::string> sRPs;
    // When ReadDesignQs returns false, the command ends before any engine is made and the window
    // stays as it was.
    if (!designQs_->ReadDesignQs(dQValues, sRPs)) return;
    auto engine = std::make_unique<cFloodway>();
    // The lists are 1-based and run from 1 to Count.
    for (long k = 1; k <= dQValues.Count(); ++k) engine->AddDesignQ(sRPs[k], dQValues[k]);

    // A null section ends the command with the grid and labels unchanged.
    auto valley = ValleyWindow().ReadValleyXSection(this, true, true, "");
    if (!valley) return;
    engine->setValleyXSection(valley.get());
    // These texts are trimmed but not parsed here; the engine's DataCheck judges them.
    const std::string rise = kit::TrimmedText(txtAllowableRise);
    const bool automatic = OptComp[0]->isChecked();
    const std::string left = kit::TrimmedText(txtEncroachmentStation[0]);
    const std::string right = kit::TrimmedText(txtEncroachmentStation[1]);
    engine->setTargetRise(rise);
    // 0 is automatic and 1 is manual; plot maps the mode label back the same way.
    engine->setCompOption(automatic ? 0 : 1);
    engine->setUserLeftEncroachmentStation(left);
    engine->setUserRightEncroachmentStation(right);
    std::string sErrMsg;
    // DataCheck returns true on an error, with the message in sErrMsg. Nothing in the window has
    // been written yet.
    if (engine->DataCheck(sErrMsg)) {
      Messages::Show(sErrMsg);
      return;
    }

    // valley is owned by this lambda and outlives the run, since the engine was handed only its
    // raw pointer.
    RunEngine(*engine);

    // The record of the options and the results it describes are written
    // together, once the engine has returned: a failed run leaves the old
    // labels over the old results.
    lblAllowableRise->setText(QString::fromStdString(rise));
    // The labels are written only now, so a run that fails inside the engine leaves the previous
    // labels in place.
    lblCompMode->setText(automatic ? "Automatic" : "Manual");
    // In automatic mode the stations read N/A. Plot later passes these label texts back to the
    // engine as the user stations.
    lblEncroachmentManStation[0]->setText(automatic ? "N/A" : QString::fromStdString(left));
    lblEncroachmentManStation[1]->setText(automatic ? "N/A" : QString::fromStdString(right));
    ClearFloodwayGrid();
    FlexGrid& g = *grdFloodwayCalcs;
    // Column i holds discharge i, and column 0 holds the captions. Every row of each column goes
    // through ResultText, so marks are appended here.
    for (long i = 1; i <= engine->NumFWs(); ++i)
      for (long r = 0; r < kResultRows; ++r) g.setTextMatrix(r, i, ResultText(*engine, i, r));
    // Column widths are fitted to the new text before the grid is refitted inside the frame.
    g.AutoSize(0, g.Cols() - 1, false, 50);
    SizeResultsGrid();
  });
}

// Plots the discharge in the grid's current column by running a fresh engine with that one
// discharge.
void frmFloodWay::cmdPlotFloodway_Click() {
  kit::RunCommand(this, [this] {
    const FlexGrid& g = *grdFloodwayCalcs;
    const long c = g.Col();
    // Column 0 holds the captions, so it has no discharge to plot.
    if (c < 1) return;
    // Row 1 is Design Q and row 0 the return period, as kRows orders them.
    const std::string q = rt::Trim(g.TextMatrix(1, c));
    const std::string rp = rt::Trim(g.TextMatrix(0, c));
    // A blank or non-numeric Design Q cell, as left by a reset, ends the command quietly.
    if (!rt::IsNumeric(q)) return;

    // The discharge as the grid shows it, with the options the labels recorded.
    auto engine = std::make_shared<cFloodway>();
    engine->AddDesignQ(rp, rt::ToDouble(q));
    auto valley = ValleyWindow().ReadValleyXSection(this, true, true, "");
    if (!valley) return;
    engine->setValleyXSection(valley.get());
    engine->setTargetRise(kit::TrimmedText(lblAllowableRise));
    // After a reset the mode label is blank, which would read as manual here. But the grid is
    // empty then, so the command has already returned at the Q check.
    engine->setCompOption(kit::TrimmedText(lblCompMode) == "Automatic" ? 0 : 1);
    engine->setUserLeftEncroachmentStation(kit::TrimmedText(lblEncroachmentManStation[0]));
    engine->setUserRightEncroachmentStation(kit::TrimmedText(lblEncroachmentManStation[1]));
    std::string sErrMsg;
    if (engine->DataCheck(sErrMsg)) {
      Messages::Show(sErrMsg);
      return;
    }
    // This is the same engine call as compute, so the test hook applies here too.
    RunEngine(*engine);

    frmFloodwayPlot& w = frmFloodwayPlot::Load(window());
    UCFloodwayPlot& plot = *w.UCFloodwayPlot1;
    // The old picture is cleared before the new engine and section are handed over.
    plot.ClearThePlot();
    // The control keeps the engine, and with it the section, for "Print the Plot".
    plot.setFloodWay(engine, valley);
    plot.setToPrinter(false);
    plot.PlotTheData();
    // The window is shown only after the plot is drawn.
    w.Display();
  });
}

// Collects the grid's numeric columns and the four option labels' texts as they stand. kMarksNote
// is added when any collected cell carries a mark.
frmFloodWay::Printout frmFloodWay::ResultsForPrinting() const {
  Printout out;
  out.columns = ResultsGrid::NumericColumns(*grdFloodwayCalcs);
  bool marked = false;
  for (const auto& column : out.columns)
    for (const std::string& text : column) marked = marked || Marked(text);
  out.options = {lblCompMode->text().toStdString(), lblAllowableRise->text().toStdString(),
                 lblEncroachmentManStation[0]->text().toStdString(),
                 lblEncroachmentManStation[1]->text().toStdString()};
  if (marked) out.note = kMarksNote;
  return out;
}

// Out-of-range cells and column 0, the captions, get no tip. A cell gets kMarksNote only when its
// text carries a mark.
std::string frmFloodWay::CellToolTip(long row, long col) const {
  const FlexGrid& g = *grdFloodwayCalcs;
  if (row < 0 || row >= g.Rows() || col < 1 || col >= g.Cols()) return "";
  return Marked(g.TextMatrix(row, col)) ? kMarksNote : "";
}

void frmFloodWay::cmdPrintTheData_Click() {
  kit::RunCommand(this, [this] {
    const Printout p = ResultsForPrinting();
    // Nothing is printed when the grid has no numeric columns.
    if (p.columns.empty()) return;
    PrtFloodwayResults::PrintFloodwayResults(modReportTable::ReportPrinter(PrtFloodwayResults::kTitle), p.columns,
                                             p.options, p.note, modSiteID::Current());
  });
}

bool frmFloodWay::eventFilter(QObject* watched, QEvent* event) {
  // Every tooltip event on the results viewport is answered here and returns true, so Qt's default
  // tooltip never shows there. All other events go to Form.
  if (watched == grdFloodwayCalcs->viewport() && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const FlexGrid& g = *grdFloodwayCalcs;
    std::string tip;
    // The outer loop stops once a tip is found, and break ends the scan of a row once its hit cell
    // is found. A hit on an unmarked cell leaves tip empty, so the scan goes on.
    for (long r = 0; r < g.Rows() && tip.empty(); ++r)
      for (long c = 1; c < g.Cols(); ++c)
        if (g.CellRect(r, c).contains(help->pos())) {
          tip = CellToolTip(r, c);
          break;
        }
    // Hiding when there is no tip removes any tip left showing from a marked cell.
    if (tip.empty())
      QToolTip::hideText();
    else
      QToolTip::showText(help->globalPos(), QString::fromStdString(tip), grdFloodwayCalcs->viewport());
    return true;
  }
  return Form::eventFilter(watched, event);
}
