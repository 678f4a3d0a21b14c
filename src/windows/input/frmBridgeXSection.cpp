/*
 * Builds the bridge cross-section input window: a 51-row station/elevation grid, deck-bottom
 * station and elevation boxes at both abutments, an abutment-type list, a low structure elevation
 * box, two scour-plot abutment elevations and a plot control. The window keeps no data model of
 * its own. ReadBridgeXSection builds a fresh cBridgeXSection from the controls on every call,
 * checks it and prepares it. This window's plot commands call it, and so do other windows, such as
 * the piers window, through the instance returned by Instance(). Initialize must run before the
 * grid or the abutment list is used, because it sets the grid's rows and headings and fills the
 * list.
 */
#include "windows/input/frmBridgeXSection.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "model/cBridgeXSection.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "plots/input/UCBridgeXSecPlot.h"
#include "reports/modPrtBridgeXSec.h"
#include "reports/modReportTable.h"
#include "platform/Twips.h"
#include "runtime/NumText.h"
#include "windows/input/InputGridEdit.h"
#include "windows/input/InputWindowKit.h"

namespace kit = InputWindowKit;

namespace {
// Set by the constructor and cleared by the destructor only while it still points at the window
// being destroyed. Instance() therefore returns null once that window is gone, and a newer window
// replaces any earlier one.
frmBridgeXSection* gInstance = nullptr;
// The same row count goes to InitializePointGrid and ClearPointGrid, so clearing resets exactly
// the rows the set-up created.
constexpr long kGridRows = 51;
}  // namespace

frmBridgeXSection* frmBridgeXSection::Instance() { return gInstance; }

frmBridgeXSection::frmBridgeXSection(QWidget* parent) : Form(parent) {
  setTabOrderByLayout(true);
  setObjectName("frmBridgeXSection");
  kit::ApplyWindowFont(this);
  setCaption("Bridge Cross-Section");

  cmdPrintData = kit::Button(this, "Print the Data", 180, 60, 1155, 315);
  Label1 = kit::Label(this, "Bridge Channel Cross-Section Data (looking up-river)", 120, 420, 2595, 390);

  grdBridgeXSection = new FlexGrid(this);
  grdBridgeXSection->setObjectName("grdBridgeXSection");
  kit::Place(grdBridgeXSection, 120, 840, 3075, 3675);
  grdBridgeXSection->setEditable(true);

  fraBridgeDeck = kit::Frame(this, "Bottom of Bridge Deck Location (looking up-river)", 3240, 60, 4155, 1155);
  lblAbutStation[0] = kit::Label(fraBridgeDeck, "Station", 1980, 240);
  Label2 = kit::Label(fraBridgeDeck, "Elevation", 3120, 240);
  lblAbutment[0] = kit::Label(fraBridgeDeck, "At Left Abutment:", 405, 540);
  txtAbutStation[0] = kit::TextBox(fraBridgeDeck, 1680, 480, 1155, 285);
  txtAbutElev[0] = kit::TextBox(fraBridgeDeck, 2880, 480, 1095, 285);
  lblAbutment[1] = kit::Label(fraBridgeDeck, "At Right Abutment:", 300, 840);
  txtAbutStation[1] = kit::TextBox(fraBridgeDeck, 1680, 780, 1155, 285);
  txtAbutElev[1] = kit::TextBox(fraBridgeDeck, 2880, 780, 1095, 285);

  fraBridgeAbutments = kit::Frame(this, "Bridge Abutment Type", 7440, 60, 2715, 1155);
  Label3 = kit::Label(fraBridgeAbutments, "Identify the Bridge Abutment Type", 120, 300);
  CmboAbutments = kit::DropDownList(fraBridgeAbutments, 240, 600, 2115, 315);

  fraLowStructure = kit::Frame(this, "Low Structure", 3240, 1260, 3315, 615);
  Label4 = kit::Label(fraLowStructure, "Low Structure Elevation", 180, 240);
  txtLowStructureElevation = kit::TextBox(fraLowStructure, 1980, 180, 1155, 285);

  fraAbutScourPlot = kit::Frame(this, "For Abutment Scour Plotting", 7425, 1245, 2925, 945);
  lblScourAbutElev[0] = kit::Label(fraAbutScourPlot, "Left Abutment Elev.", 165, 300);
  lblScourAbutElev[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtElevAbutScour[0] = kit::TextBox(fraAbutScourPlot, 1710, 255, 1080, 285);
  lblScourAbutElev[1] = kit::Label(fraAbutScourPlot, "Right Abutment Elev.", 120, 630);
  lblScourAbutElev[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtElevAbutScour[1] = kit::TextBox(fraAbutScourPlot, 1710, 585, 1080, 285);

  cmdPlotXSection = kit::Button(this, "Plot the Cross-Section", 3300, 1920, 1815, 315);
  cmdPrintXSection = kit::Button(this, "Print the Plot", 5520, 1920, 1515, 315);

  UCBridgeXSecPlot1 = new UCBridgeXSecPlot(this);
  UCBridgeXSecPlot1->setObjectName("UCBridgeXSecPlot1");
  kit::Place(UCBridgeXSecPlot1, 3240, 2280, 8055, 3015);

  Twips::Resize(this, 11835, 6615);

  // The grid edits with block delete, a right-click menu and row renumbering, and its numeric
  // check is on. The road-grade grids turn that check off and leave bad text for a command's
  // check.
  InputGridEdit::Options o;
  o.del = InputGridEdit::DeleteMode::Block;
  o.keyUpRepeat = false;
  o.letterFilterFirstCol = 1;
  o.numericCheck = true;
  o.rightButtonMenu = true;
  o.renumberRows = true;
  gridEdit_ = new InputGridEdit(grdBridgeXSection, o, this);

  connect(cmdPlotXSection, &QPushButton::clicked, this, &frmBridgeXSection::cmdPlotXSection_Click);
  connect(cmdPrintXSection, &QPushButton::clicked, this, &frmBridgeXSection::cmdPrintXSection_Click);
  connect(cmdPrintData, &QPushButton::clicked, this, &frmBridgeXSection::cmdPrintData_Click);

  // Registered only after every control exists, so Instance() never returns a window with unbuilt
  // controls.
  gInstance = this;
}

frmBridgeXSection::~frmBridgeXSection() {
  if (gInstance == this) gInstance = nullptr;
}

void frmBridgeXSection::InitializeGrid() {
  // Two columns, station then elevation, both headed in feet, over kGridRows data rows.
  kit::InitializePointGrid(*grdBridgeXSection, font(), kGridRows, {"Station\r\n(ft)", "Elevation\r\n(ft)"});
}

void frmBridgeXSection::Initialize() {
  // Minimum inner size in the same twip units used by Twips::Resize in the constructor.
  setMinimumSizeTwips(7875, 5490);
  InitializeGrid();
  CmboAbutments->clear();
  std::vector<std::string> names;
  modKb::GetAbutmentTypeNames(names);
  // The loop starts at 1, so names[0] is never listed, and each item stores its index into names
  // as its data. For example, four names give three items with data 1, 2 and 3, and that number is
  // the abutment type ReadBridgeXSection stores.
  for (size_t i = 1; i < names.size(); ++i)
    CmboAbutments->addItem(QString::fromStdString(names[i]), static_cast<int>(i));
  // Nothing is selected after filling, so a read before the user chooses a type stores type 0.
  CmboAbutments->setCurrentIndex(-1);
  SizeToMdiClient();
}

void frmBridgeXSection::ClearTheData() {
  kit::ClearPointGrid(*grdBridgeXSection, kGridRows);
  for (QLineEdit* t : txtAbutElev) t->clear();
  for (QLineEdit* t : txtAbutStation) t->clear();
  txtLowStructureElevation->clear();
  CmboAbutments->setCurrentIndex(-1);
  UCBridgeXSecPlot1->ClearThePlot();
  for (QLineEdit* t : txtElevAbutScour) t->clear();
}

std::shared_ptr<cBridgeXSection> frmBridgeXSection::ReadBridgeXSection(QWidget* frmCaller, bool bShowWindow,
                                                                       bool bBringToFront,
                                                                       const std::string& sMsgPrefix) {
  // A new object on every call: nothing read earlier is reused, so edits in the controls always
  // count.
  auto xdata = std::make_shared<cBridgeXSection>();
  // The order is left station, left elevation, right station, right elevation, and GetDataFromGrid
  // receives the four texts in that order.
  const std::array<std::string, 4> sDeckAbut{kit::TrimmedText(txtAbutStation[0]), kit::TrimmedText(txtAbutElev[0]),
                                             kit::TrimmedText(txtAbutStation[1]), kit::TrimmedText(txtAbutElev[1])};
  xdata->GetDataFromGrid(*grdBridgeXSection, sDeckAbut);
  // Type 0 stays when the list has no selection (index -1, as after ClearTheData or Initialize).
  // Otherwise the selected item's stored number replaces it.
  xdata->setAbutmentType(0);
  if (CmboAbutments->currentIndex() >= 0) xdata->setAbutmentType(CmboAbutments->currentData().toInt());
  xdata->setLowStructureElevation(kit::TrimmedText(txtLowStructureElevation));
  std::string sErrMsg;
  // A true result from CheckData means a problem was found and sErrMsg describes it. The section
  // is then dropped and the caller gets null.
  if (xdata->CheckData(sErrMsg)) {
    if (frmCaller) frmCaller->unsetCursor();
    // Whether this window is shown and raised depends on the caller's flags. This window's own
    // commands pass false for both, and other windows pass true.
    kit::ShowForCheck(this, bShowWindow, bBringToFront);
    Messages::Show(sMsgPrefix + sErrMsg);
    return nullptr;
  }
  // Only a section that passed its check is processed, so every non-null result is both checked
  // and prepared.
  xdata->ProcessRawData();
  return xdata;
}

void frmBridgeXSection::PlotOrPrint(bool toPrinter) {
  kit::RunCommand(this, [&] {
    auto xdata = ReadBridgeXSection(this, false, false, "");
    if (!xdata) return;
    cPiers& piers = modPiers::GetPiers();
    // This window's plot never shows the piers.
    UCBridgeXSecPlot1->setToPrinter(toPrinter);
    UCBridgeXSecPlot1->PlotTheData2(*xdata, piers, false);
  });
}

void frmBridgeXSection::cmdPlotXSection_Click() { PlotOrPrint(false); }
void frmBridgeXSection::cmdPrintXSection_Click() { PlotOrPrint(true); }

void frmBridgeXSection::cmdPrintData_Click() {
  kit::RunCommand(this, [this] {
    // The report receives the raw trimmed texts, and nothing is checked first. The abutment type
    // goes as its list text, or empty when nothing is selected.
    modPrtBridgeXSec::BridgeDeck deck;
    for (size_t i = 0; i < 2; ++i) {
      deck.abutStation[i] = kit::TrimmedText(txtAbutStation[i]);
      deck.abutElev[i] = kit::TrimmedText(txtAbutElev[i]);
    }
    deck.lowStructureElevation = kit::TrimmedText(txtLowStructureElevation);
    deck.abutmentType = CmboAbutments->currentIndex() < 0 ? "" : CmboAbutments->currentText().toStdString();
    modPrtBridgeXSec::PrintBridgeXSectionData(modReportTable::ReportPrinter(modPrtBridgeXSec::kTitle),
                                              *grdBridgeXSection, deck, modSiteID::Current());
  });
}

void frmBridgeXSection::FormResize() {
  kit::RunResize([&] {
    // The grid keeps its width and its top, and its height runs to 100 twips above the bottom. For
    // example, ScaleHeight 5000 with the grid top at 840 gives 4060. A window shorter than the
    // grid's top gives a negative value, which clamps to zero.
    const double h = ScaleHeight() - Twips::Top(grdBridgeXSection) - 100;
    Twips::Resize(grdBridgeXSection, Twips::Width(grdBridgeXSection), std::max(0.0, h));
    // The plot keeps its left and top and grows right and down, with the same 100-twip margin and
    // zero clamp.
    const double pw = ScaleWidth() - Twips::Left(UCBridgeXSecPlot1) - 100;
    const double ph = ScaleHeight() - Twips::Top(UCBridgeXSecPlot1) - 100;
    Twips::Resize(UCBridgeXSecPlot1, std::max(0.0, pw), std::max(0.0, ph));
  });
}
