/*
 * Builds the stage-Q window and runs its commands, each inside kit::RunCommand. Compute first
 * reads a fresh valley section from the cross-section window. It then reads the selected option's
 * input column into records_, clears the grid and writes the typed inputs back. Last it fills the
 * other two columns: for a given Q through a cWSCalcs stage finder, and for a given stage or depth
 * through the section's GetQGivenWS between its first and last stations. Plot reads the selected
 * row's texts back out of the grid, so it draws whatever the grid holds. Printing the plot redraws
 * the control's active plot to the printer.
 */
#include "windows/valley/frmValleyStageCalcs.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "model/cWSCalcs.h"
#include "model/cXSectionData.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "plots/profiles/UCValleyStageCalcPlot.h"
#include "reports/modPrtValleyStageCalcs.h"
#include "reports/modReportTable.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/Text.h"
#include "windows/input/InputGridEdit.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/frmXSectionData.h"

namespace kit = InputWindowKit;

namespace {
// Instance() returns this. The destructor resets it only while it still points at that window, so
// destroying an older window leaves a newer one registered.
frmValleyStageCalcs* gInstance = nullptr;

// Column order fixes the option mapping: option i reads its input from column i+1 (Q, Stage,
// Depth), and column 0 holds the return period. Widths are in twips.
const char* const kHeadings[4] = {"Return Period", "Q", "Stage", "Depth"};
const double kWidths[4] = {1100, 1050, 950, 800};

// Every command needs the valley cross-section window to read the section from. Without one, the
// run fails with the object-not-set runtime error rather than going on with a null.
frmXSectionData& ValleyWindow() {
  frmXSectionData* w = frmXSectionData::Instance();
  if (!w) rt::Fail(rt::kObjectNotSet);
  return *w;
}

// Every computed cell is written through this helper with two decimals.
std::string Fixed2(double value) { return rt::FormatFixed(value, 2, true); }
}  // namespace

frmValleyStageCalcs* frmValleyStageCalcs::Instance() { return gInstance; }

frmValleyStageCalcs::frmValleyStageCalcs(QWidget* parent) : Form(parent) {
  setObjectName("frmValleyStageCalcs");
  kit::ApplyWindowFont(this);
  setCaption("Stage-Q Calculations for Valley Cross-Section");

  // Positions and sizes are twips (left, top, width, height). FormResize later moves the option
  // frame and stretches the grid and the plot.
  Label2 = kit::Label(this, "Enter Q's, Stages or Depths", 120, 120);
  grdStageCalcs = new FlexGrid(this);
  grdStageCalcs->setObjectName("grdStageCalcs");
  grdStageCalcs->setEditable(true);
  kit::Place(grdStageCalcs, 60, 420, 3975, 2835);
  cmdPlot = kit::Button(this, "Plot Selected Stage", 4200, 120, 1695, 375);
  cmdPlot->setObjectName("cmdPlot");
  cmdPrintThePlot = kit::Button(this, "Print the Plot", 6120, 120, 1455, 375);
  cmdPrintThePlot->setObjectName("cmdPrintThePlot");
  UCValleyStageCalcPlot1 = new UCValleyStageCalcPlot(this);
  UCValleyStageCalcPlot1->setObjectName("UCValleyStageCalcPlot1");
  kit::Place(UCValleyStageCalcPlot1, 4140, 600, 5595, 4635);

  fraCalcOpt = kit::Frame(this, "Select Calculation Option", 60, 4500, 3915, 1755);
  fraCalcOpt->setObjectName("fraCalcOpt");
  const char* options[3] = {"Given Q, Find Stage and Depth", "Given Stage, Find Q and Depth",
                            "Given Depth, Find Q and Stage"};
  const double optionWidths[3] = {2595, 2595, 2715};
  // The three buttons stack 300 twips apart inside the frame, and a button's index is the value
  // CalcType returns for it.
  for (int i = 0; i < 3; ++i) {
    optCalc[i] = new QRadioButton(options[i], fraCalcOpt);
    kit::Place(optCalc[i], 180, 300 + 300 * i, optionWidths[i], 255);
  }
  // Given Q is checked at construction, so CalcType has a checked button from the start.
  optCalc[0]->setChecked(true);
  cmdCompute = kit::Button(fraCalcOpt, "Compute", 180, 1260, 1395, 375);
  cmdCompute->setObjectName("cmdCompute");
  cmdPrintTheTable = kit::Button(fraCalcOpt, "Print the Table", 1860, 1260, 1455, 375);
  cmdPrintTheTable->setObjectName("cmdPrintTheTable");

  // Every column holds numbers, the return period too; column 0 holds no row
  // numbers, so the Edit menu never renumbers it.
  InputGridEdit::Options o;
  o.del = InputGridEdit::DeleteMode::AllColumns;
  o.copy = true;
  o.paste = true;
  o.keyUpRepeat = false;
  o.letterFilterFirstCol = 0;
  o.numericCheck = true;
  o.numericCheckFirstCol = 0;
  o.rightButtonMenu = true;
  o.renumberRows = false;
  // The editor attaches to the grid with these options; the window keeps the pointer for
  // GridEdit().
  gridEdit_ = new InputGridEdit(grdStageCalcs, o, this);

  connect(cmdCompute, &QPushButton::clicked, this, &frmValleyStageCalcs::cmdCompute_Click);
  connect(cmdPlot, &QPushButton::clicked, this, &frmValleyStageCalcs::cmdPlot_Click);
  connect(cmdPrintThePlot, &QPushButton::clicked, this, &frmValleyStageCalcs::cmdPrintThePlot_Click);
  connect(cmdPrintTheTable, &QPushButton::clicked, this, &frmValleyStageCalcs::cmdPrintTheTable_Click);

  gInstance = this;
}

frmValleyStageCalcs::~frmValleyStageCalcs() {
  if (gInstance == this) gInstance = nullptr;
}

void frmValleyStageCalcs::Initialize() {
  setMinimumSizeTwips(kMinWidth, kMinHeight);
  SizeToMdiClient();
  InitializeGrid();
}

// Four columns, none fixed, one fixed heading row and kClearedRows rows in all, which gives ten
// blank entry rows. Headings and cells are right-aligned.
void frmValleyStageCalcs::InitializeGrid() {
  FlexGrid& g = *grdStageCalcs;
  g.setCols(4);
  g.setFixedCols(0);
  g.setRows(kClearedRows);
  g.setFixedRows(1);
  for (long c = 0; c < 4; ++c) {
    g.setTextMatrix(0, c, kHeadings[c]);
    g.setColAlignment(c, FlexGrid::flexAlignRightCenter);
    g.setFixedAlignment(c, FlexGrid::flexAlignRightCenter);
    g.setColWidth(c, kWidths[c]);
  }
}

void frmValleyStageCalcs::ClearTheData() {
  FlexGrid& g = *grdStageCalcs;
  // Blanks every column from the first non-fixed row down, the return periods and input cells
  // included. It then shrinks the row count, so a grid grown by a long compute goes back to eleven
  // rows.
  g.ClearRange(g.FixedRows(), 0, g.Rows() - 1, g.Cols() - 1);
  g.Select(1, 1);
  g.setRows(kClearedRows);
  UCValleyStageCalcPlot1->ClearThePlot();
}

// Returns the index of the first checked button, or 0 if none is checked, so given Q is the
// fallback.
int frmValleyStageCalcs::CalcType() const {
  for (int i = 0; i < 3; ++i)
    if (optCalc[i]->isChecked()) return i;
  return 0;
}

void frmValleyStageCalcs::GetInputValues(bool& bIsError, std::string& sErrMsg) {
  // Starts from the failed state. Every early return below leaves bIsError true and haveRecords_
  // false.
  records_.clear();
  bIsError = true;
  sErrMsg.clear();
  haveRecords_ = false;
  const int type = CalcType();
  // The input column follows the option: 0 reads column 1 (Q), 1 reads column 2 (Stage), 2 reads
  // column 3 (Depth).
  const long col = type + 1;
  const FlexGrid& g = *grdStageCalcs;
  // Walks every non-fixed row. Blank cells are skipped, so records_ holds only the filled rows, in
  // grid order, without their row numbers.
  for (long r = 1; r <= g.Rows() - 1; ++r) {
    const std::string text = rt::Trim(g.TextMatrix(r, col));
    if (text.empty()) continue;
    const std::optional<double> value = rt::ParseNumber(text);
    // The first non-numeric cell stops the read with a message naming the heading and row, e.g.
    // "Stage in row 3". Records pushed before it stay in records_, but haveRecords_ stays false.
    if (!value) {
      sErrMsg = "The value entered for " + g.TextMatrix(0, col) + " in row " + rt::FormatInt(r) +
                " can not be evaluated as a number. Please delete or re-enter the value.";
      return;
    }
    StageCalcInputRecord rec;
    rec.ReturnPeriod = rt::Trim(g.TextMatrix(r, 0));
    rec.InputText = text;
    // Only the field of the chosen option is set; the other two stay 0.
    if (type == 0) rec.Discharge = *value;
    if (type == 1) rec.Stage = *value;
    if (type == 2) rec.Depth = *value;
    records_.push_back(std::move(rec));
  }
  if (!records_.empty()) {
    haveRecords_ = true;
    bIsError = false;
  } else {
    // An input column with no filled cell is also an error, named by its heading.
    sErrMsg = "No data has been entered for " + g.TextMatrix(0, col);
  }
}

void frmValleyStageCalcs::cmdCompute_Click() {
  kit::RunCommand(this, [this] {
    // The section is read before anything else. A null result ends the click with nothing in the
    // grid changed.
    auto section = ValleyWindow().ReadValleyXSection(this, true, true, "");
    if (!section) return;
    const int type = CalcType();
    bool bIsError = false;
    std::string sErrMsg;
    // The inputs are read after the section, so a section failure is reported before any input
    // error.
    GetInputValues(bIsError, sErrMsg);
    if (bIsError) {
      Messages::Show(sErrMsg);
      return;
    }

    // Clearing comes only after both reads succeed. It also blanks the return periods and input
    // cells, which is why they are rewritten from records_ below.
    ClearTheData();
    FlexGrid& g = *grdStageCalcs;
    const long n = static_cast<long>(records_.size());
    // Grows the grid when the records outnumber the ten entry rows, e.g. 14 records give 15 rows.
    // Since blank rows were skipped, record i lands in row i, and filled rows move up.
    if (n > kClearedRows - 1) g.setRows(n + 1);

    // Every typed input goes back first, so that a row that fails part-way
    // through the results loses nothing the user typed.
    const long inputCol = type + 1;
    for (long i = 1; i <= n; ++i) {
      const StageCalcInputRecord& rec = records_[i - 1];
      g.setTextMatrix(i, 0, rec.ReturnPeriod);
      g.setTextMatrix(i, inputCol, rec.InputText);
    }

    const cXSectionData& xs = *section;
    if (type == 0) {
      // One finder serves every row. It is bound by raw pointer to the section, which lives until
      // this lambda ends.
      cWSCalcs finder;
      finder.setXSection(&xs);
      for (long i = 1; i <= n; ++i) {
        double qCalc = 0, depth = 0;
        long evaluations = 0;
        // Out of reach, the finder shows its own box and gives the lowest
        // ground elevation with no depth; the next row follows.
        const double stage = finder.GetElevGivenQ(records_[i - 1].Discharge, qCalc, depth, evaluations);
        const std::string stageText = Fixed2(stage), depthText = Fixed2(depth);
        g.setTextMatrix(i, 2, stageText);
        g.setTextMatrix(i, 3, depthText);
      }
      // The given-Q path ends here; the loop below serves given stages and given depths.
      return;
    }
    // Discharge is taken between the first and last stations, so the whole section conveys.
    const double left = xs.GetPointX(1);
    const double right = xs.GetPointX(xs.NumDataPoints());
    for (long i = 1; i <= n; ++i) {
      const StageCalcInputRecord& rec = records_[i - 1];
      // A depth becomes a stage by adding the section's Ymin, and a stage becomes a depth by
      // subtracting it. E.g. Ymin 100.00 and depth 3.5 give stage 103.50. Each result passes
      // through rt::Finite.
      const double stage = type == 1 ? rec.Stage : rt::Finite(xs.Ymin() + rec.Depth);
      const double depth = type == 1 ? rt::Finite(stage - xs.Ymin()) : rec.Depth;
      double q = 0, area = 0, alpha = 0;
      std::array<double, 3> qDist{}, wetArea{};
      // Only q is used from this call; area, alpha and the two distributions are discarded.
      xs.GetQGivenWS(stage, left, right, q, area, qDist, alpha, wetArea);
      const std::string qText = Fixed2(rt::Finite(q));
      const std::string otherText = Fixed2(type == 1 ? depth : stage);
      g.setTextMatrix(i, 1, qText);
      // Q always goes to column 1. The other derived value goes to Depth (column 3) for a given
      // stage, or to Stage (column 2) for a given depth, so the input column keeps what was
      // written back.
      g.setTextMatrix(i, type == 1 ? 3 : 2, otherText);
    }
  });
}

void frmValleyStageCalcs::cmdPlot_Click() {
  kit::RunCommand(this, [this] {
    // No plot is shown from here on until this one is drawn.
    UCValleyStageCalcPlot1->ClearThePlot();
    const FlexGrid& g = *grdStageCalcs;
    const long row = g.Row();
    // Row 0 is the headings, so only a current row of 1 or more is a data row.
    if (row <= 0) {
      Messages::Show(kClickRow);
      return;
    }
    const std::string stage = rt::Trim(g.TextMatrix(row, 2));
    // Only the stage must be numeric; the Q, return period and depth texts are passed trimmed and
    // may be blank.
    if (!rt::IsNumeric(stage)) {
      Messages::Show(kSelectStageRow);
      return;
    }
    // The section is read after the row checks, so a bad row is reported without reading it.
    auto section = ValleyWindow().ReadValleyXSection(this, true, true, "");
    if (!section) return;
    UCValleyStageCalcPlot& p = *UCValleyStageCalcPlot1;
    p.setValleyXSec(section);
    p.setStage(stage);
    p.setQ(rt::Trim(g.TextMatrix(row, 1)));
    p.setRP(rt::Trim(g.TextMatrix(row, 0)));
    p.setDepth(rt::Trim(g.TextMatrix(row, 3)));
    // Drawn to the screen here; the print command sets the printer flag and redraws with the same
    // settings.
    p.setPlotWSLine(true);
    p.setToPrinter(false);
    p.PlotTheData2();
  });
}

void frmValleyStageCalcs::cmdPrintThePlot_Click() {
  kit::RunCommand(this, [this] {
    UCValleyStageCalcPlot& p = *UCValleyStageCalcPlot1;
    // Since a plot attempt clears the plot first, a failed attempt or a reset also leaves nothing
    // to print.
    if (!p.ActivePlot()) {
      Messages::Show(kPlotFirst);
      return;
    }
    p.setToPrinter(true);
    p.PlotTheData2();
  });
}

void frmValleyStageCalcs::cmdPrintTheTable_Click() {
  // Prints the grid as it stands now, with the current site ID, and reports errors in the
  // description-titled style.
  kit::RunCommand(this, app::ErrorStyle::kDescriptionTitled, [this] {
    modPrtValleyStageCalcs::PrintValleyStageCalcs(modReportTable::ReportPrinter(modPrtValleyStageCalcs::kTitle),
                                                  *grdStageCalcs, modSiteID::Current());
  });
}

void frmValleyStageCalcs::FormResize() {
  kit::RunResize([this] {
    // No layout is done while the frame is minimized.
    if (Frame()->isMinimized()) return;
    // The option frame sits 200 twips above the bottom. The grid fills down to 200 above the
    // frame, and the plot fills to 200 from the right and bottom edges, each clamped at zero. E.g.
    // ScaleHeight 6500 and frame height 1755 give frame top 4545 and grid height 4545 − 420 − 200
    // = 3925.
    const double frameTop = ScaleHeight() - Twips::Height(fraCalcOpt) - 200;
    Twips::Move(fraCalcOpt, Twips::Left(fraCalcOpt), frameTop);
    Twips::Resize(grdStageCalcs, Twips::Width(grdStageCalcs), std::max(0.0, frameTop - Twips::Top(grdStageCalcs) - 200));
    Twips::Resize(UCValleyStageCalcPlot1, std::max(0.0, ScaleWidth() - Twips::Left(UCValleyStageCalcPlot1) - 200),
                  std::max(0.0, ScaleHeight() - Twips::Top(UCValleyStageCalcPlot1) - 200));
  });
}
