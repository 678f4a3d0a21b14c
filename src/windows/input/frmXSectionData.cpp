/*
 * Holds the valley cross-section: channel slope, left and right overbank stations, an editable
 * point grid of station, elevation and Manning n, and a plot. ReadValleyXSection gathers these
 * inputs into a cXSectionData, checks it and processes it. Other commands can call it with their
 * own window, display flags and message prefix, and get null when the check fails. The plot and
 * print buttons use the same read. Leaving the slope box copies its text into the
 * Bridge/River/Valley window, when that exists, and has it recompute.
 */
#include "windows/input/frmXSectionData.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "model/cXSectionData.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "plots/input/UCXSecPlot.h"
#include "reports/modPrtValleyXSec.h"
#include "reports/modReportTable.h"
#include "platform/Twips.h"
#include "runtime/NumText.h"
#include "windows/input/InputGridEdit.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/frmBridgeRiverValley.h"

namespace kit = InputWindowKit;

namespace {
frmXSectionData* gInstance = nullptr;
// Used both to set up and to clear the point grid, so a clear restores the grid's starting size.
constexpr long kGridRows = 51;
}  // namespace

frmXSectionData* frmXSectionData::Instance() { return gInstance; }

frmXSectionData::frmXSectionData(QWidget* parent) : Form(parent) {
  setTabOrderByLayout(true);
  setObjectName("frmXSectionData");
  kit::ApplyWindowFont(this);
  setCaption("Valley Cross-Section");

  cmdPrintTable = kit::Button(this, "Print the Data", 120, 60, 1275, 315);

  fraOverBanks = kit::Frame(this, "Overbanks", 4200, 120, 3735, 855);
  Label4[0] = kit::Label(fraOverBanks, "Left Overbank Station", 240, 240);
  txtValleyOverBanks[0] = kit::TextBox(fraOverBanks, 1920, 180, 1635, 285);
  Label4[1] = kit::Label(fraOverBanks, "Right Overbank Station", 135, 540);
  txtValleyOverBanks[1] = kit::TextBox(fraOverBanks, 1920, 480, 1635, 285);

  Frame1 = kit::Frame(this, "", 60, 420, 3795, 555);
  Label1 = kit::Label(Frame1, "Channel Slope", 120, 240);
  txtChannelSlope = kit::TextBox(Frame1, 1230, 180, 1245, 285);
  Label2 = kit::Label(Frame1, "feet per foot", 2580, 240);

  Label3 = kit::Label(this, "ValleyCross-Section Data (looking up-river)", 120, 1020);
  cmdPlotXSection = kit::Button(this, "Plot the Cross-Section", 4320, 1080, 1755, 315);
  cmdPrintValleyXSec = kit::Button(this, "Print the Plot", 6180, 1080, 1575, 315);

  grdXSection = new FlexGrid(this);
  grdXSection->setObjectName("grdXSection");
  kit::Place(grdXSection, 60, 1320, 4065, 3825);
  grdXSection->setEditable(true);

  XSecPlot = new UCXSecPlot(this);
  XSecPlot->setObjectName("XSecPlot");
  kit::Place(XSecPlot, 4320, 1500, 3135, 3285);

  // Designed size; Initialize replaces it.
  Twips::Resize(this, 10215, 7050);

  InputGridEdit::Options o;
  o.del = InputGridEdit::DeleteMode::Block;
  o.keyUpRepeat = true;
  o.letterFilterFirstCol = 1;
  o.numericCheck = true;
  o.rightButtonMenu = true;
  o.renumberRows = true;
  gridEdit_ = new InputGridEdit(grdXSection, o, this);

  connect(cmdPlotXSection, &QPushButton::clicked, this, &frmXSectionData::cmdPlotXSection_Click);
  connect(cmdPrintValleyXSec, &QPushButton::clicked, this, &frmXSectionData::cmdPrintValleyXSec_Click);
  connect(cmdPrintTable, &QPushButton::clicked, this, &frmXSectionData::CmdPrintTable_Click);
  // The filter catches the slope box's focus-out, which triggers the copy to the
  // Bridge/River/Valley window.
  txtChannelSlope->installEventFilter(this);

  gInstance = this;
}

frmXSectionData::~frmXSectionData() {
  if (gInstance == this) gInstance = nullptr;
}

// Sets the minimum size and the grid before sizing the window to the MDI client, replacing the
// designed size from the constructor.
void frmXSectionData::Initialize() {
  setMinimumSizeTwips(7875, 5490);
  InitializeXSectionGrid();
  SizeToMdiClient();
}

void frmXSectionData::InitializeXSectionGrid() {
  kit::InitializePointGrid(*grdXSection, font(), kGridRows, {"Station\r\n(ft)", "Elevation\r\n(ft)", "Manning\r\nn"});
}

void frmXSectionData::ClearData() {
  kit::ClearPointGrid(*grdXSection, kGridRows);
  txtChannelSlope->clear();
  txtValleyOverBanks[0]->clear();
  txtValleyOverBanks[1]->clear();
  XSecPlot->ClearThePlot();
}

// On success the window returns processed data that the caller shares ownership of. On a failed
// check it returns null after resetting the caller's cursor. It also shows this window according
// to the two flags and displays the error with sMsgPrefix in front.
std::shared_ptr<cXSectionData> frmXSectionData::ReadValleyXSection(QWidget* frmCaller, bool bShowWindow,
                                                                   bool bBringToFront, const std::string& sMsgPrefix) {
  auto xdata = std::make_shared<cXSectionData>();
  const std::string slope = kit::TrimmedText(txtChannelSlope);
  const std::string lob = kit::TrimmedText(txtValleyOverBanks[0]);
  const std::string rob = kit::TrimmedText(txtValleyOverBanks[1]);
  xdata->GetDataFromGrid(*grdXSection, slope, lob, rob);
  std::string sErrMsg;
  // A true result means an error; ProcessRawData only runs on data that passed.
  if (xdata->CheckData(sErrMsg)) {
    if (frmCaller) frmCaller->unsetCursor();
    kit::ShowForCheck(this, bShowWindow, bBringToFront);
    Messages::Show(sMsgPrefix + sErrMsg);
    return nullptr;
  }
  xdata->ProcessRawData();
  return xdata;
}

// Plot and print share one path and differ only in the printer flag. The window is already on
// screen, so the read neither shows it nor brings it forward, and errors carry no prefix.
void frmXSectionData::PlotOrPrint(bool toPrinter) {
  kit::RunCommand(this, [&] {
    auto xdata = ReadValleyXSection(this, false, false, "");
    if (!xdata) return;
    XSecPlot->setToPrinter(toPrinter);
    XSecPlot->PlotTheData2(*xdata);
  });
}

void frmXSectionData::cmdPlotXSection_Click() { PlotOrPrint(false); }
void frmXSectionData::cmdPrintValleyXSec_Click() { PlotOrPrint(true); }

void frmXSectionData::CmdPrintTable_Click() {
  kit::RunCommand(this, [this] {
    // The table report gets the trimmed slope and overbank text together with the grid as it
    // stands.
    const modPrtValleyXSec::ValleyInfo info{kit::TrimmedText(txtChannelSlope), kit::TrimmedText(txtValleyOverBanks[0]),
                                            kit::TrimmedText(txtValleyOverBanks[1])};
    modPrtValleyXSec::PrintValleyXSectionData(modReportTable::ReportPrinter(modPrtValleyXSec::kTitle), *grdXSection,
                                              info, modSiteID::Current());
  });
}

// Does nothing when the Bridge/River/Valley window doesn't exist. Otherwise that window's copy of
// the slope is updated before ComputeElevDistance runs, so it recomputes with the new slope.
void frmXSectionData::txtChannelSlope_LostFocus() {
  frmBridgeRiverValley* brv = frmBridgeRiverValley::Instance();
  if (!brv) return;
  brv->lblCopyChannelSlope->setText(QString::fromStdString(kit::TrimmedText(txtChannelSlope)));
  brv->ComputeElevDistance();
}

bool frmXSectionData::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtChannelSlope && event->type() == QEvent::FocusOut) txtChannelSlope_LostFocus();
  // The base filter still runs, so the focus-out event is not swallowed.
  return Form::eventFilter(watched, event);
}

// The grid stretches to the bottom and the plot to the right and bottom, each leaving a 100-twip
// margin. Sizes are clamped at 0: with a 1300 scale height and the grid's top at 1320, the height
// comes out at -120 and is set to 0.
void frmXSectionData::FormResize() {
  kit::RunResize([&] {
    const double h = ScaleHeight() - Twips::Top(grdXSection) - 100;
    Twips::Resize(grdXSection, Twips::Width(grdXSection), std::max(0.0, h));
    const double pw = ScaleWidth() - Twips::Left(XSecPlot) - 100;
    const double ph = ScaleHeight() - Twips::Top(XSecPlot) - 100;
    Twips::Resize(XSecPlot, std::max(0.0, pw), std::max(0.0, ph));
  });
}
