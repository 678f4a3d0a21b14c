/*
 * Builds and runs one of the two bridge scour windows. The ScourTwin given to the constructor sets
 * the captions, layout numbers, menu and copy codes, titles, and whether the road-overtopping
 * detail rows appear. Compute first clears every result grid, then checks the D50 and the active
 * flow percent. It reads the design discharges and the input windows into a fresh cScour, computes
 * it, and fills the general-information, summary, details and coefficients grids. Plot does the
 * same reading for the summary's current column only. Print and export go through the shared menus
 * and write the grids as they stand. Grids sized while the window is hidden are queued in
 * hiddenFits_ and sized again when it is shown.
 */
#include "windows/scour/frmScour.h"

#include <functional>

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "app/ErrorBox.h"
#include "compute/cScour.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "model/modPiers.h"
#include "model/modSiteID.h"
#include "platform/ActivePrinter.h"
#include "platform/AtomicFile.h"
#include "platform/BusyPointer.h"
#include "platform/DocumentPrinter.h"
#include "platform/FileDialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/TabControl.h"
#include "platform/Twips.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/Text.h"
#include "windows/backwater/DesignQGrid.h"
#include "windows/backwater/frmCopyDesignQs.h"
#include "windows/GridFit.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmPiers.h"
#include "windows/input/frmSoilD50.h"
#include "windows/input/frmXSectionData.h"
#include "windows/scour/ScourResultRows.h"
#include "windows/scour/frmScourExportMenu.h"
#include "windows/scour/frmScourOT.h"
#include "windows/scour/frmScourPlot.h"
#include "windows/scour/frmScourPrintMenu.h"

namespace kit = InputWindowKit;

// The twin for the window without overtopping; only a window built from it records itself in
// gInstance.
const ScourTwin frmScour::kWithoutOvertopping = {
    "frmScour", "Bridge Scour (Without Roadway Overtopping)", "Compute Scour (Without Overtopping)",
    13545, 10590, 90, 255, 1215, 1515, 240, false, 5, 1,
    "SCOUR (NO Overtopping)", "SCOUR - NO Overtopping", " Scour"};

const ScourTwin frmScour::kWithOvertopping = {
    "frmScourOT", "Bridge Scour (With Roadway Overtopping)", "Compute Scour (With Overtopping)",
    11820, 9420, 120, 240, 1200, 1440, 210, true, 6, 2,
    "SCOUR (WITH Overtopping)", "SCOUR - WITH Overtopping", " Scour_OT"};

namespace {
// A QPointer, so Instance gives nullptr once that window is destroyed.
QPointer<frmScour> gInstance;

// An input window the commands read; Object not set (91) before start-up made it.
template <class Window>
Window& Existing(Window* w) {
  if (!w) rt::Fail(rt::kObjectNotSet);
  return *w;
}

// A result grid: text only, read-only, in the designed small sans serif.
FlexGrid* ResultGrid(QWidget* page, const char* name, double size, double left, double top, double width,
                     double height) {
  auto* g = new FlexGrid(page);
  g->setObjectName(name);
  QFont f = g->font();
  f.setFamilies({"MS Sans Serif", "Arial", "Liberation Sans"});
  f.setPointSizeF(size);
  g->setFont(f);
  g->setEditable(false);
  kit::Place(g, left, top, width, height);
  return g;
}

// Every fixed-point result cell is formatted through this, in the grouped form shown as "1,250.00"
// below.
std::string Fixed(double v, int decimals) { return rt::FormatFixed(v, decimals, true); }

// "Pier-2 Station:1,250.00".
std::string PierStationLabel(const cScour& engine, long p) {
  return "Pier-" + rt::FormatInt(p) + " Station:" + Fixed(engine.Piers_Station(p), 2);
}

// The pier count the fills lay out: that of the first design discharge.
long PierCount(const cScour& engine) { return engine.NumFWs() >= 1 ? engine.NumPiers(1) : 0; }

}  // namespace

// Delegates to the twin constructor with the window without overtopping.
frmScour::frmScour(QWidget* parent) : frmScour(kWithoutOvertopping, parent) {}

frmScour::frmScour(const ScourTwin& twin, QWidget* parent) : Form(parent), twin_(twin) {
  setObjectName(twin_.objectName);
  setCaption(twin_.caption);
  kit::ApplyWindowFont(this);

  fraForm = new QFrame(this);
  fraForm->setObjectName("fraForm");
  kit::Place(fraForm, 0, 0, twin_.frameWidth, twin_.frameHeight);

  fraDesignQs = kit::Frame(fraForm, "Design Q's", 150, 240, 2715, 3975);
  fraDesignQs->setObjectName("fraDesignQs");
  Label1 = kit::Label(fraDesignQs, "Enter the Design Q's or", 120, 360);
  cmdCopy = kit::Button(fraDesignQs, "Copy", twin_.copyLeft, 720, 1095, 255);
  cmdCopy->setObjectName("cmdCopy");
  grdDesignQs = DesignQGrid::CreateGrid(fraDesignQs, 60, 1200, 2415, 2475);
  // The DesignQGrid helper, parented to this window, does all reading and clearing of grdDesignQs;
  // this window only forwards to it.
  designQs_ = new DesignQGrid(grdDesignQs, DesignQGrid::Keys::DownOnly, this);

  fraContractionScout = kit::Frame(fraForm, "Contraction Scour Method", 2910, 165, 3135, 975);
  fraContractionScout->setObjectName("fraContractionScout");
  optContractionMethod[0] = new QRadioButton("Live-Bed", fraContractionScout);
  kit::Place(optContractionMethod[0], 255, 390, 1095, 255);
  optContractionMethod[1] = new QRadioButton("Clear-Water", fraContractionScout);
  kit::Place(optContractionMethod[1], 1560, 375, 1335, 255);
  // Live-Bed is the starting method, and ClearContractionMethod restores it.
  optContractionMethod[0]->setChecked(true);

  fraFroehlichAbutScour = kit::Frame(fraForm, "Froehlich Abutment Scour", 6180, 195, 3810, 1005);
  fraFroehlichAbutScour->setObjectName("fraFroehlichAbutScour");
  Label5 = kit::Label(fraFroehlichAbutScour, "Active Flow % for Effective Length", 135, 315);
  txtFroehlichActiveFlowPercent = kit::TextBox(fraFroehlichAbutScour, 2730, 285, 420, 285);
  txtFroehlichActiveFlowPercent->setObjectName("txtFroehlichActiveFlowPercent");
  txtFroehlichActiveFlowPercent->setText("75");
  // The filter selects the whole text whenever the box gains focus; see eventFilter.
  txtFroehlichActiveFlowPercent->installEventFilter(this);
  Label7 = new QLabel("%", fraFroehlichAbutScour);
  {
    QFont f = Label7->font();
    f.setFamilies({"MS Sans Serif", "Arial", "Liberation Sans"});
    f.setPointSizeF(9.75);
    Label7->setFont(f);
  }
  Twips::Move(Label7, 3270, 315);
  Label7->adjustSize();
  Label6 = kit::Label(fraFroehlichAbutScour, "Range: 50 to 100, Recommended: 75", 150, 675);

  cmdComputeBackwaters = kit::Button(fraForm, twin_.computeCaption, 2985, 1290, 3135, 375);
  cmdComputeBackwaters->setObjectName("cmdComputeBackwaters");
  cmdSendToPrinter = kit::Button(fraForm, "Print the Results", 6360, 1290, 1455, 375);
  cmdSendToPrinter->setObjectName("cmdSendToPrinter");
  cmdExportData = kit::Button(fraForm, "Export the Results", 8040, 1290, 1650, 345);
  cmdExportData->setObjectName("cmdExportData");
  cmdPlotBridgeWithScour = kit::Button(fraForm, "Plot Scour", 630, 4455, 1470, 480);
  cmdPlotBridgeWithScour->setObjectName("cmdPlotBridgeWithScour");

  SSTab1 = new TabControl(fraForm);
  SSTab1->setObjectName("SSTab1");
  kit::Place(SSTab1, 2970, 1770, 8475, 7305);
  QWidget* tab0 = SSTab1->AddTab("Scour Estimates");
  fgGeneralInfo = ResultGrid(tab0, "fgGeneralInfo", 9, 195, 495, 6525, 600);
  fgGeneralInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  fgGeneralInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lblUnitsForScour = kit::Label(tab0, "Estimated Scour Depths (ft)", twin_.unitsLeft, twin_.unitsTop);
  lblUnitsForScour->setObjectName("lblUnitsForScour");
  fgScourSummaryResults = ResultGrid(tab0, "fgScourSummaryResults", 9, 195, twin_.summaryTop, 5745, 2010);
  QWidget* tab1 = SSTab1->AddTab("Details");
  Label3 = kit::Label(tab1, "Scour Calculation Details", 240, 480);
  grdBackWaterCols = ResultGrid(tab1, "grdBackWaterCols", 8.25, twin_.detailsLeft, 720, 3855, 4590);
  QWidget* tab2 = SSTab1->AddTab("Coefficients");
  Label2 = kit::Label(tab2, "The coefficients in this table are not a function of flowrate (Q).", 240, 480);
  fgPierCoeffs = ResultGrid(tab2, "fgPierCoeffs", 9.75, 240, 840, 6345, 4470);
  // Set at design: one heading row and column, every column right-aligned,
  // columns the user may widen to read a long pier label.
  fgPierCoeffs->setAllowUserResizingCols(true);
  // Five rows and four columns at design; InitializePierCoeffsGrid sets the same size and headings
  // again on each reset.
  fgPierCoeffs->setRows(5);
  fgPierCoeffs->setCols(4);
  fgPierCoeffs->setFixedRows(1);
  fgPierCoeffs->setFixedCols(1);
  for (long c = 0; c < 4; ++c) {
    fgPierCoeffs->setColAlignment(c, FlexGrid::flexAlignRightCenter);
    fgPierCoeffs->setFixedAlignment(c, FlexGrid::flexAlignRightCenter);
  }

  connect(cmdCopy, &QPushButton::clicked, this, &frmScour::cmdCopy_Click);
  connect(cmdComputeBackwaters, &QPushButton::clicked, this, &frmScour::cmdComputeBackwaters_Click);
  connect(cmdPlotBridgeWithScour, &QPushButton::clicked, this, &frmScour::cmdPlotBridgeWithScour_Click);
  connect(cmdSendToPrinter, &QPushButton::clicked, this, &frmScour::cmdSendToPrinter_Click);
  connect(cmdExportData, &QPushButton::clicked, this, &frmScour::cmdExportData_Click);

  setTabOrder(grdDesignQs, optContractionMethod[0]);
  setTabOrder(optContractionMethod[0], optContractionMethod[1]);
  setTabOrder(optContractionMethod[1], txtFroehlichActiveFlowPercent);
  setTabOrder(txtFroehlichActiveFlowPercent, cmdComputeBackwaters);
  setTabOrder(cmdComputeBackwaters, cmdSendToPrinter);
  setTabOrder(cmdSendToPrinter, cmdExportData);
  setTabOrder(cmdExportData, cmdPlotBridgeWithScour);

  // A frmScourOT, built from the other twin, leaves gInstance alone.
  if (!twin_.overtopping) gInstance = this;
}

frmScour::~frmScour() = default;

frmScour* frmScour::Instance() { return gInstance.data(); }

frmScour* frmScour::ForMenuCode(int code) {
  // Maps a menu's caller code back to its window; an unknown code gives nullptr.
  if (code == kWithoutOvertopping.menuCode) return gInstance.data();
  if (code == kWithOvertopping.menuCode) return frmScourOT::Instance();
  return nullptr;
}

double frmScour::TextWidthTwips(const QString& text) const {
  // The width of text in this window's font, in twips; LayOutLabelledGrid sizes the label column
  // with it.
  return Twips::FromPixelsX(QFontMetrics(font()).horizontalAdvance(text));
}

void frmScour::Initialize() {
  // The frame is placed again at its designed size before the minimum is taken. The minimum is
  // that size plus the window frame's allowances.
  kit::Place(fraForm, 0, 0, twin_.frameWidth, twin_.frameHeight);
  double bw = 0, bh = 0;
  kit::FrameAllowances(this, bw, bh);
  mMinWidth = static_cast<float>(twin_.frameWidth + bw);
  mMinHeight = static_cast<float>(twin_.frameHeight + bh);
  setMinimumSizeTwips(mMinWidth, mMinHeight);
  SizeToMdiClient();
  InitializeDesignQGrid();
  InitializeBWColsGrid();
  InitializefgScourSummaryResults();
  InitializeGeneralInfoGRid();
  InitializePierCoeffsGrid();
}

// Returns every input and result to a new project's state. The summary and coefficient grids are
// sized after their rebuild, as the compute also does.
void frmScour::ClearData() {
  ClearDesignQGrid();
  InitializeBWColsGrid();
  ClearContractionMethod();
  ClearGeneralInfoGrid();
  InitializefgScourSummaryResults();
  SizeScourSummaryResultsGrid();
  InitializePierCoeffsGrid();
  SizePierCoeffsGrid();
}

void frmScour::ClearContractionMethod() {
  optContractionMethod[0]->setChecked(true);
  txtFroehlichActiveFlowPercent->setText("75");
}

void frmScour::FormResize() {
  kit::RunResize([this] {
    // A minimised window has no usable client size, so the layout is left as it was.
    if (Frame()->isMinimized()) return;
    Twips::Resize(fraForm, ScaleWidth(), ScaleHeight());
    // The tab control keeps 200 twips from the frame's right and bottom edges, floored at zero.
    // Example: a frame 13545 wide with the tab at left 2970 gives a width of 10375.
    Twips::Resize(SSTab1, std::max(0.0, Twips::Width(fraForm) - Twips::Left(SSTab1) - 200),
                  std::max(0.0, Twips::Height(fraForm) - Twips::Top(SSTab1) - 200));
  });
}

// The grids sized while the window was hidden are sized again, now against
// the tab control as the user sees it.
void frmScour::showEvent(QShowEvent* e) {
  Form::showEvent(e);
  // The queue is taken whole and emptied first. Each grid is then sized once, with the arguments
  // of its latest request.
  const std::vector<HiddenFit> fits = std::exchange(hiddenFits_, {});
  for (const HiddenFit& f : fits) SizeGrid(*f.grid, f.extra, f.limitToTab);
}

bool frmScour::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtFroehlichActiveFlowPercent && event->type() == QEvent::FocusIn) {
    // After the click that gave the focus has placed its cursor: typing replaces the whole text.
    QPointer<QLineEdit> box = txtFroehlichActiveFlowPercent;
    // The QPointer lets the deferred call skip a box destroyed before it runs.
    QTimer::singleShot(0, this, [box] {
      if (box) box->selectAll();
    });
  }
  // The event is never consumed here; the base filter always sees it.
  return Form::eventFilter(watched, event);
}

// ---- design discharges ----

void frmScour::InitializeDesignQGrid() {
  // The row height comes from this window's font, converted to twips.
  designQs_->InitializeDesignQGrid(Twips::FromPixelsY(QFontMetrics(font()).height()));
}
void frmScour::ClearDesignQGrid() { designQs_->ClearDesignQGrid(); }
void frmScour::GetQRPValues(rt::List1<double>& dQValues, rt::List1<std::string>& sRPs, bool& bIsError,
                            std::string& sErrMsg) {
  designQs_->GetQRPValues(dQValues, sRPs, bIsError, sErrMsg);
}

// ---- the two checks ----

bool frmScour::ClearWaterD50Error() {
  // Only the Clear-Water method needs a D50; with Live-Bed the check passes at once.
  if (optContractionMethod[0]->isChecked()) return false;
  frmSoilD50& soil = Existing(frmSoilD50::Instance());
  const std::string d50 = kit::TrimmedText(soil.txtD50);
  const char* msg = nullptr;
  // Checks run in order: empty, not numeric, not above zero. On the first failure the soil window
  // is shown, then the message, and the function returns true to mean an error.
  if (d50.empty())
    msg = kNoD50;
  else if (!rt::IsNumeric(d50))
    msg = kD50NotNumeric;
  else if (rt::ToDouble(d50) <= 0)
    msg = kD50NotPositive;
  if (!msg) return false;
  soil.Display();
  Messages::Show(msg);
  return true;
}

// True when the percent is empty, not numeric, or outside 50 to 100; 50 and 100 themselves pass.
// Unlike the D50 check, no other window is shown.
bool frmScour::FroehlichAbutPercentError() {
  const std::string s = kit::TrimmedText(txtFroehlichActiveFlowPercent);
  const char* msg = nullptr;
  if (s.empty())
    msg = kPercentEmpty;
  else if (!rt::IsNumeric(s))
    msg = kPercentNotNumeric;
  else if (rt::ToDouble(s) < 50)
    msg = kPercentLow;
  else if (rt::ToDouble(s) > 100)
    msg = kPercentHigh;
  if (!msg) return false;
  Messages::Show(msg);
  return true;
}

// ---- sizing ----

void frmScour::SizeGrid(FlexGrid& g, double extra, bool limitToTab) {
  // While hidden, the request is remembered, replacing any earlier one for the same grid. The grid
  // is still sized now and then sized again in showEvent.
  if (!isVisible()) {
    std::erase_if(hiddenFits_, [&g](const HiddenFit& f) { return f.grid == &g; });
    hiddenFits_.push_back({&g, extra, limitToTab});
  }
  // Sizes every column with the given extra margin. Then limitToTab keeps the grid inside the tab
  // control; otherwise GridFit::FitWithin is applied.
  g.AutoSize(0, g.Cols() - 1, false, extra);
  if (limitToTab)
    GridFit::FitInside(g, *SSTab1);
  else
    GridFit::FitWithin(g);
}

// The details and summary grids are kept inside the tab control; the general-information and
// coefficient grids are not.
void frmScour::SizeResultsGrid() { SizeGrid(*grdBackWaterCols, 25, true); }
void frmScour::SizeGeneralInfoGrid() { SizeGrid(*fgGeneralInfo, 50, false); }
void frmScour::SizeScourSummaryResultsGrid() { SizeGrid(*fgScourSummaryResults, 50, true); }
void frmScour::SizePierCoeffsGrid() { SizeGrid(*fgPierCoeffs, 100, false); }

// ---- rebuilds ----

long frmScour::DetailLabelCount() const { return ScourResultRows::DetailCount(twin_.overtopping); }

// The details and summary grids: a label column beside eight discharge
// columns, the return period and design discharge frozen in view, the label
// column as wide as its widest label.
void frmScour::LayOutLabelledGrid(FlexGrid& g, long labelCount, const std::function<std::string(long)>& label) {
  g.setCols(1);
  g.setRows(1);
  g.setCols(9);
  // Room for the labels while they are written; the exact row count is set at the end.
  g.setRows(100);
  g.setFixedCols(1);
  g.setFixedRows(0);
  // No fixed rows, but the first two rows (return period and design discharge) stay in view while
  // scrolling.
  g.setFrozenRows(2);
  for (long c = 1; c < 9; ++c) g.setColAlignment(c, FlexGrid::flexAlignRightCenter);
  g.setColAlignment(0, FlexGrid::flexAlignRightCenter);
  g.setFixedAlignment(0, FlexGrid::flexAlignRightCenter);
  double widest = 0;
  for (long r = 0; r < labelCount; ++r) {
    const std::string text = label(r);
    g.setTextMatrix(r, 0, text);
    widest = std::max(widest, TextWidthTwips(QString::fromStdString(text)));
  }
  g.setRows(labelCount);
  // The label column is the widest label plus 100 twips, rounded. Example: a widest label of
  // 2430.4 twips gives 2530.
  g.setColWidth(0, std::round(widest + 100));
}

void frmScour::InitializeBWColsGrid() {
  LayOutLabelledGrid(*grdBackWaterCols, DetailLabelCount(),
                     [this](long r) { return ScourResultRows::DetailLabel(twin_.overtopping, r); });
  SizeResultsGrid();
}

void frmScour::InitializeGeneralInfoGRid() {
  FlexGrid& g = *fgGeneralInfo;
  g.setCols(6);
  g.setRows(2);
  g.setFixedCols(0);
  g.setFixedRows(1);
  for (long c = 0; c < 6; ++c) {
    g.setColAlignment(c, FlexGrid::flexAlignRightCenter);
    g.setFixedAlignment(c, FlexGrid::flexAlignRightCenter);
    // Both rows are blanked before the headings go into row 0.
    for (long r = 0; r < 2; ++r) g.setTextMatrix(r, c, "");
  }
  for (long c = 0; c < 6; ++c) g.setTextMatrix(0, c, ScourResultRows::kGeneralInfoHeadings[c]);
}

void frmScour::ClearGeneralInfoGrid() {
  FlexGrid& g = *fgGeneralInfo;
  for (long c = 0; c < g.Cols(); ++c) g.setTextMatrix(1, c, "");
  // Row 1's six cells are now empty; the grid is then resized against its headings alone.
  g.Select(1, 1);
  SizeGeneralInfoGrid();
}

void frmScour::InitializefgScourSummaryResults() {
  LayOutLabelledGrid(*fgScourSummaryResults, ScourResultRows::kSummaryRows,
                     [](long r) { return std::string(ScourResultRows::kSummaryLabels[r]); });
}

void frmScour::InitializePierCoeffsGrid() {
  FlexGrid& g = *fgPierCoeffs;
  g.setRows(5);
  g.setCols(4);
  g.ClearRange(0, 0, 4, 3);
  g.setTextMatrix(0, 0, "Bridge and Pier Coefficients");
  g.setTextMatrix(1, 0, "Froehlich & HIRE");
  g.setTextMatrix(1, 1, "K1");
  g.setTextMatrix(1, 2, "Theta");
  g.setTextMatrix(1, 3, "K2");
  g.setTextMatrix(2, 0, "Left Abutment");
  g.setTextMatrix(3, 0, "Right Abutment");
  g.setTextMatrix(4, 0, "Pier Coefficients");
  // mPierCoeffsRow is 4, the "Pier Coefficients" row; FillCoefficients places each pier's six rows
  // below it.
  mPierCoeffsRow = g.Rows() - 1;
}

// ---- fills ----

void frmScour::FillResults(const cScour& engine) {
  FlexGrid& info = *fgGeneralInfo;
  // Columns 4 and 5 come from the engine here. Columns 0 to 3 were written by ReadScourInputs
  // during the compute.
  info.setTextMatrix(1, 4, engine.FroelichAbutmentLengthPercent());
  info.setTextMatrix(1, 5, rt::FormatInt(engine.AngleOfAttack()));
  FillDetails(engine);
  SizeGeneralInfoGrid();
  FillSummary(engine);
  FillCoefficients(engine);
}

void frmScour::FillDetails(const cScour& engine) {
  FlexGrid& g = *grdBackWaterCols;
  const long labels = DetailLabelCount();
  const long n = PierCount(engine);
  // Room for every pier's four rows, however many piers there are.
  g.setRows(labels + 4 * n);
  long last = labels - 1;
  for (long i = 1; i <= engine.NumFWs(); ++i) {
    for (long r = 0; r < labels; ++r) g.setTextMatrix(r, i, ScourResultRows::DetailText(engine, twin_.overtopping, i, r));
    if (n < 1) continue;
    // A discharge with fewer piers than the first fills only its own. One with more is cut to the
    // first's count, which is all the rows there are.
    const long piers = std::min(engine.NumPiers(i), n);
    for (long p = 1; p <= piers; ++p) {
      const long b = labels + 4 * (p - 1);
      g.setTextMatrix(b, 0, PierStationLabel(engine, p));
      g.setTextMatrix(b + 1, 0, "Depth at Pier");
      g.setTextMatrix(b + 1, i, Fixed(engine.DepthAtThePier(i, p), 2));
      g.setTextMatrix(b + 2, 0, "CSU_K4");
      g.setTextMatrix(b + 2, i, Fixed(engine.CSU_K4(i, p), 2));
      g.setTextMatrix(b + 3, 0, "CSU_K_Total");
      g.setTextMatrix(b + 3, i, Fixed(engine.CSU_KTotal(i, p), 2));
      last = std::max(last, b + 3);
    }
  }
  // Trims the grid to the last pier row written, or to the labels alone when no pier row was
  // written.
  g.setRows(last + 1);
  g.AutoSize(0, g.Cols() - 1, false, 25);
  SizeResultsGrid();
}

void frmScour::FillSummary(const cScour& engine) {
  FlexGrid& g = *fgScourSummaryResults;
  const bool liveBed = engine.LiveBed();
  // Row 3's caption names the method the engine used. Row 2, "Contraction Scour", is a heading and
  // gets no values; rows 4 and 7 are likewise headings.
  g.setTextMatrix(3, 0, liveBed ? "Live-Bed" : "Clear-Water");
  const long n = PierCount(engine);
  if (n >= 1) {
    // Row 10 heads the piers, followed by three rows for each pier. Example: 2 piers give 17 rows,
    // with pier 2's label at row 14, Laursen at 15 and CSU at 16.
    g.setRows(11 + 3 * n);
    g.setTextMatrix(10, 0, "Pier Scour");
    for (long p = 1; p <= n; ++p) {
      const long b = 11 + 3 * (p - 1);
      g.setTextMatrix(b, 0, PierStationLabel(engine, p));
      g.setTextMatrix(b + 1, 0, "Laursen");
      g.setTextMatrix(b + 2, 0, "CSU");
    }
  }
  for (long i = 1; i <= engine.NumFWs(); ++i) {
    g.setTextMatrix(0, i, engine.FW_RP(i));
    g.setTextMatrix(1, i, Fixed(engine.FW_Q(i), 0));
    g.setTextMatrix(3, i, Fixed(liveBed ? engine.LiveBedYs(i) : engine.ClearWaterYs(i), 1));
    g.setTextMatrix(5, i, Fixed(engine.ys_Froehlich_LA(i), 1));
    // A HIRE depth shows "N/A" whenever the engine marks it not applicable for that discharge.
    g.setTextMatrix(6, i, engine.HIRE_LA_NotApplicable(i) ? "N/A" : Fixed(engine.HIRE_LA_ys(i), 1));
    g.setTextMatrix(8, i, Fixed(engine.ys_Froehlich_RA(i), 1));
    g.setTextMatrix(9, i, engine.HIRE_RA_NotApplicable(i) ? "N/A" : Fixed(engine.HIRE_RA_ys(i), 1));
    if (n < 1) continue;
    const long piers = std::min(engine.NumPiers(i), n);
    for (long p = 1; p <= piers; ++p) {
      const long b = 11 + 3 * (p - 1);
      g.setTextMatrix(b + 1, i, Fixed(engine.LaursenPierScour(i, p), 1));
      g.setTextMatrix(b + 2, i, Fixed(engine.CSU_PierScour(i, p), 1));
    }
  }
  // Without piers the grid ends at the ten summary labels.
  g.setRows(n >= 1 ? 11 + 3 * n : ScourResultRows::kSummaryRows);
  SizeScourSummaryResultsGrid();
  g.Select(1, 1);
}

void frmScour::FillCoefficients(const cScour& engine) {
  FlexGrid& g = *fgPierCoeffs;
  g.setTextMatrix(2, 1, Fixed(engine.Froehlich_K1_LA(), 2));
  g.setTextMatrix(2, 2, Fixed(engine.Froehlich_K2_Theta_LA(), 2));
  // K2 goes through K2Text, so values below 0.1 show in scientific form.
  g.setTextMatrix(2, 3, ScourResultRows::K2Text(engine.Froehlich_K2_LA()));
  g.setTextMatrix(3, 1, Fixed(engine.Froehlich_K1_RA(), 2));
  g.setTextMatrix(3, 2, Fixed(engine.Froehlich_K2_Theta_RA(), 2));
  g.setTextMatrix(3, 3, ScourResultRows::K2Text(engine.Froehlich_K2_RA()));
  const long n = PierCount(engine);
  if (n < 1) {
    SizePierCoeffsGrid();
    return;
  }
  // Six rows for each pier below row mPierCoeffsRow. Example: 2 piers give 4 + 1 + 12 = 17 rows,
  // with pier 1 at rows 5 to 10 and pier 2 at rows 11 to 16.
  g.setRows(mPierCoeffsRow + 1 + 6 * n);
  for (long p = 1; p <= n; ++p) {
    const long b = mPierCoeffsRow + 6 * (p - 1);
    // Caption rows (the pier label, "Laursen" and "CSU" with their K headings) alternate with the
    // value rows below them.
    g.setTextMatrix(b + 1, 0, PierStationLabel(engine, p));
    g.setTextMatrix(b + 2, 0, "Bottom Elevation");
    g.setTextMatrix(b + 3, 0, "Laursen");
    g.setTextMatrix(b + 3, 1, "K1");
    g.setTextMatrix(b + 5, 0, "CSU");
    g.setTextMatrix(b + 5, 1, "K1");
    g.setTextMatrix(b + 5, 2, "K2");
    g.setTextMatrix(b + 5, 3, "K3");
    g.setTextMatrix(b + 2, 1, Fixed(engine.Pier_Bottom_Elev(p), 2));
    g.setTextMatrix(b + 4, 1, Fixed(engine.Laursen_Pier_K(p), 2));
    g.setTextMatrix(b + 6, 1, Fixed(engine.CSU_K1(p), 2));
    g.setTextMatrix(b + 6, 2, Fixed(engine.CSU_K2(p), 2));
    g.setTextMatrix(b + 6, 3, Fixed(engine.CSU_K3(p), 2));
  }
  SizePierCoeffsGrid();
}

// ---- the commands ----

bool frmScour::ReadScourInputs(cScour& engine, bool writeGeneralInfo, std::shared_ptr<cBridgeXSection>& bridge) {
  // Reads in this order: pier angle, valley section, bridge section, skew check, contraction
  // method and soil values, then the bridge-river-valley relation, which takes the valley just
  // read. The first step that fails returns false, and later inputs are not read.
  frmPiers& piers = Existing(frmPiers::Instance());
  // The angle goes into the engine before ReadPierAngleOfAttack checks it; text that does not
  // convert gives 0.
  engine.setAngleOfAttack(piers.cmboAngleOfAttack->currentText().trimmed().toLong());
  if (!piers.ReadPierAngleOfAttack(this)) return false;

  // true, true and "": on a failed check the valley window is shown and raised, and the message
  // has no prefix.
  auto valley = Existing(frmXSectionData::Instance()).ReadValleyXSection(this, true, true, "");
  if (!valley) return false;
  engine.setValleyXSection(valley);
  bridge = Existing(frmBridgeXSection::Instance()).ReadBridgeXSection(this, true, true, "");
  if (!bridge) return false;
  engine.setBridgeXSection(bridge);

  frmBridgeRiverValley& brv = Existing(frmBridgeRiverValley::Instance());
  engine.setBridgeRiverSkew(kit::TrimmedText(brv.txtBridgeRiverAngle));
  std::string sErrMsg;
  // SkewDataCheck returns true on a problem and fills sErrMsg. The busy pointer is restored before
  // the bridge-river-valley window and the message appear.
  if (engine.SkewDataCheck(sErrMsg)) {
    BusyPointer::RestoreAll();
    brv.Display();
    Messages::Show(sErrMsg);
    return false;
  }

  const bool liveBed = optContractionMethod[0]->isChecked();
  frmSoilD50& soil = Existing(frmSoilD50::Instance());
  const std::string d50 = kit::TrimmedText(soil.txtD50), d95 = kit::TrimmedText(soil.txtD95);
  engine.setLiveBed(liveBed);
  engine.setD50(d50);
  engine.setD95(d95);
  // The compute passes true; the plot passes false and leaves the grid showing the last compute.
  if (writeGeneralInfo) {
    FlexGrid& info = *fgGeneralInfo;
    info.setTextMatrix(1, 0, liveBed ? "Live-Bed" : "Clear-Water");
    info.setTextMatrix(1, 1, kit::TrimmedText(soil.txtSoilClass));
    info.setTextMatrix(1, 2, d50);
    info.setTextMatrix(1, 3, d95);
  }

  // The reader writes the settled elevation offset back into its window.
  auto relation = brv.ReadBridgeRiverValley(this, true, true, *valley);
  if (!relation) return false;
  engine.setBridgeRiverValley(relation);
  return true;
}

bool frmScour::SplitOverRoads(const rt::List1<double>& dQValues, const rt::List1<std::string>& /*sRPs*/,
                              std::vector<RoadFlows>& flows) {
  // One zeroed RoadFlows for each discharge plus index 0, so flows is indexed 1-based like
  // dQValues.
  flows.assign(static_cast<size_t>(dQValues.Count()) + 1, RoadFlows{});
  return true;
}

void frmScour::cmdComputeBackwaters_Click() {
  app::Guarded(
      app::ErrorStyle::kNumberFirst,
      [this] {
        // The previous results are gone from here on, whatever happens next.
        // The rebuilt grids are sized as a new project sizes them, so a
        // refused compute leaves them as the user first saw them, never with
        // a caption column measured in another font inside an old grid's size.
        InitializeBWColsGrid();
        ClearGeneralInfoGrid();
        InitializefgScourSummaryResults();
        SizeScourSummaryResultsGrid();
        InitializePierCoeffsGrid();
        SizePierCoeffsGrid();
        // Checked before the hourglass appears, with the grids already cleared.
        if (ClearWaterD50Error()) return;

        std::optional<BusyPointer> busy(std::in_place, this);
        rt::List1<double> dQValues;
        rt::List1<std::string> sRPs;
        // ReadDesignQs is given a way to drop the hourglass; when it returns false the command
        // ends here.
        if (!designQs_->ReadDesignQs(dQValues, sRPs, [&] { busy.reset(); })) return;
        std::vector<RoadFlows> flows;
        if (!SplitOverRoads(dQValues, sRPs, flows)) return;

        // The hourglass is dropped while the percent check may show its message, then raised
        // again.
        busy.reset();
        if (FroehlichAbutPercentError()) return;
        busy.emplace(this);

        auto engine = std::make_shared<cScour>();
        engine->setFroelichAbutmentLengthPercent(kit::TrimmedText(txtFroehlichActiveFlowPercent));
        for (long i = 1; i <= dQValues.Count(); ++i) {
          const RoadFlows& f = flows[static_cast<size_t>(i)];
          // The discharge is passed twice, and the RoadFlows at the same index supply the left,
          // right and bridge flows.
          engine->AddDesignQ(sRPs[i], dQValues[i], dQValues[i], f.left, f.right, f.bridge);
        }
        std::shared_ptr<cBridgeXSection> bridge;
        if (!ReadScourInputs(*engine, true, bridge)) return;
        // Set after ReadScourInputs and before ComputeScour.
        engine->setScourWithOverTopping(twin_.overtopping);
        engine->ComputeScour();
        FillResults(*engine);
      },
      [] { BusyPointer::RestoreAll(); });
}

void frmScour::cmdPlotBridgeWithScour_Click() {
  app::Guarded(
      app::ErrorStyle::kNumberFirst,
      [this] {
        if (ClearWaterD50Error()) return;
        std::optional<BusyPointer> busy(std::in_place, this);
        // The discharge of the summary's current column, as the grid shows it.
        const FlexGrid& g = *fgScourSummaryResults;
        // Only a data column (1 and up) whose discharge text is numeric gives a plot; otherwise
        // the command ends with no message.
        const long c = g.Col();
        if (c < 1) return;
        const std::string q = rt::Trim(g.TextMatrix(1, c));
        const std::string rp = rt::Trim(g.TextMatrix(0, c));
        if (!rt::IsNumeric(q)) return;
        const double Q = rt::ToDouble(q);
        rt::List1<double> dQValues;
        rt::List1<std::string> sRPs;
        dQValues.Add(Q);
        sRPs.Add(rp);
        // With overtopping the discharge is split over the roads first, as the compute does.
        std::vector<RoadFlows> flows;
        if (!SplitOverRoads(dQValues, sRPs, flows)) return;
        busy.reset();
        if (FroehlichAbutPercentError()) return;
        busy.emplace(this);

        auto engine = std::make_shared<cScour>();
        engine->setFroelichAbutmentLengthPercent(kit::TrimmedText(txtFroehlichActiveFlowPercent));
        // The single discharge sits at index 1.
        const RoadFlows& f = flows[1];
        engine->AddDesignQ(rp, Q, Q, f.left, f.right, f.bridge);
        std::shared_ptr<cBridgeXSection> bridge;
        // false: the general-information grid keeps the values from the last compute.
        if (!ReadScourInputs(*engine, false, bridge)) return;
        engine->setScourWithOverTopping(twin_.overtopping);
        engine->ComputeScour();
        ShowPlot(engine, bridge, twin_.overtopping);
      },
      [] { BusyPointer::RestoreAll(); });
}

void frmScour::ShowPlot(std::shared_ptr<cScour> engine, std::shared_ptr<cBridgeXSection> bridge, bool overtopping) {
  // The plot window is loaded with this window's top-level window as its parent.
  frmScourPlot& w = frmScourPlot::Load(window());
  UCScourPlot& plot = *w.UCScourPlot1;
  plot.setToPrinter(false);
  plot.setmcScour(std::move(engine));
  plot.setxdata(std::move(bridge));
  plot.setcPiers(modPiers::GetPiers());
  frmBridgeXSection& bx = Existing(frmBridgeXSection::Instance());
  plot.setLeftAbutPlotElev(bx.txtElevAbutScour[0]->text().toStdString());
  plot.setRightAbutPlotElev(bx.txtElevAbutScour[1]->text().toStdString());
  plot.PlotTheData2(true);
  w.Display();
  w.SetOTLabel(overtopping);
  // The missing elevations are told over the shown plot, never under the hourglass.
  BusyPointer::RestoreAll();
  plot.DisplayMessageForMissingAbutmentElevation();
}

void frmScour::cmdCopy_Click() {
  // Passes this twin's copy code to the copy window.
  app::Guarded(app::ErrorStyle::kNumberFirst, [this] { frmCopyDesignQs::Display(twin_.copyCode); });
}

void frmScour::cmdSendToPrinter_Click() {
  // menuCode becomes the menu's CalledFrom, which ForMenuCode maps back to this window.
  app::Guarded(app::ErrorStyle::kNumberFirst, [this] { frmScourPrintMenu::Display(twin_.menuCode); });
}

void frmScour::cmdExportData_Click() {
  app::Guarded(app::ErrorStyle::kNumberFirst, [this] { frmScourExportMenu::Display(twin_.menuCode); });
}

// ---- printing ----

void frmScour::SendToPrinter(int iItem) {
  DocumentPrinter doc;
  doc.setDevice(ActivePrinter::DeviceName());
  doc.setDocName(twin_.printTitle);
  // The device and document name are set before the item is checked; an item outside 1 to 3 starts
  // no document.
  if (iItem < 1 || iItem > 3) return;
  doc.StartDoc();
  doc.Paragraph(twin_.printTitle);
  doc.Paragraph(modSiteID::GetSiteIDLine());
  doc.Paragraph("   ");
  // 1 is Scour Estimates, 2 is Details and 3 is Coefficients, in the order of the menu's boxes.
  switch (iItem) {
    case 1:
      doc.RenderGrid(*fgGeneralInfo);
      doc.Paragraph("   ");
      doc.Paragraph("Estimated Scour Depths (ft)");
      doc.RenderGrid(*fgScourSummaryResults);
      break;
    case 2:
      doc.Paragraph("Calculation Details");
      doc.RenderGrid(*grdBackWaterCols);
      break;
    default:
      // The grid's top-left cell, "Bridge and Pier Coefficients", heads it.
      doc.RenderGrid(*fgPierCoeffs);
      break;
  }
  doc.EndDoc();
  doc.PrintDoc();
}

// ---- export ----

namespace {
// One grid as comma-delimited lines: every row and column, each cell trimmed
// and without its commas (a discharge shown "12,500" is written 12500).
void AppendGridLines(const FlexGrid& g, const std::string& separator, std::vector<std::string>& lines) {
  for (long r = 0; r < g.Rows(); ++r) {
    std::string line;
    for (long c = 0; c < g.Cols(); ++c) {
      // The separator is written even before an empty cell, so every row has the same number of
      // fields.
      if (c > 0) line += separator;
      std::string cell = rt::Trim(g.TextMatrix(r, c));
      cell.erase(std::remove(cell.begin(), cell.end(), ','), cell.end());
      line += cell;
    }
    lines.push_back(std::move(line));
  }
}
}  // namespace

std::vector<std::string> frmScour::ExportLines(int ExportSelections) const {
  std::vector<std::string> lines;
  lines.push_back(twin_.exportTitle);
  std::string site = modSiteID::GetSiteIDExportLine();
  // The site line also loses its commas, so it stays a single field.
  site.erase(std::remove(site.begin(), site.end(), ','), site.end());
  lines.push_back(site);
  // The bits follow the menu mask (1 general info and summary, 2 details, 4 coefficients) and are
  // written in that order whatever the mask. Example: mask 5 writes general info, summary and
  // coefficients.
  if (ExportSelections & 1) {
    // Only the general-information grid is joined with ", ".
    AppendGridLines(*fgGeneralInfo, ", ", lines);
    lines.push_back("Esimated Scour Depth (ft)");
    AppendGridLines(*fgScourSummaryResults, ",", lines);
  }
  if (ExportSelections & 2) {
    lines.push_back("Calculation Details");
    AppendGridLines(*grdBackWaterCols, ",", lines);
  }
  if (ExportSelections & 4) AppendGridLines(*fgPierCoeffs, ",", lines);
  return lines;
}

std::string frmScour::DefaultExportName() const {
  const std::string number = rt::Trim(modSiteID::Current().texts[modSiteID::kProjectNumber]);
  // Without a project number no name is suggested; otherwise the twin's export suffix is appended
  // to the trimmed number.
  return number.empty() ? "" : number + twin_.exportSuffix;
}

void frmScour::ExportToFile(int ExportSelections) {
  // A mask of zero or less writes nothing and opens no dialog.
  if (ExportSelections <= 0) return;
  app::Guarded(app::ErrorStyle::kNumberFirst, [&] {
    FileDialogRequest request;
    request.filter = "Export to text(*.txt)|*.txt|All Files(*.*)|*.*";
    request.filterIndex = 1;
    request.overwritePrompt = true;
    request.fileName = DefaultExportName();
    // The name is taken as typed: no extension is added.
    const std::string chosen = FileDialogs::ShowSave(request);
    const std::string name = rt::Trim(chosen);
    // A blank name counts as a cancel. ConfirmReplace gets both the typed and the trimmed name
    // before anything is written.
    if (name.empty() || !FileDialogs::ConfirmReplace(chosen, name)) return;
    try {
      ExportTheResults(name, ExportSelections);
    } catch (const AtomicFile::WriteFailure& f) {
      // The user must learn which file was not written; an earlier one is as it was.
      app::ShowError(app::ErrorStyle::kNumberFirst, {f.number, f.Explained()});
    }
  });
}

void frmScour::ExportTheResults(const std::string& FileName, int ExportSelections) {
  // Written whole or not at all, in the code page and line ends spreadsheets expect.
  AtomicFile::WriteLines(FileName, ExportLines(ExportSelections));
}
