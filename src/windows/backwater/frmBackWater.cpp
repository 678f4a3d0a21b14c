/*
 * Runs the no-overtopping backwater window. The constructor builds the controls and makes the
 * window the instance; Load creates it when missing and runs Initialize, which sizes it and lays
 * out both grids. Compute reads the design discharges, the pier angle and the valley, bridge and
 * relation data into a fresh cBackWater, computes it and writes each discharge's column through
 * the kRows table. Print reads those columns back, and the plot commands recompute the selected
 * column's discharge alone and hand it to a plot window.
 */
#include "windows/backwater/frmBackWater.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "app/ErrorBox.h"
#include "compute/cBackWater.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "reports/modPrtBackWaterResults.h"
#include "reports/modReportTable.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/Text.h"
#include "windows/backwater/DesignQGrid.h"
#include "windows/backwater/frmCopyDesignQs.h"
#include "windows/backwater/ResultsGrid.h"
#include "windows/backwater/frmBWBridgePlot.h"
#include "windows/backwater/frmBWBridgeValleyPlot.h"
#include "windows/backwater/frmBWValleyPlot.h"
#include "windows/GridFit.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmPiers.h"
#include "windows/input/frmXSectionData.h"

namespace kit = InputWindowKit;

namespace {
// Qt clears this guarded pointer when the window is destroyed, so Instance then returns nullptr
// and the next Load builds a new window.
QPointer<frmBackWater> gInstance;

// The frame's designed size, in twips.
constexpr double kFrameWidth = 9135, kFrameHeight = 8610;

using Accessor = double (cBackWater::*)(long) const;
// One results-grid row. value points to a cBackWater accessor called with the 1-based discharge
// index, and decimals is the FormatFixed precision. Only the return-period row has a null value,
// with -1 as its decimals.
struct ResultRow {
  const char* caption;
  Accessor value;  // nullptr: the return-period text
  int decimals;
};
// The results grid's rows, top to bottom: caption, engine accessor, decimals.
const ResultRow kRows[frmBackWater::kResultRows] = {
    {"Return Period", nullptr, -1},
    {"Design Q", &cBackWater::BW_Q, 0},
    {"Backwater: h*", &cBackWater::BW_Hbw, 2},
    {"Free Board", &cBackWater::BW_FreeBoard, 2},
    {"Valley Stage", &cBackWater::BW_ValleyStage, 2},
    {"Valley Depth", &cBackWater::BW_ValleyDepth, 2},
    {"Bridge Stage", &cBackWater::BW_BridgeStage, 2},
    {"An2", &cBackWater::BW_An2, 1},
    {"Projected An2", &cBackWater::BW_An2Skew, 1},
    {"Vn2", &cBackWater::BW_Vn2, 2},
    {"Bridge b-Width Elev.", &cBackWater::BW_BridgeBElev, 2},
    {"Bridge b-Width Left Station", &cBackWater::BW_BridgeBLeftStation, 2},
    {"Bridge b-Width Right Station", &cBackWater::BW_BridgeBRightStation, 2},
    {"Valley b-Width Left Station", &cBackWater::BW_ValleyBLeftStation, 2},
    {"Valley b-Width Right Station", &cBackWater::BW_ValleyBRightStation, 2},
    {"b-Width", &cBackWater::BW_BWidth, 2},
    {"Qa", &cBackWater::BW_Qa, 0},
    {"Qb", &cBackWater::BW_Qb, 0},
    {"Qc", &cBackWater::BW_Qc, 0},
    {"Q-Chk", &cBackWater::BW_Qcheck, 0},
    {"M", &cBackWater::BW_M, 3},
    {"Kb", &cBackWater::BW_Kb, 3},
    {"e", &cBackWater::BW_Eccen, 3},
    {"Ke", &cBackWater::BW_Ke, 3},
    {"A-Piers", &cBackWater::BW_APiers, 1},
    {"J", &cBackWater::BW_J, 3},
    {"Kp", &cBackWater::BW_Kp, 3},
    {"Skew (Deg.)", &cBackWater::BW_SkewDegree, 1},
    {"Ks", &cBackWater::BW_Ks, 3},
    {"K*", &cBackWater::BW_KTotal, 3},
};

// Gives bounds-checked access to kRows: any row outside 0 to kResultRows - 1 fails with subscript
// out of range. So row 29 (K*) is the last valid row and row 30 fails.
const ResultRow& Row(long row) {
  if (row < 0 || row >= frmBackWater::kResultRows) rt::Fail(rt::kSubscriptOutOfRange);
  return kRows[row];
}

// An input window the commands read; Object not set (91) before start-up made it.
template <class Window>
Window& Existing(Window* w) {
  // Turns a missing input window into the object-not-set failure instead of dereferencing nullptr.
  if (!w) rt::Fail(rt::kObjectNotSet);
  return *w;
}

}  // namespace

frmBackWater::frmBackWater(QWidget* parent) : Form(parent) {
  setObjectName("frmBackWater");
  setCaption("Bridge Backwater - No Overtopping");
  kit::ApplyWindowFont(this);

  fraForm = new QFrame(this);
  fraForm->setObjectName("fraForm");
  kit::Place(fraForm, 60, 60, kFrameWidth, kFrameHeight);

  fraDesignQs = kit::Frame(fraForm, "Design Q's", 120, 180, 3315, 3615);
  fraDesignQs->setObjectName("fraDesignQs");
  Label1 = kit::Label(fraDesignQs, "Enter the Design Q's or", 120, 360);
  cmdCopy = kit::Button(fraDesignQs, "Copy", 1920, 330, 1095, 255);
  cmdCopy->setObjectName("cmdCopy");
  grdDesignQs = DesignQGrid::CreateGrid(fraDesignQs, 60, 720, 3015, 2475);
  designQs_ = new DesignQGrid(grdDesignQs, DesignQGrid::Keys::DownUpAndEdit, this);

  cmdComputeBackwaters = kit::Button(fraForm, "Compute Backwater", 3600, 240, 1935, 375);
  cmdComputeBackwaters->setObjectName("cmdComputeBackwaters");
  cmdSendToPrinter = kit::Button(fraForm, "Print the Data", 5640, 240, 1455, 375);
  cmdSendToPrinter->setObjectName("cmdSendToPrinter");

  grdBackWaterCols = new FlexGrid(fraForm);
  grdBackWaterCols->setObjectName("grdBackWaterCols");
  grdBackWaterCols->setEditable(false);
  kit::Place(grdBackWaterCols, 3510, 735, 3855, 5715);

  cmdPlotBridge = kit::Button(fraForm, "Plot Backwater: Bridge", 240, 3960, 2775, 375);
  cmdPlotBridge->setObjectName("cmdPlotBridge");
  cmdPlotValley = kit::Button(fraForm, "Plot Backwater: Valley", 240, 4440, 2775, 375);
  cmdPlotValley->setObjectName("cmdPlotValley");
  cmdPlotBridgeValley = kit::Button(fraForm, "Plot Backwater: Bridge and Valley", 240, 4920, 2775, 375);
  cmdPlotBridgeValley->setObjectName("cmdPlotBridgeValley");

  connect(cmdCopy, &QPushButton::clicked, this, &frmBackWater::cmdCopy_Click);
  connect(cmdComputeBackwaters, &QPushButton::clicked, this, &frmBackWater::cmdComputeBackwaters_Click);
  connect(cmdSendToPrinter, &QPushButton::clicked, this, &frmBackWater::cmdSendToPrinter_Click);
  connect(cmdPlotBridge, &QPushButton::clicked, this, &frmBackWater::cmdPlotBridge_Click);
  connect(cmdPlotValley, &QPushButton::clicked, this, &frmBackWater::cmdPlotValley_Click);
  connect(cmdPlotBridgeValley, &QPushButton::clicked, this, &frmBackWater::cmdPlotBridgeValley_Click);

  // Tab order runs from the design-Q grid through Compute and the results grid to the three plot
  // buttons; cmdCopy and cmdSendToPrinter are not in this chain.
  setTabOrder(grdDesignQs, cmdComputeBackwaters);
  setTabOrder(cmdComputeBackwaters, grdBackWaterCols);
  setTabOrder(grdBackWaterCols, cmdPlotBridge);
  setTabOrder(cmdPlotBridge, cmdPlotValley);
  setTabOrder(cmdPlotValley, cmdPlotBridgeValley);

  gInstance = this;
}

frmBackWater::~frmBackWater() = default;

frmBackWater* frmBackWater::Instance() { return gInstance.data(); }

// Creates the window only when none exists, but runs Initialize on every call, so each Load resets
// the size and lays out both grids again.
frmBackWater& frmBackWater::Load(QMdiArea* area) {
  if (!gInstance) {
    auto* f = new frmBackWater;
    if (area) f->AttachToMdi(area);
  }
  gInstance->Initialize();
  return *gInstance;
}

std::string frmBackWater::ResultCaption(long row) { return Row(row).caption; }
int frmBackWater::ResultDecimals(long row) { return Row(row).decimals; }

// Picks the row's source from kRows. A null accessor means the return-period text from BW_RP;
// otherwise the accessor's value is formatted. For example, row 2 is Backwater: h*, so it formats
// engine.BW_Hbw(i) with 2 decimals.
std::string frmBackWater::ResultText(const cBackWater& engine, long i, long row) {
  const ResultRow& r = Row(row);
  if (!r.value) return engine.BW_RP(i);
  return rt::FormatFixed((engine.*r.value)(i), r.decimals, true);
}

// The text argument is ignored: the result is the font's line height in pixels, converted to
// twips, whatever the string.
double frmBackWater::TextHeightTwips(const QString& /*text*/) const {
  return Twips::FromPixelsY(QFontMetrics(font()).height());
}

void frmBackWater::Initialize() {
  // The frame goes to the origin. The minimum size is the frame's designed size plus the
  // allowances that FrameAllowances writes into bw and bh.
  kit::Place(fraForm, 0, 0, kFrameWidth, kFrameHeight);
  double bw = 0, bh = 0;
  kit::FrameAllowances(this, bw, bh);
  mMinWidth = static_cast<float>(kFrameWidth + bw);
  mMinHeight = static_cast<float>(kFrameHeight + bh);
  setMinimumSizeTwips(mMinWidth, mMinHeight);
  SizeToMdiClient();
  InitializeDesignQGrid();
  InitializeBWColsGrid();
}

void frmBackWater::ClearData() {
  ClearDesignQGrid();
  ClearBWGrid();
}

void frmBackWater::InitializeDesignQGrid() { designQs_->InitializeDesignQGrid(TextHeightTwips("B")); }
void frmBackWater::ClearDesignQGrid() { designQs_->ClearDesignQGrid(); }

void frmBackWater::GetQRPValues(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs, bool& bIsError,
                                std::string& sErrMsg) {
  designQs_->GetQRPValues(dQValues, sRPs, bIsError, sErrMsg);
}

void frmBackWater::InitializeBWColsGrid() {
  std::vector<std::string> captions;
  for (const ResultRow& r : kRows) captions.push_back(r.caption);
  // Nine columns (the captions plus eight discharges) and four frozen rows, so Return Period,
  // Design Q, Backwater: h* and Free Board stay in view when the grid scrolls.
  ResultsGrid::Layout(*grdBackWaterCols, captions, kResultCols, 4, font());
  SizeResultsGrid();
}

void frmBackWater::ClearBWGrid() {
  ResultsGrid::Clear(*grdBackWaterCols);
  SizeResultsGrid();
}

void frmBackWater::SizeResultsGrid() { GridFit::FitInside(*grdBackWaterCols, *fraForm); }

void frmBackWater::FormResize() {
  // A minimized window is skipped, so the frame and grid keep their last size. Otherwise the frame
  // takes the form's scale size and the grid is refitted inside it.
  kit::RunResize([this] {
    if (Frame()->isMinimized()) return;
    Twips::Resize(fraForm, ScaleWidth(), ScaleHeight());
    SizeResultsGrid();
  });
}

// Only columns with a numeric Design Q are returned, so columns never filled by a computation are
// left out.
std::vector<std::vector<std::string>> frmBackWater::ResultsForPrinting() const {
  return ResultsGrid::NumericColumns(*grdBackWaterCols);
}

void frmBackWater::cmdCopy_Click() {
  app::Guarded(app::ErrorStyle::kNumberFirst, [] { frmCopyDesignQs::Display(frmCopyDesignQs::kBackWater); });
}

void frmBackWater::cmdSendToPrinter_Click() {
  kit::RunCommand(this, [this] {
    const auto columns = ResultsForPrinting();
    if (columns.empty()) return;
    modPrtBackWaterResults::PrintBackWaterResults(modReportTable::ReportPrinter(modPrtBackWaterResults::kTitle),
                                                  columns, modSiteID::Current());
  });
}

// Every read runs before the grid is touched. A failed design-Q, pier, section or relation read
// returns early, and the previous results stay in the grid. The engine is built fresh each time,
// so no earlier computation carries over.
void frmBackWater::cmdComputeBackwaters_Click() {
  kit::RunCommand(this, [this] {
    rt::List1<double> dQValues;
    rt::List1<std::string> sRPs;
    if (!designQs_->ReadDesignQs(dQValues, sRPs)) return;
    if (!Existing(frmPiers::Instance()).ReadPierAngleOfAttack(this)) return;

    auto engine = std::make_shared<cBackWater>();
    // The lists are 1-based, so k runs from 1 to Count and pairs each return period with its
    // discharge, in the order they are added to the engine.
    for (long k = 1; k <= dQValues.Count(); ++k) engine->AddDesignQ(sRPs[k], dQValues[k]);

    // The valley section is read first because the relation reader below needs it.
    auto valley = Existing(frmXSectionData::Instance()).ReadValleyXSection(this, true, true, "");
    if (!valley) return;
    engine->setValleyXSection(valley);
    auto bridge = Existing(frmBridgeXSection::Instance()).ReadBridgeXSection(this, true, true, "");
    if (!bridge) return;
    engine->setBridgeXSection(bridge);
    // The reader writes the computed elevation offset back into its window.
    auto relation = Existing(frmBridgeRiverValley::Instance()).ReadBridgeRiverValley(this, true, true, *valley);
    if (!relation) return;
    engine->setBridgeRiverValley(relation);

    engine->ComputeBackWaters();

    ClearBWGrid();
    FlexGrid& g = *grdBackWaterCols;
    // Column i holds engine discharge i. With three design Qs, columns 1 to 3 are filled and
    // columns 4 to 8 stay blank; NumericColumns and the plot commands then skip those because row
    // 1 is not numeric.
    for (long i = 1; i <= engine->NumBWs(); ++i)
      for (long r = 0; r < kResultRows; ++r) g.setTextMatrix(r, i, ResultText(*engine, i, r));
    // The new texts change the widths, so every column is auto-sized with 50 twips to spare and
    // the grid is refitted to the frame.
    g.AutoSize(0, g.Cols() - 1, false, 50);
    SizeResultsGrid();
  });
}

void frmBackWater::cmdPlotBridge_Click() { PlotCommand(PlotView::Bridge); }
void frmBackWater::cmdPlotValley_Click() { PlotCommand(PlotView::Valley); }
void frmBackWater::cmdPlotBridgeValley_Click() { PlotCommand(PlotView::BridgeValley); }

namespace {
// Hands a plot window's control the one-discharge result and draws it on the screen.
template <class Window, class Control>
void DrawIn(Window& window, Control& control, std::shared_ptr<cBackWater> engine,
            std::shared_ptr<cBridgeRiverValley> relation) {
  // The engine is moved into the control, the relation is passed on, and PlotWSLine and screen
  // output are set before PlotTheData2. The window is shown only after the plot is drawn.
  control.mcBackWaterComps = std::move(engine);
  control.setBridgeRiverValley(std::move(relation));
  control.setPlotWSLine(true);
  control.setToPrinter(false);
  control.PlotTheData2();
  window.Display();
}
}  // namespace

// Recomputes one column's result rather than reading the grid's numbers. The selected column's
// Return Period and Design Q texts drive a one-discharge engine built from the current input
// windows, which the chosen plot window then draws.
void frmBackWater::PlotCommand(PlotView view) {
  kit::RunCommand(this, [this, view] {
    const FlexGrid& g = *grdBackWaterCols;
    const long c = g.Col();
    if (c <= 0) {
      Messages::Show(kSelectColumn);
      return;
    }
    const std::string q = rt::Trim(g.TextMatrix(1, c));
    const std::string p = rt::Trim(g.TextMatrix(0, c));
    if (!rt::IsNumeric(q)) {
      Messages::Show(kSelectComputedColumn);
      return;
    }
    if (!Existing(frmPiers::Instance()).ReadPierAngleOfAttack(this)) return;

    // The discharge the grid shows, that is rounded to whole cubic feet per second.
    auto engine = std::make_shared<cBackWater>();
    // For example, a column showing 12500 in row 1 gives AddDesignQ(p, 12500.0), where p is that
    // column's Return Period text.
    engine->AddDesignQ(p, rt::ToDouble(q));

    auto valley = Existing(frmXSectionData::Instance()).ReadValleyXSection(this, true, false, kValleyPrefix);
    if (!valley) return;
    engine->setValleyXSection(valley);
    auto bridge = Existing(frmBridgeXSection::Instance()).ReadBridgeXSection(this, true, true, "");
    if (!bridge) return;
    engine->setBridgeXSection(bridge);
    auto relation = Existing(frmBridgeRiverValley::Instance()).ReadBridgeRiverValley(this, false, false, *valley);
    if (!relation) return;
    engine->setBridgeRiverValley(relation);

    engine->ComputeBackWaters();

    // The plots read both sections through the relation.
    relation->setVXSection(valley);
    relation->setBXSection(bridge);

    switch (view) {
      case PlotView::Bridge: {
        // Each view loads its own plot window, with this form's top-level window as the owner, and
        // DrawIn draws before showing it.
        frmBWBridgePlot& w = frmBWBridgePlot::Load(window());
        DrawIn(w, *w.UCBridgeBWPlot1, engine, relation);
        break;
      }
      case PlotView::Valley: {
        frmBWValleyPlot& w = frmBWValleyPlot::Load(window());
        DrawIn(w, *w.UCValleyBWPlot1, engine, relation);
        break;
      }
      case PlotView::BridgeValley: {
        frmBWBridgeValleyPlot& w = frmBWBridgeValleyPlot::Load(window());
        DrawIn(w, *w.UCBridgeValleyBWXPlots1, engine, relation);
        break;
      }
    }
  });
}
