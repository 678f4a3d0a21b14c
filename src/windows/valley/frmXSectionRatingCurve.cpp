/*
 * Builds the rating-curve window and runs its three commands. ComputeAndPlot reads a fresh valley
 * section and hands it, with the three trimmed input texts, to a new cRatingCurve. It stops on the
 * curve's CheckData message; otherwise it computes, writes one grid row per table point with two
 * decimals and draws the curve. Print the Plot runs that same compute first and prints only when
 * it produced a curve. Print the Data prints the grid as it stands, together with the current
 * input texts, which may differ from those that built the grid.
 */
#include "windows/valley/frmXSectionRatingCurve.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "model/cRatingCurve.h"
#include "model/cXSectionData.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "plots/input/UCRateCurvePlot.h"
#include "reports/modPrtValleyRatingCurveTable.h"
#include "reports/modReportTable.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "windows/input/InputGridEdit.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/frmXSectionData.h"

namespace kit = InputWindowKit;

namespace {
// Instance() returns this; the destructor clears it only while it still points at that window.
frmXSectionRatingCurve* gInstance = nullptr;

struct Column {
  const char* heading;
  double width;
};
// Each heading splits on CRLF into two lines, which is why the heading row is made two text lines
// tall. Widths are twips and sum to 5400.
const Column kColumns[6] = {{"Stage\r\n(ft)", 850},    {"Depth\r\n(ft)", 850}, {"Q\r\n(ft^3/s)", 1000},
                            {"Velocity\r\n(ft/s)", 850}, {"Area\r\n(ft^2)", 850}, {"Conveyance\r\n(ft^3/s)", 1000}};
}  // namespace

frmXSectionRatingCurve* frmXSectionRatingCurve::Instance() { return gInstance; }

frmXSectionRatingCurve::frmXSectionRatingCurve(QWidget* parent) : Form(parent) {
  setObjectName("frmXSectionRatingCurve");
  kit::ApplyWindowFont(this);
  setCaption("Rating Curve for Valley Cross-Section");

  // The captionless frame groups the three inputs and two buttons; Print the Plot sits outside it,
  // above the plot.
  fraIncrement = kit::Frame(this, "", 60, 60, 5715, 1275);
  Label1 = kit::Label(fraIncrement, "Starting Stage", 300, 240);
  txtStartElev = kit::TextBox(fraIncrement, 1440, 180, 1275, 285);
  txtStartElev->setObjectName("txtStartElev");
  Label2 = kit::Label(fraIncrement, "Ending Stage", 360, 600);
  txtEndElev = kit::TextBox(fraIncrement, 1440, 540, 1275, 285);
  txtEndElev->setObjectName("txtEndElev");
  Label3 = kit::Label(fraIncrement, "Step Size", 660, 945);
  txtIncrement = kit::TextBox(fraIncrement, 1440, 900, 1275, 285);
  txtIncrement->setObjectName("txtIncrement");
  cmdComputePlotRatingCurve = kit::Button(fraIncrement, "Compute/Plot Rating Curve", 3060, 180, 2415, 375);
  cmdComputePlotRatingCurve->setObjectName("cmdComputePlotRatingCurve");
  CmdPrintTable = kit::Button(fraIncrement, "Print the Data", 3540, 720, 1320, 300);
  CmdPrintTable->setObjectName("CmdPrintTable");
  mdPrintThePlot = kit::Button(this, "Print the Plot", 6000, 120, 1635, 315);
  mdPrintThePlot->setObjectName("mdPrintThePlot");

  grdRatingCurve = new FlexGrid(this);
  grdRatingCurve->setObjectName("grdRatingCurve");
  // Not editable; the table is written only by ComputeAndPlot.
  grdRatingCurve->setEditable(false);
  kit::Place(grdRatingCurve, 60, 1380, 5595, 4515);

  UCRateCurvePlot1 = new UCRateCurvePlot(this);
  UCRateCurvePlot1->setObjectName("UCRateCurvePlot1");
  kit::Place(UCRateCurvePlot1, 5880, 480, 6675, 5655);

  // The table is output only: Ctrl+C copies it, no other key acts on it.
  InputGridEdit::Options o;
  o.del = InputGridEdit::DeleteMode::None;
  o.copy = true;
  o.paste = false;
  o.letterFilterFirstCol = -1;
  copyKeys_ = new InputGridEdit(grdRatingCurve, o, this);

  connect(cmdComputePlotRatingCurve, &QPushButton::clicked, this,
          &frmXSectionRatingCurve::cmdComputePlotRatingCurve_Click);
  connect(mdPrintThePlot, &QPushButton::clicked, this, &frmXSectionRatingCurve::mdPrintThePlot_Click);
  connect(CmdPrintTable, &QPushButton::clicked, this, &frmXSectionRatingCurve::CmdPrintTable_Click);

  gInstance = this;
}

frmXSectionRatingCurve::~frmXSectionRatingCurve() {
  if (gInstance == this) gInstance = nullptr;
}

void frmXSectionRatingCurve::Initialize() {
  setMinimumSizeTwips(kMinWidth, kMinHeight);
  InitializeRCGrid();
  SizeToMdiClient();
}

void frmXSectionRatingCurve::InitializeRCGrid() {
  FlexGrid& g = *grdRatingCurve;
  g.setCols(6);
  g.setFixedCols(0);
  // One fixed heading row and four blank rows, since kClearedRows is 5.
  g.setFixedRows(1);
  g.setRows(kClearedRows);
  // Two heading lines with a little room: 1.2 times the height of "B" over "B".
  const double twoLines = Twips::FromPixelsY(2.0 * QFontMetrics(font()).height());
  g.setRowHeight(0, std::round(1.2 * twoLines));
  double width = 0;
  for (long c = 0; c < 6; ++c) {
    g.setTextMatrix(0, c, kColumns[c].heading);
    g.setColAlignment(c, FlexGrid::flexAlignCenterCenter);
    g.setFixedAlignment(c, FlexGrid::flexAlignCenterCenter);
    g.setColWidth(c, kColumns[c].width);
    width += kColumns[c].width;
  }
  // The grid is as wide as its columns plus 325 twips: 5400 + 325 = 5725.
  Twips::Resize(&g, width + 325, Twips::Height(&g));
}

void frmXSectionRatingCurve::ClearTheData() {
  FlexGrid& g = *grdRatingCurve;
  // Clears, then shrinks back to five rows; the three input texts are blanked as well.
  g.ClearRange(g.FixedRows(), 0, g.Rows() - 1, g.Cols() - 1);
  g.Select(1, 1);
  g.setRows(kClearedRows);
  txtStartElev->clear();
  txtEndElev->clear();
  txtIncrement->clear();
  UCRateCurvePlot1->ClearThePlot();
}

frmXSectionRatingCurve::Computed frmXSectionRatingCurve::ComputeAndPlot() {
  frmXSectionData* valleyWindow = frmXSectionData::Instance();
  // Without the valley cross-section window, the compute fails with the object-not-set error.
  if (!valleyWindow) rt::Fail(rt::kObjectNotSet);
  Computed out;
  auto section = valleyWindow->ReadValleyXSection(this, true, true, "");
  // A failed section read returns an empty Computed, with the grid and plot unchanged.
  if (!section) return out;

  auto curve = std::make_shared<cRatingCurve>();
  // The curve holds a raw pointer to the section. The section's shared_ptr is returned alongside
  // the curve, so the pair stays alive together.
  curve->setXSection(section.get());
  curve->setStartElev(kit::TrimmedText(txtStartElev));
  curve->setEndElev(kit::TrimmedText(txtEndElev));
  curve->setStepSize(kit::TrimmedText(txtIncrement));
  std::string sErrMsg;
  // CheckData returning true means bad inputs: its message is shown, and nothing is computed or
  // written.
  if (curve->CheckData(sErrMsg)) {
    Messages::Show(sErrMsg);
    return out;
  }
  curve->ComputeRatingCurve();

  FlexGrid& g = *grdRatingCurve;
  const long n = curve->NumTablePoints();
  // Rows are set to the table points plus the heading, so a shorter table drops leftover rows;
  // e.g. 6 points give 7 rows.
  g.setRows(n + 1);
  for (long i = 1; i <= n; ++i) {
    const double values[6] = {curve->TableWSElev(i),   curve->TableDepth(i), curve->TableQ(i),
                              curve->TableVelocity(i), curve->TableWArea(i), curve->TableConveyance(i)};
    // Columns follow kColumns: stage, depth, Q, velocity, area and conveyance, each with two
    // decimals.
    for (long c = 0; c < 6; ++c) g.setTextMatrix(i, c, rt::FormatFixed(values[c], 2, true));
  }
  // The screen plot is drawn from the same curve object that filled the grid.
  UCRateCurvePlot1->PlotXRatingCurve(*curve);
  out.section = std::move(section);
  out.curve = std::move(curve);
  return out;
}

void frmXSectionRatingCurve::cmdComputePlotRatingCurve_Click() {
  kit::RunCommand(this, [this] { ComputeAndPlot(); });
}

void frmXSectionRatingCurve::mdPrintThePlot_Click() {
  kit::RunCommand(this, [this] {
    // The grid and the screen plot are refreshed before anything is printed.
    const Computed c = ComputeAndPlot();
    // Nothing is printed when the section read or the check failed.
    if (!c.curve) return;
    UCRateCurvePlot1->PrintXRatingCurve(*c.curve);
  });
}

void frmXSectionRatingCurve::CmdPrintTable_Click() {
  kit::RunCommand(this, app::ErrorStyle::kDescriptionTitled, [this] {
    // Prints the grid from the last compute alongside the input boxes as they stand now.
    modPrtValleyRatingCurveTable::PrintRatingCurveTable(
        modReportTable::ReportPrinter(modPrtValleyRatingCurveTable::kTitle), *grdRatingCurve,
        {kit::TrimmedText(txtStartElev), kit::TrimmedText(txtEndElev), kit::TrimmedText(txtIncrement)},
        modSiteID::Current());
  });
}

void frmXSectionRatingCurve::FormResize() {
  kit::RunResize([this] {
    // Skips layout while minimized. The grid keeps its width and stretches to 100 twips above the
    // bottom. The plot starts 50 twips right of the grid and fills to 100 from the right and
    // bottom edges, each size clamped at zero.
    if (Frame()->isMinimized()) return;
    FlexGrid* g = grdRatingCurve;
    Twips::Resize(g, Twips::Width(g), std::max(0.0, ScaleHeight() - Twips::Top(g) - 100));
    const double plotLeft = Twips::Left(g) + Twips::Width(g) + 50;
    Twips::SetGeometry(UCRateCurvePlot1, plotLeft, Twips::Top(UCRateCurvePlot1),
                       std::max(0.0, ScaleWidth() - plotLeft - 100),
                       std::max(0.0, ScaleHeight() - Twips::Top(UCRateCurvePlot1) - 100));
  });
}
