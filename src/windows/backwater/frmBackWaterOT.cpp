/*
 * Runs the overtopping backwater window. The constructor builds the controls and makes the window
 * the instance; Load creates it when missing and runs Initialize, which sizes it and lays out both
 * grids. Compute and the three backwater plot commands each get a prepared run from
 * BackwaterOTPass::Prepare and call ComputeBWOT3. Compute then fills the grid through kRows, whose
 * rows read either the run or its backwater engine. The two road grade commands compute nothing;
 * they plot from the texts already in the selected column, found by fixed row indices into kRows.
 */
#include "windows/backwater/frmBackWaterOT.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/ErrorBox.h"
#include "compute/cBackWater.h"
#include "compute/cBackwaterOT.h"
#include "compute/cRoadGradeProfile.h"
#include "model/cBridgeRiverValley.h"
#include "platform/BusyPointer.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "reports/modPrtBackWaterResultsOT.h"
#include "reports/modReportTable.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/Text.h"
#include "windows/backwater/BackwaterOTPass.h"
#include "windows/backwater/DesignQGrid.h"
#include "windows/backwater/ResultsGrid.h"
#include "windows/backwater/frmBWOTBridgePlot.h"
#include "windows/backwater/frmBWOTBridgeValleyPlot.h"
#include "windows/backwater/frmBWOTValleyPlot.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/backwater/frmCopyDesignQs.h"
#include "windows/backwater/frmRoadGradeOTPlot.h"
#include "windows/GridFit.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/frmOverFlowProfile.h"

namespace kit = InputWindowKit;

namespace {
// Qt clears this when the window is destroyed, so Instance returns nullptr and Load builds a new
// one.
QPointer<frmBackWaterOT> gInstance;

// The frame's designed size, in twips.
constexpr double kFrameWidth = 9495, kFrameHeight = 6675;

using EngineValue = double (cBackWater::*)(long) const;
using RunValue = double (cBackwaterOT::*)(long) const;
// Which road grade profile a row depends on; None rows never show N/A.
enum class Side { None, Left, Right };
// Each table row sets at most one of engine and run. ResultText tries run first, then engine, and
// a row with neither is the return period from BW_RP.
struct ResultRow {
  const char* caption;
  EngineValue engine;  // read from the run's backwater engine
  RunValue run;        // read from the run itself; neither: the return-period text
  int decimals;
  Side side;  // "N/A" when this side's road grade profile holds no point
};
// The results grid's rows, top to bottom. The split of the discharge and the
// backwater of the bridge share come from the run and the BWOT_ accessors;
// the other rows are the backwater of the whole design discharge.
const ResultRow kRows[frmBackWaterOT::kResultRows] = {
    {"Return Period", nullptr, nullptr, -1, Side::None},
    {"Design Q", &cBackWater::BW_Q, nullptr, 0, Side::None},
    {"Q-Bridge", nullptr, &cBackwaterOT::BWOT_QBridge, 0, Side::None},
    {"Q-Overtop", nullptr, &cBackwaterOT::BWOT_QOT, 0, Side::None},
    {"Overtop Stage", nullptr, &cBackwaterOT::BWOT_OTElev, 2, Side::None},
    {"Backwater: h*", &cBackWater::BWOT_Hbw, nullptr, 2, Side::None},
    {"Free Board", &cBackWater::BW_FreeBoard, nullptr, 2, Side::None},
    {"Q-Overtop-Left", nullptr, &cBackwaterOT::BWOT_QOT_L, 0, Side::Left},
    {"Max. OT Depth-Left", nullptr, &cBackwaterOT::BWOT_OTMaxDepth_L, 2, Side::Left},
    {"Q-Overtop-Right", nullptr, &cBackwaterOT::BWOT_QOT_R, 0, Side::Right},
    {"Max. OT Depth-Right", nullptr, &cBackwaterOT::BWOT_OTMaxDepth_R, 2, Side::Right},
    {"Valley Stage", &cBackWater::BW_ValleyStage, nullptr, 2, Side::None},
    {"Valley Depth", &cBackWater::BW_ValleyDepth, nullptr, 2, Side::None},
    {"Bridge Stage", &cBackWater::BW_BridgeStage, nullptr, 2, Side::None},
    {"An2", &cBackWater::BW_An2, nullptr, 1, Side::None},
    {"Projected An2", &cBackWater::BW_An2Skew, nullptr, 1, Side::None},
    {"Vn2", &cBackWater::BWOT_Vn2, nullptr, 2, Side::None},
    {"Bridge b-Width Elev.", &cBackWater::BW_BridgeBElev, nullptr, 2, Side::None},
    {"Bridge b-Width Left Station", &cBackWater::BW_BridgeBLeftStation, nullptr, 2, Side::None},
    {"Bridge b-Width Right Station", &cBackWater::BW_BridgeBRightStation, nullptr, 2, Side::None},
    {"Valley b-Width Left Station", &cBackWater::BW_ValleyBLeftStation, nullptr, 2, Side::None},
    {"Valley b-Width Right Station", &cBackWater::BW_ValleyBRightStation, nullptr, 2, Side::None},
    {"b-Width", &cBackWater::BW_BWidth, nullptr, 2, Side::None},
    {"Qa", &cBackWater::BW_Qa, nullptr, 0, Side::None},
    {"Qb", &cBackWater::BW_Qb, nullptr, 0, Side::None},
    {"Qc", &cBackWater::BW_Qc, nullptr, 0, Side::None},
    {"Q-Chk", &cBackWater::BW_Qcheck, nullptr, 0, Side::None},
    {"M", &cBackWater::BWOT_M, nullptr, 3, Side::None},
    {"Kb", &cBackWater::BWOT_Kb, nullptr, 3, Side::None},
    {"e", &cBackWater::BW_Eccen, nullptr, 3, Side::None},
    {"Ke", &cBackWater::BW_Ke, nullptr, 3, Side::None},
    {"A-Piers", &cBackWater::BW_APiers, nullptr, 1, Side::None},
    {"J", &cBackWater::BW_J, nullptr, 3, Side::None},
    {"Kp", &cBackWater::BW_Kp, nullptr, 3, Side::None},
    {"Skew (Deg.)", &cBackWater::BW_SkewDegree, nullptr, 1, Side::None},
    {"Ks", &cBackWater::BW_Ks, nullptr, 3, Side::None},
    {"K*", &cBackWater::BWOT_KTotal, nullptr, 3, Side::None},
};

// Out-of-range rows fail with subscript out of range instead of reading past kRows.
const ResultRow& Row(long row) {
  if (row < 0 || row >= frmBackWaterOT::kResultRows) rt::Fail(rt::kSubscriptOutOfRange);
  return kRows[row];
}

// A null profile counts as one without points, so its side's rows read N/A.
bool HasPoints(const std::shared_ptr<cRoadGradeProfile>& p) { return p && p->ThereIsData(); }

// A missing input window fails with object not set rather than being dereferenced.
template <class Window>
Window& Existing(Window* w) {
  if (!w) rt::Fail(rt::kObjectNotSet);
  return *w;
}

// Hands a plot window's control the one-discharge run and draws it on the screen.
template <class Control>
void DrawOn(Control& control, const BackwaterOTPass::Prepared& p) {
  control.mcBWOT = p.run;
  control.setBridgeRiverValley(p.relation);
  control.setPlotWSLine(true);
  control.setToPrinter(false);
  control.PlotTheData2();
}
}  // namespace

frmBackWaterOT::frmBackWaterOT(QWidget* parent) : Form(parent) {
  setObjectName("frmBackWaterOT");
  setCaption("Bridge Backwater - With Roadway Overtopping");
  kit::ApplyWindowFont(this);

  fraForm = new QFrame(this);
  fraForm->setObjectName("fraForm");
  kit::Place(fraForm, 0, 0, kFrameWidth, kFrameHeight);

  fraDesignQs = kit::Frame(fraForm, "Design Q's", 120, 180, 3315, 3495);
  fraDesignQs->setObjectName("fraDesignQs");
  Label1 = kit::Label(fraDesignQs, "Enter the Design Q's or", 120, 360);
  cmdCopy = kit::Button(fraDesignQs, "Copy", 1920, 330, 1095, 255);
  cmdCopy->setObjectName("cmdCopy");
  grdDesignQs = DesignQGrid::CreateGrid(fraDesignQs, 60, 720, 3015, 2475);
  designQs_ = new DesignQGrid(grdDesignQs, DesignQGrid::Keys::DownUpAndEdit, this);

  cmdComputeBackwaters = kit::Button(fraForm, "Compute Backwater (With Overtopping)", 3600, 240, 3315, 375);
  cmdComputeBackwaters->setObjectName("cmdComputeBackwaters");
  cmdSendToPrinter = kit::Button(fraForm, "Print the Data", 7320, 240, 1455, 375);
  cmdSendToPrinter->setObjectName("cmdSendToPrinter");

  grdBackWaterOT = new FlexGrid(fraForm);
  grdBackWaterOT->setObjectName("grdBackWaterOT");
  grdBackWaterOT->setEditable(false);
  kit::Place(grdBackWaterOT, 3540, 720, 5355, 5715);

  // Every plot button shares the left edge, width and height; only the top changes, stepping 480
  // twips from 3840 to 5760.
  auto plotButton = [this](const char* caption, const char* name, double top) {
    QPushButton* b = kit::Button(fraForm, caption, 360, top, 2775, 375);
    b->setObjectName(name);
    return b;
  };
  cmdPlotBridge = plotButton("Plot Backwater: Bridge", "cmdPlotBridge", 3840);
  cmdPlotValley = plotButton("Plot Backwater: Valley", "cmdPlotValley", 4320);
  cmdPlotBridgeValley = plotButton("Plot Backwater: Bridge and Valley", "cmdPlotBridgeValley", 4800);
  cmdPlotRoadGradeOT = plotButton("Plot Road Grade Overflow -LOB", "cmdPlotRoadGradeOT", 5280);
  cmdPlotRoadGradeOTRight = plotButton("Plot Road Grade Overflow - ROB", "cmdPlotRoadGradeOTRight", 5760);

  connect(cmdCopy, &QPushButton::clicked, this, &frmBackWaterOT::cmdCopy_Click);
  connect(cmdComputeBackwaters, &QPushButton::clicked, this, &frmBackWaterOT::cmdComputeBackwaters_Click);
  connect(cmdSendToPrinter, &QPushButton::clicked, this, &frmBackWaterOT::cmdSendToPrinter_Click);
  connect(cmdPlotBridge, &QPushButton::clicked, this, &frmBackWaterOT::cmdPlotBridge_Click);
  connect(cmdPlotValley, &QPushButton::clicked, this, &frmBackWaterOT::cmdPlotValley_Click);
  connect(cmdPlotBridgeValley, &QPushButton::clicked, this, &frmBackWaterOT::cmdPlotBridgeValley_Click);
  connect(cmdPlotRoadGradeOT, &QPushButton::clicked, this, &frmBackWaterOT::cmdPlotRoadGradeOT_Click);
  connect(cmdPlotRoadGradeOTRight, &QPushButton::clicked, this, &frmBackWaterOT::cmdPlotRoadGradeOTRight_Click);

  // Tab order runs from the design-Q grid through Compute and the results grid to the five plot
  // buttons; cmdCopy and cmdSendToPrinter are outside this chain.
  setTabOrder(grdDesignQs, cmdComputeBackwaters);
  setTabOrder(cmdComputeBackwaters, grdBackWaterOT);
  setTabOrder(grdBackWaterOT, cmdPlotBridge);
  setTabOrder(cmdPlotBridge, cmdPlotValley);
  setTabOrder(cmdPlotValley, cmdPlotBridgeValley);
  setTabOrder(cmdPlotBridgeValley, cmdPlotRoadGradeOT);
  setTabOrder(cmdPlotRoadGradeOT, cmdPlotRoadGradeOTRight);

  gInstance = this;
}

frmBackWaterOT::~frmBackWaterOT() = default;

frmBackWaterOT* frmBackWaterOT::Instance() { return gInstance.data(); }

// Creates the window only when none exists; Initialize runs on every call, laying out both grids
// again.
frmBackWaterOT& frmBackWaterOT::Load(QMdiArea* area) {
  if (!gInstance) {
    auto* f = new frmBackWaterOT;
    if (area) f->AttachToMdi(area);
  }
  gInstance->Initialize();
  return *gInstance;
}

std::string frmBackWaterOT::ResultCaption(long row) { return Row(row).caption; }

// The side check comes first, so a side row whose road grade profile has no points reads N/A
// whatever the run holds. For example, row 7 with points formats run.BWOT_QOT_L(i) with 0
// decimals. Engine rows need the run's backwater engine and fail with object not set without it.
std::string frmBackWaterOT::ResultText(const cBackwaterOT& run, long i, long row) {
  const ResultRow& r = Row(row);
  if (r.side == Side::Left && !HasPoints(run.RoadGradeL())) return "N/A";
  if (r.side == Side::Right && !HasPoints(run.RoadGradeR())) return "N/A";
  if (r.run) return rt::FormatFixed((run.*r.run)(i), r.decimals, true);
  const auto& engine = run.Backwater();
  if (!engine) rt::Fail(rt::kObjectNotSet);
  if (!r.engine) return engine->BW_RP(i);
  return rt::FormatFixed(((*engine).*r.engine)(i), r.decimals, true);
}

void frmBackWaterOT::Initialize() {
  // The frame is placed at the origin, and the minimum size is its designed size plus the
  // allowances that FrameAllowances writes into bw and bh.
  kit::Place(fraForm, 0, 0, kFrameWidth, kFrameHeight);
  double bw = 0, bh = 0;
  kit::FrameAllowances(this, bw, bh);
  mMinWidth = static_cast<float>(kFrameWidth + bw);
  mMinHeight = static_cast<float>(kFrameHeight + bh);
  setMinimumSizeTwips(mMinWidth, mMinHeight);
  SizeToMdiClient();
  InitializeDesignQGrid();
  InitializeBWOTGrid();
}

void frmBackWaterOT::InitializeDesignQGrid() {
  // Sets the row height for the design-Q grid: the window font's line height, converted from
  // pixels to twips.
  designQs_->InitializeDesignQGrid(Twips::FromPixelsY(QFontMetrics(font()).height()));
}

void frmBackWaterOT::InitializeBWOTGrid() {
  std::vector<std::string> captions;
  for (const ResultRow& r : kRows) captions.push_back(r.caption);
  // Five frozen rows keep Return Period, Design Q, Q-Bridge, Q-Overtop and Overtop Stage in view
  // when the grid scrolls.
  ResultsGrid::Layout(*grdBackWaterOT, captions, kResultCols, 5, font());
  SizeResultsGrid();
}

void frmBackWaterOT::ClearBWGrid() {
  ResultsGrid::Clear(*grdBackWaterOT);
  SizeResultsGrid();
}

void frmBackWaterOT::ClearDesignQGrid() { designQs_->ClearDesignQGrid(); }

void frmBackWaterOT::ClearData() {
  ClearDesignQGrid();
  ClearBWGrid();
}

void frmBackWaterOT::GetQRPValues(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs, bool& bIsError,
                                  std::string& sErrMsg) {
  designQs_->GetQRPValues(dQValues, sRPs, bIsError, sErrMsg);
}

void frmBackWaterOT::SizeResultsGrid() { GridFit::FitInside(*grdBackWaterOT, *fraForm); }

void frmBackWaterOT::FormResize() {
  kit::RunResize([this] {
    // A minimized window keeps its last layout. Otherwise the frame follows the form's scale size
    // and the grid is refitted inside it.
    if (Frame()->isMinimized()) return;
    Twips::Resize(fraForm, ScaleWidth(), ScaleHeight());
    SizeResultsGrid();
  });
}

std::vector<std::vector<std::string>> frmBackWaterOT::ResultsForPrinting() const {
  // Only columns with a numeric Design Q are returned; the blank columns left by Clear are
  // dropped.
  return ResultsGrid::NumericColumns(*grdBackWaterOT);
}

void frmBackWaterOT::cmdCopy_Click() {
  app::Guarded(app::ErrorStyle::kNumberFirst, [] { frmCopyDesignQs::Display(frmCopyDesignQs::kBackWaterOT); });
}

void frmBackWaterOT::cmdSendToPrinter_Click() {
  kit::RunCommand(this, [this] {
    const auto columns = ResultsForPrinting();
    // With no computed column, nothing is printed and no message is shown.
    if (columns.empty()) return;
    modPrtBackWaterResultsOT::PrintBackWaterResultsOT(
        modReportTable::ReportPrinter(modPrtBackWaterResultsOT::kTitle), columns, modSiteID::Current());
  });
}

void frmBackWaterOT::cmdComputeBackwaters_Click() {
  kit::RunCommand(this, [this] {
    rt::List1<double> dQValues;
    rt::List1<std::string> sRPs;
    if (!designQs_->ReadDesignQs(dQValues, sRPs)) return;
    // An empty result from Prepare ends the command before the grid is touched, so the previous
    // results stay.
    const auto prepared = BackwaterOTPass::Prepare(this, dQValues, sRPs);
    if (!prepared) return;
    // Every check passed: only now do the previous results go.
    ClearBWGrid();
    cBackwaterOT& run = *prepared->run;
    // The run is computed only after the clear; the number of filled columns then comes from its
    // backwater engine's NumBWs.
    run.ComputeBWOT3();
    FlexGrid& g = *grdBackWaterOT;
    const long n = run.Backwater()->NumBWs();
    // The i < Cols() bound means only the first Cols() - 1 discharges get a column; any further
    // discharges are computed but not written.
    for (long i = 1; i <= n && i < g.Cols(); ++i)
      for (long r = 0; r < kResultRows; ++r) g.setTextMatrix(r, i, ResultText(run, i, r));
    // The new texts change the widths, so columns are auto-sized with 50 twips to spare and the
    // grid is refitted.
    g.AutoSize(0, g.Cols() - 1, false, 50);
    SizeResultsGrid();
  });
}

void frmBackWaterOT::cmdPlotBridge_Click() { PlotCommand(PlotView::Bridge); }
void frmBackWaterOT::cmdPlotValley_Click() { PlotCommand(PlotView::Valley); }
void frmBackWaterOT::cmdPlotBridgeValley_Click() { PlotCommand(PlotView::BridgeValley); }

void frmBackWaterOT::PlotCommand(PlotView view) {
  // The valley command alone shows its plot window, with whatever it last
  // drew, after a failure too: once the "ERROR" box has been read, so the box
  // is never hidden behind it.
  std::function<void()> afterBox;
  if (view == PlotView::Valley)
    afterBox = [] {
      if (frmBWOTValleyPlot* w = frmBWOTValleyPlot::Instance()) w->Display();
      BusyPointer::RestoreAll();
    };
  // Guarded here takes the body, then a step that restores every busy pointer, then afterBox,
  // which stays empty for the bridge and bridge-valley views.
  app::Guarded(
      app::ErrorStyle::kNumberFirst,
      [this, view] {
        // The busy pointer is shown for this command, unlike the road grade commands.
        BusyPointer busy(this);
        const FlexGrid& g = *grdBackWaterOT;
        const long c = g.Col();
        // No column, or one without results: nothing happens.
        if (c <= 0) return;
        const std::string q = rt::Trim(g.TextMatrix(1, c));
        const std::string p = rt::Trim(g.TextMatrix(0, c));
        if (!rt::IsNumeric(q)) return;
        // The discharge the grid shows, that is rounded to whole cubic feet per second.
        rt::List1<double> dQValues;
        rt::List1<std::string> sRPs;
        // One-element 1-based lists, so the run holds a single discharge at index 1. For example,
        // a column showing 12500 gives a discharge of 12500.0 paired with that column's Return
        // Period text.
        dQValues.Add(rt::ToDouble(q));
        sRPs.Add(p);
        // Uses the same Prepare as Compute, so the plot's inputs pass the same checks; a failed
        // check ends the command with nothing drawn.
        const auto prepared = BackwaterOTPass::Prepare(this, dQValues, sRPs);
        if (!prepared) return;
        prepared->run->ComputeBWOT3();
        // Plot windows load with this form's top-level window as owner, and each is drawn before
        // Display so it appears with the new plot.
        QWidget* owner = window();
        switch (view) {
          case PlotView::Bridge: {
            frmBWOTBridgePlot& w = frmBWOTBridgePlot::Load(owner);
            DrawOn(*w.UCBridgeBWOTPlot1, *prepared);
            w.Display();
            break;
          }
          case PlotView::Valley: {
            frmBWOTValleyPlot& w = frmBWOTValleyPlot::Load(owner);
            DrawOn(*w.UCValleyBWOTPlot1, *prepared);
            w.Display();
            break;
          }
          case PlotView::BridgeValley: {
            frmBWOTBridgeValleyPlot& w = frmBWOTBridgeValleyPlot::Load(owner);
            DrawOn(*w.UCBridgeValleyBWOTXPlots1, *prepared);
            w.Display();
            break;
          }
        }
      },
      [] { BusyPointer::RestoreAll(); }, afterBox);
}

void frmBackWaterOT::cmdPlotRoadGradeOT_Click() { RoadGradeCommand(true); }
void frmBackWaterOT::cmdPlotRoadGradeOTRight_Click() { RoadGradeCommand(false); }

// The road grade commands never show the busy pointer.
void frmBackWaterOT::RoadGradeCommand(bool left) {
  // Plots from the texts already in the selected column, not from a new computation; the profile
  // comes from the overflow profile window's current data.
  app::Guarded(app::ErrorStyle::kNumberFirst, [this, left] {
    using RoadSide = frmOverFlowProfile::Side;
    const RoadSide side = left ? RoadSide::Left : RoadSide::Right;
    frmOverFlowProfile& roads = Existing(frmOverFlowProfile::Instance());
    auto profile = roads.GetRoadGradeProfile(side);
    // An empty profile shows the side's own message before anything else, even before a column is
    // checked.
    if (!profile->ThereIsData()) {
      Messages::Show(left ? kNoLeftProfile : kNoRightProfile);
      return;
    }
    // The overflow profile window then checks the profile with the overtopping caller; a false
    // result ends the command.
    if (!roads.CheckRoadGradeProfile(*profile, side, this, frmOverFlowProfile::Caller::Overtopping)) return;

    const FlexGrid& g = *grdBackWaterOT;
    const long c = g.Col();
    if (c <= 0) {
      Messages::Show(frmBackWater::kSelectColumn);
      return;
    }
    // These indices are kRows positions: 2 is Q-Bridge, 4 is Overtop Stage, 7 and 8 are the left
    // Q-Overtop and depth, and 9 and 10 are the right ones. Any reordering of kRows must keep them
    // in step.
    const long qRow = left ? 7 : 9;
    const long depthRow = left ? 8 : 10;
    const std::string designQ = rt::Trim(g.TextMatrix(1, c));
    const std::string rp = rt::Trim(g.TextMatrix(0, c));
    const std::string qot = rt::Trim(g.TextMatrix(qRow, c));
    const std::string stage = rt::Trim(g.TextMatrix(4, c));
    const std::string depth = rt::Trim(g.TextMatrix(depthRow, c));
    const std::string qBridge = rt::Trim(g.TextMatrix(2, c));
    // All five must be numeric; the return period is not checked. A side computed without road
    // grade points shows N/A in its rows, so it fails here with the computed-column message.
    for (const std::string* t : {&designQ, &qot, &stage, &qBridge, &depth}) {
      if (!rt::IsNumeric(*t)) {
        Messages::Show(frmBackWater::kSelectComputedColumn);
        return;
      }
    }
    frmRoadGradeOTPlot& w = frmRoadGradeOTPlot::Load(window());
    UCRoadGradeOF& plot = *w.UCRoadGradeOF1;
    plot.setLOB(left);
    // Design Q, Q-Overtop and Q-Bridge go to the plot as grid text; stage and depth are converted
    // to numbers.
    plot.setDesignQ(designQ);
    plot.setRP(rp);
    plot.setQOT(qot);
    plot.setQOTElev(rt::ToDouble(stage));
    plot.setOTMaxDepth(rt::ToDouble(depth));
    plot.setQBridge(qBridge);
    plot.setRoadGradeProfile(profile);
    plot.setToPrinter(false);
    plot.setPlotProfileOnly(false);
    plot.PlotTheData();
    // The window is shown first, then given the side's caption and raised above the other windows.
    w.Display();
    w.setCaption(left ? "Road Grade Overflow Plot - LOB" : "Road Grade Overflow Plot - ROB");
    w.raise();
  });
}
