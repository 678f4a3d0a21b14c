/*
 * Window for the bridge-river-valley relation: the constructor lays out every control in twips and
 * records the window in a file-level pointer that Instance returns to other windows. Typing Enter
 * in the distance box, or leaving it, recomputes the elevation difference from the copied channel
 * slope. ReadBridgeRiverValley builds the relation from the boxes, checks it, and on success
 * overwrites that box with the relation's offset. PlotOrPrint reads the valley section, then the
 * bridge section, then the relation, and stops silently at the first that fails, then hands them
 * to the overlay plot. FormResize stretches the layout frame and lets the overlay plot fill the
 * space that remains.
 */
#include "windows/input/frmBridgeRiverValley.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "model/modTools.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "plots/input/UCBridgeRiverAnglePlot.h"
#include "plots/profiles/UCBridgeValleyXPlots.h"
#include "reports/modPrtBRV.h"
#include "reports/modReportTable.h"
#include "runtime/NumText.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmXSectionData.h"

namespace kit = InputWindowKit;

namespace {
// Null until a window is built and again once that window is destroyed.
frmBridgeRiverValley* gInstance = nullptr;
// The layout frame's designed size: the window's minimum inner size.
constexpr double kFrameWidth = 12015, kFrameHeight = 7755;

// Elevation differences show with three decimals and digit grouping.
std::string ElevText(double value) { return rt::FormatFixed(value, 3, true); }
}  // namespace

frmBridgeRiverValley* frmBridgeRiverValley::Instance() { return gInstance; }

// The text ends in a blank; Initialize puts it into Label3.
std::string frmBridgeRiverValley::SkewInstruction() {
  return std::string("Enter the angle for the bridge skew relative to the river. ") +
         "If the roadway CL is 90 degrees to the river flow direction, this is a skew angle of 0 degrees. "
         "Use a positive angle for left " +
         "abutment ahead, and a negative angle for right abutment ahead. ";
}

frmBridgeRiverValley::frmBridgeRiverValley(QWidget* parent) : Form(parent) {
  setTabOrderByLayout(true);
  setObjectName("frmBridgeRiverValley");
  kit::ApplyWindowFont(this);
  setCaption("Bridge-River-Valley Relationship");

  // Built at (120, 60); Initialize moves it to (0, 0).
  fraForm = kit::Frame(this, "", 120, 60, kFrameWidth, kFrameHeight);
  cmdPrintData = kit::Button(fraForm, "Print the Data", 120, 180, 1395, 315);
  Label6 = kit::Label(fraForm,
                      "The objective of the following information is to correctly orientate the Bridge cross-section "
                      "in the Valley cross-section.",
                      120, 540);

  FraBridgeSkew = kit::Frame(fraForm, " BRIDGE SKEW", 60, 780, 6135, 1335);
  // Empty here; its text arrives in Initialize.
  Label3 = kit::Label(FraBridgeSkew, "", 120, 240, 5970, 615);
  Label4 = kit::Label(FraBridgeSkew, "Angle (Degrees) between Bridge CL and River Flow", 180, 960);
  txtBridgeRiverAngle = kit::TextBox(FraBridgeSkew, 3960, 900, 1215, 315);

  fraStationing = kit::Frame(fraForm, "STATIONING", 60, 2100, 6135, 975);
  Label7 = kit::Label(fraStationing, "The Bridge STATION", 810, 240);
  // Index 0 holds the bridge's value and index 1 the valley's, here and in txtDatum.
  txtChannelStation[0] = kit::TextBox(fraStationing, 2460, 180, 1395, 315);
  Label2 = kit::Label(fraStationing, "is equal to the Valley STATION", 180, 600);
  txtChannelStation[1] = kit::TextBox(fraStationing, 2460, 540, 1395, 315);

  fraDatum = kit::Frame(fraForm, "DATUMS", 60, 3060, 6135, 1395);
  Label1 = kit::Label(fraDatum,
                      "If the datum used for elevation at the bridge and valley are different, the following is "
                      "required.",
                      120, 240, 5895, 435);
  Label8 = kit::Label(fraDatum, "A Bridge ELEVATION of", 840, 660);
  txtDatum[0] = kit::TextBox(fraDatum, 2700, 600, 1335, 315);
  Label9 = kit::Label(fraDatum, "is equal to a Valley ELEVATION of", 120, 1020);
  txtDatum[1] = kit::TextBox(fraDatum, 2700, 960, 1335, 315);

  // The column of boxes and their units stands 60 twips right of its designed
  // place, and the sign note starts 60 twips further left: in this face the
  // note would otherwise run into the distance box beside it.
  constexpr double kBoxes = 3660, kUnits = 4920;
  fraElevationDifference = kit::Frame(fraForm, "ELEVATION DIFFERENCE", 6240, 780, 5595, 1455);
  Label10 = kit::Label(fraElevationDifference, "Channel Slope", 2460, 240);
  // A framed label, not a box: this window only reads and clears it, and ComputeElevDistance takes
  // the slope from it.
  lblCopyChannelSlope = kit::Label(fraElevationDifference, "", kBoxes, 180, 1155, 255);
  lblCopyChannelSlope->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblCopyChannelSlope->setWordWrap(false);
  Label12 = kit::Label(fraElevationDifference, "feet/foot", kUnits, 240);
  Label11 = kit::Label(fraElevationDifference, "Distance from Valley Section to the Bridge", 540, 540);
  txtValleyToBridgeDistance = kit::TextBox(fraElevationDifference, kBoxes, 660, 1155, 285);
  Label13 = kit::Label(fraElevationDifference, "feet", kUnits, 720);
  Label14 = kit::Label(fraElevationDifference, "(- for Valley Upstream, + for Valley Downstream)", 60, 780);
  Label5 = kit::Label(fraElevationDifference, "Elevation Difference", 2100, 1080);
  txtElevAdjustment = kit::TextBox(fraElevationDifference, kBoxes, 1020, 1155, 315);
  // Disabled so the user cannot type in it; only ComputeElevDistance and ReadBridgeRiverValley
  // write it.
  txtElevAdjustment->setEnabled(false);

  UCBridgeRiverPlot = new UCBridgeRiverAnglePlot(fraForm);
  UCBridgeRiverPlot->setObjectName("UCBridgeRiverPlot");
  kit::Place(UCBridgeRiverPlot, 6240, 2220, 5595, 2715);

  cmdPlotXSecs = kit::Button(fraForm, "Plot the Cross-Sections", 180, 4500, 1875, 375);
  cmdPrtCrossSection = kit::Button(fraForm, "Print the Plot", 2220, 4500, 1695, 375);

  UCBridgeValleyXPlots1 = new UCBridgeValleyXPlots(fraForm);
  UCBridgeValleyXPlots1->setObjectName("UCBridgeValleyXPlots1");
  kit::Place(UCBridgeValleyXPlots1, 60, 4980, 7035, 2595);

  // The starting size; Initialize later sets the minimum from the frame.
  Twips::Resize(this, 12405, 7965);

  connect(cmdPlotXSecs, &QPushButton::clicked, this, &frmBridgeRiverValley::cmdPlotXSecs_Click);
  connect(cmdPrtCrossSection, &QPushButton::clicked, this, &frmBridgeRiverValley::cmdPrtCrossSection_Click);
  connect(cmdPrintData, &QPushButton::clicked, this, &frmBridgeRiverValley::cmdPrintData_Click);
  // The filter turns focus-out and Enter on this box into a recompute.
  txtValleyToBridgeDistance->installEventFilter(this);

  // Set last, so Instance never returns a window that is only partly built.
  gInstance = this;
}

frmBridgeRiverValley::~frmBridgeRiverValley() {
  // Only the recorded window clears the pointer, so destroying an older window leaves a newer one
  // registered.
  if (gInstance == this) gInstance = nullptr;
}

void frmBridgeRiverValley::Initialize() {
  Twips::Move(fraForm, 0, 0);
  // The frame may already have been stretched by a resize; its designed size counts.
  double bw = 0, bh = 0;
  kit::FrameAllowances(this, bw, bh);
  setMinimumSizeTwips(kFrameWidth + bw, kFrameHeight + bh);
  // Set here rather than in the constructor.
  Label3->setText(QString::fromStdString(SkewInstruction()));
  SizeToMdiClient();
}

void frmBridgeRiverValley::ClearData() {
  txtBridgeRiverAngle->clear();
  txtChannelStation[0]->clear();
  txtChannelStation[1]->clear();
  txtElevAdjustment->clear();
  txtDatum[0]->clear();
  txtDatum[1]->clear();
  lblCopyChannelSlope->clear();
  txtValleyToBridgeDistance->clear();
  UCBridgeValleyXPlots1->ClearThePlot();
  UCBridgeRiverPlot->ClearThePlot();
}

// For example, a slope of "0.002" and a distance of "150" give 0.3, shown as "0.300"; a negative
// distance gives a negative difference.
void frmBridgeRiverValley::ComputeElevDistance() {
  const std::string slope = kit::TrimmedText(lblCopyChannelSlope);
  const std::string distance = kit::TrimmedText(txtValleyToBridgeDistance);
  std::string productText;
  double product = 0;
  bool ok = false;
  try {
    modTools::MultiplyTextValues(slope, distance, productText, product, ok);
  } catch (const std::exception&) {
    // A product beyond the range of numbers leaves the difference empty.
    ok = false;
  }
  // Also clears the box when the product is infinite or not a number, even though the multiply
  // reported success.
  if (ok && std::isfinite(product))
    kit::SetText(txtElevAdjustment, ElevText(product));
  else
    txtElevAdjustment->clear();
}

std::shared_ptr<cBridgeRiverValley> frmBridgeRiverValley::ReadBridgeRiverValley(QWidget* frmCaller, bool bShowWindow,
                                                                                bool bBringToFront,
                                                                                const cXSectionData& xValleySection) {
  // The boxes are read as trimmed text; the slope comes from the valley section passed in, not
  // from lblCopyChannelSlope.
  auto brv = std::make_shared<cBridgeRiverValley>();
  brv->setBridgeRiverSkew(kit::TrimmedText(txtBridgeRiverAngle));
  brv->setAlignBridgeStation(kit::TrimmedText(txtChannelStation[0]));
  brv->setAlignValleyStation(kit::TrimmedText(txtChannelStation[1]));
  brv->setElevOffSet(kit::TrimmedText(txtElevAdjustment));
  brv->setBridgeDatum(kit::TrimmedText(txtDatum[0]));
  brv->setValleyDatum(kit::TrimmedText(txtDatum[1]));
  brv->setValleyToBridgeSlope(xValleySection.ChannelSlope());
  brv->setValleyToBridgeDistance(kit::TrimmedText(txtValleyToBridgeDistance));
  std::string sErrMsg;
  // A true result means the check failed, and sErrMsg holds the message.
  if (brv->DataCheck(sErrMsg)) {
    // The caller's cursor is reset before the message appears, and the window is shown as the
    // flags ask.
    if (frmCaller) frmCaller->unsetCursor();
    kit::ShowForCheck(this, bShowWindow, bBringToFront);
    Messages::Show(sErrMsg);
    return nullptr;
  }
  // Replaces whatever ComputeElevDistance wrote with the offset the relation itself computed.
  kit::SetText(txtElevAdjustment, ElevText(brv->ElevOffSetValue()));
  return brv;
}

void frmBridgeRiverValley::PlotOrPrint(bool toPrinter) {
  kit::RunCommand(this, [&] {
    frmXSectionData* valley = frmXSectionData::Instance();
    frmBridgeXSection* bridge = frmBridgeXSection::Instance();
    // With either window missing, the command ends with no message.
    if (!valley || !bridge) return;
    auto xValley = valley->ReadValleyXSection(this, true, true, "");
    if (!xValley) return;
    auto xBridge = bridge->ReadBridgeXSection(this, true, true, "BRIDGE CROSS-SECTION: ");
    if (!xBridge) return;
    // This window's own read passes false and false, because its data window is already the one in
    // use.
    auto brv = ReadBridgeRiverValley(this, false, false, *xValley);
    if (!brv) return;
    brv->setVXSection(xValley);
    brv->setBXSection(xBridge);
    UCBridgeValleyXPlots1->setBridgeRiverValley(brv);
    // Drawn as sections only: no water-surface line, no design discharge and no return period.
    UCBridgeValleyXPlots1->setPlotWSLine(false);
    UCBridgeValleyXPlots1->setWSValleyElev(0);
    UCBridgeValleyXPlots1->setDesignQ("");
    UCBridgeValleyXPlots1->setReturnPeriod("");
    // The skew sketch is drawn on screen only; printing sends the overlay alone.
    if (!toPrinter) UCBridgeRiverPlot->PlotTheData2(kit::TrimmedText(txtBridgeRiverAngle));
    // Must be set before PlotTheData2, which draws to the screen or the printer.
    UCBridgeValleyXPlots1->setToPrinter(toPrinter);
    UCBridgeValleyXPlots1->PlotTheData2();
  });
}

void frmBridgeRiverValley::cmdPlotXSecs_Click() { PlotOrPrint(false); }
void frmBridgeRiverValley::cmdPrtCrossSection_Click() { PlotOrPrint(true); }

void frmBridgeRiverValley::cmdPrintData_Click() {
  // The report takes the texts as shown, including an elevation difference that may be stale if
  // the distance was edited without a recompute.
  kit::RunCommand(this, [this] {
    modPrtBRV::BRVTexts t;
    t.bridgeStation = kit::TrimmedText(txtChannelStation[0]);
    t.valleyStation = kit::TrimmedText(txtChannelStation[1]);
    t.bridgeDatum = kit::TrimmedText(txtDatum[0]);
    t.valleyDatum = kit::TrimmedText(txtDatum[1]);
    t.channelSlope = kit::TrimmedText(lblCopyChannelSlope);
    t.valleyToBridgeDistance = kit::TrimmedText(txtValleyToBridgeDistance);
    t.elevationDifference = kit::TrimmedText(txtElevAdjustment);
    t.skew = kit::TrimmedText(txtBridgeRiverAngle);
    modPrtBRV::PrintBRVData(modReportTable::ReportPrinter(modPrtBRV::kTitle), t, modSiteID::Current());
  });
}

void frmBridgeRiverValley::txtValleyToBridgeDistance_KeyPress(int keyAscii) {
  // 13 is the carriage-return code that eventFilter passes for both Return and Enter.
  if (keyAscii == 13) ComputeElevDistance();
}

void frmBridgeRiverValley::txtValleyToBridgeDistance_LostFocus() { ComputeElevDistance(); }

bool frmBridgeRiverValley::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtValleyToBridgeDistance) {
    if (event->type() == QEvent::FocusOut) {
      txtValleyToBridgeDistance_LostFocus();
    } else if (event->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) txtValleyToBridgeDistance_KeyPress(13);
    }
  }
  // Events are passed on, not consumed, so the box still handles focus-out and Enter itself.
  return Form::eventFilter(watched, event);
}

void frmBridgeRiverValley::FormResize() {
  kit::RunResize([&] {
    // The frame fills the client area, and the overlay plot then takes everything to its right and
    // below, less a 100-twip margin.
    Twips::SetGeometry(fraForm, 0, 0, ScaleWidth(), ScaleHeight());
    // At the designed 12015-by-7755 frame, the plot gets 12015 - 60 - 100 = 11855 by 7755 - 4980 -
    // 100 = 2675 twips; sizes are clamped at zero when the window is smaller.
    const double w = Twips::Width(fraForm) - Twips::Left(UCBridgeValleyXPlots1) - 100;
    const double h = Twips::Height(fraForm) - Twips::Top(UCBridgeValleyXPlots1) - 100;
    Twips::Resize(UCBridgeValleyXPlots1, std::max(0.0, w), std::max(0.0, h));
  });
}
