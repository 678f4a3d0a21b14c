/*
 * Builds the two-tab window for road grade profiles beyond the valley's left and right overbanks.
 * BuildTab creates identical controls on each tab and stores them in the left or right member set.
 * Grid, FlowSkewBox and PlotOf pick between those sets by Side, so clearing, reading, plotting,
 * printing and resizing each run one code path for both sides. Each command reads a fresh profile
 * from that side's controls, and the Caller decides how an empty side and a failed check are
 * handled. The data report instead prints the controls as they stand.
 */
#include "windows/input/frmOverFlowProfile.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "compute/cRoadGradeProfile.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/TabControl.h"
#include "platform/Twips.h"
#include "plots/input/UCRoadGradeOF.h"
#include "reports/modPrtOverflowProfile.h"
#include "reports/modReportTable.h"
#include "runtime/NumText.h"
#include "windows/input/InputGridEdit.h"
#include "windows/input/InputWindowKit.h"

namespace kit = InputWindowKit;

namespace {
// Set in the constructor and cleared in the destructor only if it still points at this window, so
// Instance() never returns a destroyed window.
frmOverFlowProfile* gInstance = nullptr;
constexpr long kGridRows = 51;
// Minimum inner size in twips, applied by Initialize.
constexpr double kMinWidth = 7875;
constexpr double kMinHeight = 5490;
}  // namespace

frmOverFlowProfile* frmOverFlowProfile::Instance() { return gInstance; }

frmOverFlowProfile::frmOverFlowProfile(QWidget* parent) : Form(parent) {
  setTabOrderByLayout(true);
  setObjectName("frmOverFlowProfile");
  kit::ApplyWindowFont(this);
  setCaption("Road Grade Profiles for Overflow");

  // Both tabs are added before BuildTab runs, because BuildTab fetches pages 0 and 1 from the tab
  // control.
  SSTab1 = new TabControl(this);
  SSTab1->setObjectName("SSTab1");
  SSTab1->AddTab("Left Overbank Road Grade Profile");
  SSTab1->AddTab("Right Overbank Road Grade Profile");
  BuildTab(Side::Left);
  BuildTab(Side::Right);
  SSTab1->setTab(0);

  Twips::Resize(this, 9465, 8355);
  // The tab control starts at the window's full designed size, and FormResize keeps it filling the
  // window afterwards.
  kit::Place(SSTab1, 0, 0, 9465, 8355);

  InputGridEdit::Options o;
  o.del = InputGridEdit::DeleteMode::Block;
  o.keyUpRepeat = false;
  o.letterFilterFirstCol = 1;
  o.numericCheck = false;  // a bad text stays until a command's check reports it
  o.rightButtonMenu = true;
  o.renumberRows = true;
  // Both grids share one option set, each with its own editor, and GridEdit(side) returns the
  // matching editor. The grids exist only after BuildTab, so the editors must be created after it.
  gridEdit_ = new InputGridEdit(grdRoadGradeProfile, o, this);
  gridEditR_ = new InputGridEdit(grdRoadGradeProfileR, o, this);

  connect(cmdPlot, &QPushButton::clicked, this, &frmOverFlowProfile::cmdPlot_Click);
  connect(cmdPlotR, &QPushButton::clicked, this, &frmOverFlowProfile::cmdPlotR_Click);
  connect(cmdPrintTheProfile, &QPushButton::clicked, this, &frmOverFlowProfile::cmdPrintTheProfile_Click);
  connect(cmdPrintTheProfileR, &QPushButton::clicked, this, &frmOverFlowProfile::cmdPrintTheProfileR_Click);
  connect(cmdPrintTheData, &QPushButton::clicked, this, &frmOverFlowProfile::cmdPrintTheData_Click);
  connect(cmdPrintTheDataR, &QPushButton::clicked, this, &frmOverFlowProfile::cmdPrintTheDataR_Click);

  gInstance = this;
}

frmOverFlowProfile::~frmOverFlowProfile() {
  if (gInstance == this) gInstance = nullptr;
}

void frmOverFlowProfile::BuildTab(Side side) {
  // i indexes Label7 and Label8: 0 for the left tab, 1 for the right.
  const bool left = side == Side::Left;
  QWidget* page = SSTab1->Page(left ? 0 : 1);
  const int i = left ? 0 : 1;

  Label7[i] = kit::Label(page,
                         left ? "Road grade profile for the area to the LEFT of the VALLEY LEFT OVERBANK (LOB)"
                              : "Road grade profile for the area to the RIGHTof the VALLEY RIGHT OVERBANK (ROB)",
                         240, 480);
  // The heading is set to 11.25-point bold and then adjustSize widens the label to fit the longer
  // text.
  kit::SetFont(Label7[i], 11.25, true);
  Label7[i]->adjustSize();

  // Each tab's "Print the Data" prints that tab's profile.
  QPushButton* printData = kit::Button(page, "Print the Data", 1800, 1020, 1515, 375);
  QLabel* gridLabel = kit::Label(page, "Road Grade Profile", 300, 1200);

  auto* grid = new FlexGrid(page);
  grid->setObjectName(left ? "grdRoadGradeProfile" : "grdRoadGradeProfileR");
  kit::Place(grid, 240, 1500, 3075, 3675);
  grid->setEditable(true);

  QLabel* skewNote = kit::Label(page,
                                "Flow Skew (from perpendicular): Enter the angle by which the flow direction over "
                                "the roadway varies from perpendicular to the roadway centerline (perpendicular is "
                                "0 degrees).",
                                3540, 960, 4815, 615);
  QLabel* skewLabel = kit::Label(page, "FLOW SKEW (Degrees)", 3540, 1800);
  QLineEdit* skew = kit::TextBox(page, 5340, 1800, 855, 285);
  skew->setObjectName(left ? "txtFlowSkew" : "txtFlowSkewR");
  // The skew starts at "0", the same value ClearSide restores.
  skew->setText("0");
  QPushButton* plot = kit::Button(page, "Plot the Profile", 3540, 2160, 1635, 375);
  QPushButton* print = kit::Button(page, "Print the Profile", 5340, 2160, 1455, 375);

  Label8[i] = kit::Label(page, left ? "LEFT OVERBANK" : "RIGHT OVERBANK", 7200, 2160);
  kit::SetFont(Label8[i], 14.25);
  Label8[i]->setStyleSheet("color: #0000FF;");
  Label8[i]->adjustSize();

  auto* plotControl = new UCRoadGradeOF(page);
  plotControl->setObjectName(left ? "UCRoadGradeOF1" : "UCRoadGradeOF2");
  kit::Place(plotControl, 3720, 2640, 5295, 5175);

  // This is the only place the per-side members are assigned. The rest of the class reaches them
  // through Grid, FlowSkewBox, PlotOf or the named members.
  if (left) {
    cmdPrintTheData = printData;
    Label1 = gridLabel;
    grdRoadGradeProfile = grid;
    Label2 = skewNote;
    Label3 = skewLabel;
    txtFlowSkew = skew;
    cmdPlot = plot;
    cmdPrintTheProfile = print;
    UCRoadGradeOF1 = plotControl;
  } else {
    cmdPrintTheDataR = printData;
    Label6 = gridLabel;
    grdRoadGradeProfileR = grid;
    Label5 = skewNote;
    Label4 = skewLabel;
    txtFlowSkewR = skew;
    cmdPlotR = plot;
    cmdPrintTheProfileR = print;
    UCRoadGradeOF2 = plotControl;
  }
}

FlexGrid* frmOverFlowProfile::Grid(Side side) const {
  return side == Side::Left ? grdRoadGradeProfile : grdRoadGradeProfileR;
}
QLineEdit* frmOverFlowProfile::FlowSkewBox(Side side) const {
  return side == Side::Left ? txtFlowSkew : txtFlowSkewR;
}
UCRoadGradeOF* frmOverFlowProfile::PlotOf(Side side) const {
  return side == Side::Left ? UCRoadGradeOF1 : UCRoadGradeOF2;
}

void frmOverFlowProfile::InitializeSideGrid(FlexGrid& g) {
  kit::InitializePointGrid(g, font(), kGridRows, {"Station\r\n(ft)", "Elevation\r\n(ft)"});
}

void frmOverFlowProfile::InitializeGrid() { InitializeSideGrid(*grdRoadGradeProfile); }
void frmOverFlowProfile::InitializeGrid2() { InitializeSideGrid(*grdRoadGradeProfileR); }

void frmOverFlowProfile::Initialize() {
  setMinimumSizeTwips(kMinWidth, kMinHeight);
  InitializeGrid();
  InitializeGrid2();
  SizeToMdiClient();
}

void frmOverFlowProfile::ClearSide(Side side) {
  kit::ClearPointGrid(*Grid(side), kGridRows);
  // The skew goes back to "0" rather than blank, matching a newly built tab.
  FlowSkewBox(side)->setText("0");
  PlotOf(side)->ClearThePlot();
}

void frmOverFlowProfile::ClearTheData() {
  ClearSide(Side::Left);
  ClearSide(Side::Right);
}

std::string frmOverFlowProfile::OvertoppingPrefix(Side side) {
  return side == Side::Left ? "Road Grade Profile - LOB: " : "Road Grade Profile - ROB: ";
}

std::shared_ptr<cRoadGradeProfile> frmOverFlowProfile::GetRoadGradeProfile(Side side) {
  auto profile = std::make_shared<cRoadGradeProfile>();
  // The skew text is passed trimmed. A blank box arrives as an empty string and is left for the
  // check to handle.
  profile->GetDataFromGrid(*Grid(side), kit::TrimmedText(FlowSkewBox(side)));
  // The "0" the check takes for a blank skew shows in the box it came from.
  QLineEdit* box = FlowSkewBox(side);
  // The lambda captures this side's box pointer, so a left profile's check can write only into
  // txtFlowSkew. The box must still exist whenever the profile calls the lambda.
  profile->setFlowSkewBox([box](const std::string& text) { kit::SetText(box, text); });
  return profile;
}

bool frmOverFlowProfile::CheckRoadGradeProfile(cRoadGradeProfile& profile, Side side, QWidget* frmCaller,
                                               Caller caller) {
  std::string sErrMsg;
  // A true result from CheckData means a problem was found, and sErrMsg holds its text.
  if (profile.CheckData(sErrMsg)) {
    if (frmCaller) frmCaller->unsetCursor();
    const bool ownWindow = caller == Caller::ProfileWindow;
    if (ownWindow) Display();
    // The prefix tells the two sides apart when the message appears over another window. For
    // example, a left-side error reads "Road Grade Profile - LOB: " followed by the check's text.
    // The profile window's own commands show no prefix.
    Messages::Show((ownWindow ? std::string() : OvertoppingPrefix(side)) + sErrMsg);
    return false;
  }
  // Processing runs only after a passed check, so a true result always means a prepared profile.
  profile.ProcessRawData();
  return true;
}

std::shared_ptr<cRoadGradeProfile> frmOverFlowProfile::ReadRoadGradeProfile(Side side, QWidget* frmCaller,
                                                                            Caller caller) {
  auto profile = GetRoadGradeProfile(side);
  // For an overtopping caller, an empty side comes back non-null but unchecked, so that caller
  // must test ThereIsData before using it. A ProfileWindow read always goes through the check.
  if (caller == Caller::Overtopping && !profile->ThereIsData()) return profile;
  if (!CheckRoadGradeProfile(*profile, side, frmCaller, caller)) return nullptr;
  return profile;
}

void frmOverFlowProfile::PlotOrPrint(Side side, bool print) {
  kit::RunCommand(this, [&] {
    auto profile = ReadRoadGradeProfile(side, this, Caller::ProfileWindow);
    if (!profile) return;
    UCRoadGradeOF* plot = PlotOf(side);
    plot->setRoadGradeProfile(profile);
    // The screen plot always runs first, even for a print. For a print, the control then switches
    // to printer mode, sets the side flag and draws a second time.
    plot->setToPrinter(false);
    plot->setPlotProfileOnly(true);
    plot->PlotTheData();
    if (!print) return;
    plot->setToPrinter(true);
    plot->setLOB(side == Side::Left);
    plot->PlotTheData();
  });
}

void frmOverFlowProfile::cmdPlot_Click() { PlotOrPrint(Side::Left, false); }
void frmOverFlowProfile::cmdPlotR_Click() { PlotOrPrint(Side::Right, false); }
void frmOverFlowProfile::cmdPrintTheProfile_Click() { PlotOrPrint(Side::Left, true); }
void frmOverFlowProfile::cmdPrintTheProfileR_Click() { PlotOrPrint(Side::Right, true); }

// The report prints the controls as they stand: nothing is checked first.
void frmOverFlowProfile::PrintData(Side side) {
  // side is captured by value, so the lambda does not depend on the caller's argument staying
  // alive.
  kit::RunCommand(this, [this, side] {
    // The per-side title is used twice: as the printer job's title and as the title inside the
    // report.
    const std::string title =
        side == Side::Left ? modPrtOverflowProfile::kTitle : modPrtOverflowProfile::kTitleRight;
    modPrtOverflowProfile::PrintRoadGradeProfileData(modReportTable::ReportPrinter(title), *Grid(side),
                                                     kit::TrimmedText(FlowSkewBox(side)), modSiteID::Current(),
                                                     title);
  });
}

void frmOverFlowProfile::cmdPrintTheData_Click() { PrintData(Side::Left); }
void frmOverFlowProfile::cmdPrintTheDataR_Click() { PrintData(Side::Right); }

void frmOverFlowProfile::FormResize() {
  kit::RunResize([&] {
    // The tab control is stretched to the window's inner size first, because the pages it holds
    // set the space the grids and plots grow into.
    const double cw = ScaleWidth();
    const double ch = ScaleHeight();
    kit::Place(SSTab1, 0, 0, cw, ch);
    // Both tabs are stretched; the selected tab stays selected.
    for (Side side : {Side::Left, Side::Right}) {
      FlexGrid* g = Grid(side);
      // Each grid keeps its width and its top, and its height runs to 100 twips above the bottom,
      // clamped at zero. Each plot grows right and down from its fixed top-left with the same
      // margin.
      Twips::Resize(g, Twips::Width(g), std::max(0.0, ch - Twips::Top(g) - 100));
      UCRoadGradeOF* p = PlotOf(side);
      Twips::Resize(p, std::max(0.0, cw - Twips::Left(p) - 100), std::max(0.0, ch - Twips::Top(p) - 100));
    }
  });
}
