/*
 * Edits the bridge's piers, which are stored in the shared cPiers returned by modPiers::GetPiers
 * rather than in this window's controls. The grid lists the active piers in ascending sorted
 * order, and each row's row data holds that pier's index in cPiers. The boxes below show the
 * selected row and accept input only in ADDNEW or EDIT mode, and Update writes the pier to cPiers
 * and rebuilds the grid. The angle-of-attack list redraws a sketch of a pier and the flow, and
 * ReadPierAngleOfAttack stores that angle in cPiers. The plot commands draw the section read from
 * the bridge window together with the piers.
 */
#include "windows/input/frmPiers.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/ErrorBox.h"
#include "model/cBridgeXSection.h"
#include "model/cPiers.h"
#include "model/modIBCPiers.h"
#include "model/modPiers.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/PictureBox.h"
#include "platform/Twips.h"
#include "plots/input/UCBridgeXSecPlot.h"
#include "reports/modPrtPiers.h"
#include "reports/modReportTable.h"
#include "runtime/Angles.h"
#include "runtime/NumText.h"
#include "runtime/Text.h"
#include "windows/input/InputGridEdit.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/frmBridgeXSection.h"

namespace kit = InputWindowKit;

namespace {
// Set by the constructor and cleared by the destructor only if it still points at this window.
frmPiers* gInstance = nullptr;
// The layout frame's designed size: the window's minimum inner size.
constexpr double kFrameWidth = 12645, kFrameHeight = 10350;

// The colours passed to setForeColor and Circle: black for the outline and text, blue for the flow
// line, red for the angle arc and its label.
constexpr long kBlack = 0x000000;
constexpr long kBlue = 0xFF0000;  // 0xBBGGRR
constexpr long kRed = 0x0000FF;

// "<description>, <number>" without a title: the grid and delete handlers' failure box.
void RunWithPlainFailure(const std::function<void()>& body) { app::Guarded(app::ErrorStyle::kDescriptionFirst, body); }

QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

frmPiers* frmPiers::Instance() { return gInstance; }

frmPiers::frmPiers(QWidget* parent) : Form(parent) {
  setTabOrderByLayout(true);
  setObjectName("frmPiers");
  kit::ApplyWindowFont(this);
  setCaption("Piers");

  // Every control sits on fraForm. FormResize stretches the frame over the whole window and grows
  // the plot inside it.
  fraForm = kit::Frame(this, "", 0, 0, kFrameWidth, kFrameHeight);
  Label6[0] = kit::Label(fraForm, "PIERS", 225, 285);
  lblNumPiers = kit::Label(fraForm, "", 885, 285);
  cmdPrintTheData = kit::Button(fraForm, "Print the Data", 2280, 165, 1215, 375);
  grdPiers = new FlexGrid(fraForm);
  grdPiers->setObjectName("grdPiers");
  kit::Place(grdPiers, 135, 660, 5790, 1875);
  // The three cmdAdd buttons are told apart only by their index in cmdAdd_Click: 0 adds, 1 edits,
  // 2 deletes.
  cmdAdd[0] = kit::Button(fraForm, "Add A New Pier", 300, 2655, 1575, 315);
  cmdAdd[1] = kit::Button(fraForm, "Edit this Pier", 1980, 2655, 1275, 315);
  cmdAdd[2] = kit::Button(fraForm, "Delete a Pier(s)", 3360, 2655, 1275, 315);

  fraPierInfo = kit::Frame(fraForm, "Pier Information", 240, 3090, 4605, 3705);
  // lblMode shows the current mode in red and is empty in DISPLAY.
  lblMode = kit::Label(fraPierInfo, "", 1335, 180);
  lblMode->setStyleSheet("color: red;");
  Label7 = kit::Label(fraPierInfo, "Pier #", 780, 480);
  lblPierNum = kit::Label(fraPierInfo, "", 1320, 480, 915, 255);
  lblPierNum->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblPierNum->setWordWrap(false);
  Label1[0] = kit::Label(fraPierInfo, "Station", 720, 840);
  txtStation = kit::TextBox(fraPierInfo, 1320, 780, 1575, 285);
  Label8 = kit::Label(fraPierInfo, "Elevation", 555, 1140);
  txtTOPElev = kit::TextBox(fraPierInfo, 1320, 1080, 1575, 285);
  Label9 = kit::Label(fraPierInfo, "at Top of Pier", 3000, 1140);
  Label2 = kit::Label(fraPierInfo, "Pier Type", 540, 1500);
  cmboPierType = kit::DropDownList(fraPierInfo, 1320, 1440, 2355, 315);
  Label4 = kit::Label(fraPierInfo, "Pier Width (Wp)", 135, 1935);
  txtPierWidth = kit::TextBox(fraPierInfo, 1320, 1860, 1575, 285);
  Label3 = kit::Label(fraPierInfo, "Pier Length (Lp)", 120, 2280);
  txtPierLength = kit::TextBox(fraPierInfo, 1320, 2250, 1575, 285);
  Label5 = kit::Label(fraPierInfo, "Pier Length can be entered as 0, if Angle of Attack = 0", 330, 2745, 4020, 285);
  // The two cmdDone buttons are told apart by their index in cmdDone_Click: 0 writes the boxes to
  // cPiers, 1 discards them.
  cmdDone[0] = kit::Button(fraPierInfo, "Update", 945, 3195, 1215, 315);
  cmdDone[1] = kit::Button(fraPierInfo, "Cancel", 2265, 3195, 1215, 315);

  Label1[1] = kit::Label(fraForm, "Angle of Attack", 6075, 210);
  cmboAngleOfAttack = kit::DropDownList(fraForm, 7320, 180, 1335, 315);
  Label6[1] = kit::Label(fraForm, "(degrees)", 8775, 210);
  picAngleAttack = new PictureBox(fraForm);
  picAngleAttack->setObjectName("picAngleAttack");
  kit::Place(picAngleAttack, 6105, 570, 3615, 4215);
  cmdPlot = kit::Button(fraForm, "Plot the Cross-Section", 6150, 4905, 1815, 315);
  cmdPrintThePlot = kit::Button(fraForm, "Print the Plot", 8055, 4920, 1635, 315);
  UCBridgeXSecPlot1 = new UCBridgeXSecPlot(fraForm);
  UCBridgeXSecPlot1->setObjectName("UCBridgeXSecPlot1");
  kit::Place(UCBridgeXSecPlot1, 6075, 5310, 5115, 2115);

  Twips::Resize(this, 13860, 11010);

  // A changed selection redraws the sketch. Initialize and ClearAngleOfAttackInfo block this
  // signal while they change the list.
  connect(cmboAngleOfAttack, &QComboBox::currentIndexChanged, this, &frmPiers::cmboAngleOfAttack_Click);
  // Each lambda captures its own i by value, so each button passes its fixed index.
  for (int i = 0; i < 3; ++i) connect(cmdAdd[i], &QPushButton::clicked, this, [this, i] { cmdAdd_Click(i); });
  for (int i = 0; i < 2; ++i) connect(cmdDone[i], &QPushButton::clicked, this, [this, i] { cmdDone_Click(i); });
  connect(grdPiers, &FlexGrid::Click, this, &frmPiers::grdPiers_Click);
  connect(grdPiers, &FlexGrid::KeyDown, this, &frmPiers::grdPiers_KeyDown);
  connect(cmdPlot, &QPushButton::clicked, this, &frmPiers::cmdPlot_Click);
  connect(cmdPrintThePlot, &QPushButton::clicked, this, &frmPiers::cmdPrintThePlot_Click);
  connect(cmdPrintTheData, &QPushButton::clicked, this, &frmPiers::cmdPrintTheData_Click);

  gInstance = this;
}

frmPiers::~frmPiers() {
  if (gInstance == this) gInstance = nullptr;
}

void frmPiers::Initialize() {
  Twips::Move(fraForm, 0, 0);
  // The frame may already have been stretched by a resize; its designed size counts.
  double bw = 0, bh = 0;
  // kit::FrameAllowances fills bw and bh, which are added to the frame's designed size to give the
  // window's minimum.
  kit::FrameAllowances(this, bw, bh);
  setMinimumSizeTwips(kFrameWidth + bw, kFrameHeight + bh);

  {
    // The signal is blocked during the refill. Adding the first item to an empty QComboBox already
    // makes index 0 current, so the setCurrentIndex(0) below changes nothing and emits nothing.
    // That is why DrawPier(0) is called directly.
    const QSignalBlocker block(cmboAngleOfAttack);
    cmboAngleOfAttack->clear();
    // Ten angles: 0, 5, 10, up to 45 degrees.
    for (int a = 0; a <= 45; a += 5) cmboAngleOfAttack->addItem(QString::number(a));
  }
  cmboAngleOfAttack->setCurrentIndex(0);
  DrawPier(0);

  // The list is sorted by name; each item carries its type number.
  std::vector<std::pair<std::string, long>> types;
  // Types are numbered 1 to NumPierTypes. Sorting the pairs orders them by name, so a type's
  // position in the list is not its number. The number travels in the item data, which
  // SelectedPierType reads.
  for (long i = 1; i <= modIBCPiers::NumPierTypes(); ++i) types.emplace_back(modIBCPiers::PierTypeName(i), i);
  std::sort(types.begin(), types.end());
  cmboPierType->clear();
  for (const auto& [name, num] : types) cmboPierType->addItem(Q(name), static_cast<int>(num));
  cmboPierType->setCurrentIndex(-1);

  FlexGrid& g = *grdPiers;
  // Column 0 is the fixed pier-number column, followed by station, top elevation, type name, width
  // and length. UpdateTheGrid's tab-separated items fill the columns in this same order. Column 2
  // keeps its default width.
  g.setCols(6);
  g.setRows(1);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.setEditable(false);
  g.setColAlignment(-1, FlexGrid::flexAlignRightCenter);
  const char* headings[] = {"Pier #", "Station", "Elev.(TOP)", "Pier Type    ", "Width", "Length"};
  for (long c = 0; c < 6; ++c) g.setTextMatrix(0, c, headings[c]);
  g.setColWidth(0, 500);
  g.setColWidth(1, 1060);
  g.setColWidth(3, 1800);
  g.setColWidth(4, 600);
  g.setColWidth(5, 600);

  SizeToMdiClient();
}

void frmPiers::ClearData() {
  txtStation->clear();
  txtTOPElev->clear();
  txtPierWidth->clear();
  txtPierLength->clear();
  cmboPierType->setCurrentIndex(-1);
  // DISPLAY is set before the grid is rebuilt because DisplayCurrentRow, called from
  // UpdateTheGrid, fills the boxes only in that mode.
  SetMode("DISPLAY");
  UpdateTheGrid();
  UCBridgeXSecPlot1->ClearThePlot();
}

void frmPiers::UpdateTheGrid() {
  cPiers& piers = modPiers::GetPiers();
  // After sorting, SortedIndex(i) maps display position i (from 1) to the pier's stored index k.
  // For example, with pier 1 at station 300 and pier 2 at station 100, row 1 shows pier 2 and
  // carries row data 2. Edits and deletes therefore reach the right pier whatever the display
  // order.
  piers.SortAscending();
  FlexGrid& g = *grdPiers;
  // Only the heading row is kept, and every data row is rebuilt from cPiers.
  g.setRows(1);
  for (long i = 1; i <= piers.NumActivePiers(); ++i) {
    const long k = piers.SortedIndex(i);
    const std::string item = rt::FormatInt(i) + "\t" + rt::FormatGeneral(piers.PierStation(k)) + "\t" +
                             rt::FormatGeneral(piers.PierTOP(k)) + "\t" + modIBCPiers::PierTypeName(piers.PierType(k)) +
                             "\t" + rt::FormatGeneral(piers.PierWidth(k)) + "\t" +
                             rt::FormatGeneral(piers.PierLength(k));
    g.AddItem(item);
    // Rows()-1 is the row AddItem just appended.
    g.setRowData(g.Rows() - 1, k);
  }
  if (g.Rows() > 1) {
    // With at least one pier, the first pier is selected and its values fill the boxes.
    g.Select(1, 1);
    DisplayCurrentRow();
  }
  lblNumPiers->setText(Q("There are " + rt::FormatInt(piers.NumActivePiers()) + " Piers."));
  lblNumPiers->adjustSize();
}

bool frmPiers::DataIsOK() {
  const std::string station = kit::TrimmedText(txtStation);
  const std::string top = kit::TrimmedText(txtTOPElev);
  const std::string width = kit::TrimmedText(txtPierWidth);
  const std::string length = kit::TrimmedText(txtPierLength);
  const char* msg = nullptr;
  // The checks run in order and the first failure sets msg. For example, a width of "0" passes the
  // numeric test but fails the positive test. Width must be above zero, while length may be zero
  // or more. The type is checked last.
  if (station.empty())
    msg = "You must enter a Station for the Pier.";
  else if (!rt::IsNumeric(station))
    msg = "Station value can not be evaluated as a number. Please re-enter.";
  else if (top.empty())
    msg = "You must enter an Elevation for the Top of the Pier.";
  else if (!rt::IsNumeric(top))
    msg = "Elevation for the Top of the Pier can not be evaluated as a number. Please re-enter.";
  else if (width.empty())
    msg = "You must enter a Pier Width.";
  else if (!rt::IsNumeric(width))
    msg = "Pier Width value can not be evaluated as a number. Please re-enter.";
  else if (!(rt::ToDouble(width) > 0))
    msg = "Pier Width must be > 0.";
  else if (length.empty())
    msg = "You must enter a Pier Length. If the Angle of Attack = 0, you can enter a Pier Length = 0.";
  else if (!rt::IsNumeric(length))
    msg = "Pier Length value can not be evaluated as a number. Please re-enter.";
  else if (rt::ToDouble(length) < 0)
    msg = "Pier Length must be >= 0.";
  else if (cmboPierType->currentIndex() < 0)
    msg = "You must select a Pier Type.";
  if (msg) {
    Messages::Show(msg);
    return false;
  }
  return true;
}

void frmPiers::SetMode(const std::string& sMode) {
  // The mode is stored before anything else. A text other than the three known modes is stored but
  // changes no control.
  sMode_ = sMode;
  if (sMode == "DISPLAY") {
    EnableInput(false);
    lblMode->clear();
  } else if (sMode == "ADDNEW") {
    // ADDNEW empties the boxes before enabling them. EDIT keeps the values the selected row put
    // there.
    ClearForNewPier();
    EnableInput(true);
    lblMode->setText("ADDING A NEW PIER");
  } else if (sMode == "EDIT") {
    EnableInput(true);
    lblMode->setText("EDITING THE PIER INFORMATION");
  }
  lblMode->adjustSize();
}

void frmPiers::EnableInput(bool bEnable) {
  // Input controls and list controls are switched oppositely. While a pier is being entered, the
  // grid, add/edit/delete, print-data and plot buttons are disabled, so the selected row and its
  // row data stay fixed until Update or Cancel.
  for (QWidget* w : std::initializer_list<QWidget*>{txtStation, txtTOPElev, txtPierWidth, txtPierLength, cmboPierType,
                                                    cmdDone[0], cmdDone[1]})
    w->setEnabled(bEnable);
  for (QWidget* w : std::initializer_list<QWidget*>{grdPiers, cmdAdd[0], cmdAdd[1], cmdAdd[2], cmdPrintTheData, cmdPlot})
    w->setEnabled(!bEnable);
}

void frmPiers::DisplayCurrentRow() {
  // Outside DISPLAY the boxes hold the user's unsaved input and must not be overwritten by a grid
  // click.
  if (sMode_ != "DISPLAY") return;
  const FlexGrid& g = *grdPiers;
  const long r = g.Row();
  // The heading row or a row past the end clears the boxes instead.
  if (r <= 0 || r >= g.Rows()) {
    ClearForNewPier();
    return;
  }
  lblPierNum->setText(Q(rt::FormatInt(r)));
  kit::SetText(txtStation, g.TextMatrix(r, 1));
  kit::SetText(txtTOPElev, g.TextMatrix(r, 2));
  kit::SetText(txtPierWidth, g.TextMatrix(r, 4));
  kit::SetText(txtPierLength, g.TextMatrix(r, 5));
  // The type is found by an exact match on the type-name column. A name not in the list gives -1,
  // which leaves no type selected.
  cmboPierType->setCurrentIndex(cmboPierType->findText(Q(g.TextMatrix(r, 3)), Qt::MatchExactly));
}

void frmPiers::ClearForNewPier() {
  lblPierNum->clear();
  txtStation->clear();
  txtTOPElev->clear();
  txtPierWidth->clear();
  txtPierLength->clear();
  cmboPierType->setCurrentIndex(-1);
}

void frmPiers::DeletePiers() {
  RunWithPlainFailure([&] {
    FlexGrid& g = *grdPiers;
    if (g.Rows() <= 1) {
      Messages::Show("There are no piers entered.");
      return;
    }
    // Row and RowSel can be in either order, so the range runs from the smaller to the larger. For
    // example, selecting from row 4 up to row 2 gives 2 to 4 and the question "Pier #2, Pier #3,
    // and Pier #4."
    const long from = std::min(g.Row(), g.RowSel());
    const long to = std::max(g.Row(), g.RowSel());
    if (from < 1) return;  // the heading row carries no pier
    std::string question;
    if (from == to) {
      question = "You have chosen to delete Pier # " + rt::FormatInt(to) + ".";
    } else {
      question = "You have chosen to delete ";
      for (long r = from; r < to; ++r) question += "Pier #" + rt::FormatInt(r) + ", ";
      question += "and Pier #" + rt::FormatInt(to) + ".";
    }
    question += "\r\nAre you sure you want to do this?";
    if (!Messages::AskYesNo(question, "Confirm Deletion(s)")) return;
    cPiers& piers = modPiers::GetPiers();
    // Each pier is deleted by the index stored in its row. All rows are read before UpdateTheGrid
    // rebuilds the grid, so every remaining row data still names its own pier during the loop.
    for (long r = from; r <= to; ++r) piers.DeleteAPier(g.RowData(r));
    UpdateTheGrid();
  });
}

void frmPiers::DrawPier(long AttackAngle) { DrawPierOn(*picAngleAttack, AttackAngle); }

void frmPiers::DrawPierOn(Surface& s, long AttackAngle) {
  // The sketch uses the surface's scale units, centred horizontally and measured up from the
  // bottom edge H.
  const double W = s.ScaleWidth();
  const double H = s.ScaleHeight();
  const double cx = W / 2;
  const double a = rt::DegToRad(static_cast<double>(AttackAngle));
  // sa and ca turn the flow line away from vertical. At 0 degrees sa is 0 and ca is 1, so the line
  // is vertical; at 45 degrees both are about 0.707.
  const double sa = std::sin(a), ca = std::cos(a);

  s.Cls();
  s.setForeColor(kBlack);
  s.setDrawWidth(2);
  // Pier outline with its round nose upstream.
  s.Line(cx, H - 500, cx - 300, H - 500);
  s.Line(cx, H - 500, cx, H - 2350);
  s.Line(cx - 300, H - 500, cx - 300, H - 2350);
  // The semicircle of radius 150 is centred at cx-150, so it spans the outline's full 300 width
  // from cx-300 to cx.
  s.Circle(cx - 150, H - 2350, 150, kBlack, 0, 3.1415927);
  s.setDrawWidth(1);

  // Length dimension, left of the pier.
  s.Line(cx - 400, H - 500, cx - 700, H - 500);
  s.Line(cx - 400, H - 2500, cx - 700, H - 2500);
  s.Line(cx - 550, H - 500, cx - 550, H - 2500);
  s.Line(cx - 550, H - 2500, cx - 650, H - 2400);
  s.Line(cx - 550, H - 2500, cx - 450, H - 2400);
  s.Line(cx - 550, H - 500, cx - 650, H - 600);
  s.Line(cx - 550, H - 500, cx - 450, H - 600);
  s.setCurrentY(H - 1500 - s.TextHeight("Lp") / 2);
  s.setCurrentX(cx - 550 - 2 * s.TextWidth("Lp"));
  s.Print("Lp");

  // Width dimension below the pier, arrows outside pointing in.
  s.Line(cx - 300, H - 400, cx - 300, H - 100);
  s.Line(cx, H - 400, cx, H - 100);
  s.Line(cx - 300, H - 250, cx - 600, H - 250);
  s.Line(cx, H - 250, cx + 300, H - 250);
  s.Line(cx - 300, H - 250, cx - 400, H - 350);
  s.Line(cx - 300, H - 250, cx - 400, H - 150);
  s.Line(cx, H - 250, cx + 100, H - 350);
  s.Line(cx, H - 250, cx + 100, H - 150);
  s.setCurrentY(H - 250 - s.TextHeight("Wp") / 2);
  s.setCurrentX(cx + 300 + 0.2 * s.TextWidth("Wp"));
  s.Print("Wp");

  s.setCurrentY(H - 1500 - s.TextHeight("Pier") / 2);
  s.setCurrentX(cx + s.TextWidth("p"));
  s.Print("Pier");

  // The pier's axis extended upstream, the reference of the angle.
  if (AttackAngle > 0) {
    s.setDrawStyle(Surface::kDash);
    s.Line(cx - 150, H - 2600, cx - 150, 100);
    s.setDrawStyle(Surface::kSolid);
  }

  // The flow line, leaning right of the axis by the angle.
  const double nx = cx - 150, ny = H - 2350;
  const double lf = ny - 100;
  const double r = 450 + lf / 2;
  const double tx = nx + 450 * sa, ty = ny - 450 * ca;
  const double ox = nx + lf * sa, oy = ny - lf * ca;
  s.setForeColor(kBlue);
  s.Line(tx, ty, ox, oy);
  s.setCurrentY(oy);
  s.setCurrentX(ox + s.TextWidth("r"));
  s.Print("river");

  if (AttackAngle > 0) {
    s.setDrawStyle(Surface::kDot);
    // The red dotted arc has radius r and spans the attack angle, joining the dashed axis to the
    // flow line.
    s.Circle(nx, ny, r, kRed, rt::DegToRad(90.0 - AttackAngle), rt::DegToRad(90.0));
    s.setDrawStyle(Surface::kSolid);
  }

  const std::string label = rt::FormatInt(AttackAngle) + "\u00B0";
  s.setForeColor(kRed);
  // The degree label sits level with the top of the arc (ny - r), just left of the nose centre.
  s.setCurrentY(ny - r - 0.5 * s.TextHeight(label));
  s.setCurrentX(nx - s.TextWidth(label + "r"));
  s.Print(label);

  // Arrowhead at the inner end, pointing along the flow at the pier.
  s.setForeColor(kBlue);
  s.setDrawStyle(Surface::kSolid);
  // Below 5 degrees, which from this list means 0, the arrowhead is drawn upright. Otherwise a
  // point 150 back along the flow is found, and the two barbs end 150 to either side of it across
  // the flow.
  if (AttackAngle < 5) {
    s.Line(tx, ty, tx - 150, ty - 150);
    s.Line(tx, ty, tx + 150, ty - 150);
  } else {
    const double bx = tx + 150 * sa, by = ty - 150 * ca;
    s.Line(tx, ty, bx + 150 * ca, by + 150 * sa);
    s.Line(tx, ty, bx - 150 * ca, by - 150 * sa);
  }
  s.setForeColor(kBlack);
}

void frmPiers::ClearAngleOfAttackInfo() {
  {
    // Blocked so the change-handler does not draw too; the sketch is then drawn once directly.
    const QSignalBlocker block(cmboAngleOfAttack);
    cmboAngleOfAttack->setCurrentIndex(0);
  }
  DrawPier(0);
}

bool frmPiers::ReadPierAngleOfAttack(QWidget* frmCaller) {
  // The text comes from the list, 0 to 45. QString::toLong returns 0 for text it cannot read.
  const long angle = cmboAngleOfAttack->currentText().trimmed().toLong();
  cPiers& piers = modPiers::GetPiers();
  // The angle is stored in the shared cPiers before the check, so it stays there even when the
  // check fails.
  piers.setAngleOfAttackDeg(static_cast<double>(angle));
  // When cPiers reports missing lengths for this angle, this window is shown with the message, and
  // false tells the calling command to stop.
  if (piers.PierLengthsAreMissing()) {
    if (frmCaller) frmCaller->unsetCursor();
    Display();
    Messages::Show(kMissingLengths);
    return false;
  }
  return true;
}

void frmPiers::cmboAngleOfAttack_Click() {
  // Index -1 occurs only while the list is empty, and then there is nothing to draw.
  if (cmboAngleOfAttack->currentIndex() < 0) return;
  DrawPier(cmboAngleOfAttack->currentText().trimmed().toLong());
}

void frmPiers::cmdAdd_Click(int Index) {
  // Delete is handled before RunCommand because DeletePiers wraps itself with its own failure box.
  if (Index == 2) {
    DeletePiers();
    return;
  }
  kit::RunCommand(nullptr, [&] {
    if (Index == 0) {
      SetMode("ADDNEW");
    } else if (Index == 1) {
      if (grdPiers->Rows() <= 1)
        Messages::Show("No Row to Edit.");
      else if (grdPiers->Row() <= 0)
        Messages::Show("You must click on a row in the grid to edit.");
      else
        SetMode("EDIT");
    }
  });
}

// The item data is the pier type number, not the list position, because the list is sorted by
// name.
long frmPiers::SelectedPierType() const { return cmboPierType->currentData().toInt(); }

void frmPiers::cmdDone_Click(int Index) {
  kit::RunCommand(nullptr, [&] {
    // Cancel ignores the boxes and refills them from cPiers by rebuilding the grid.
    if (Index == 1) {
      SetMode("DISPLAY");
      UpdateTheGrid();
      return;
    }
    if (!DataIsOK()) return;
    const double station = rt::ToDouble(kit::TrimmedText(txtStation));
    const double top = rt::ToDouble(kit::TrimmedText(txtTOPElev));
    const double width = rt::ToDouble(kit::TrimmedText(txtPierWidth));
    const double length = rt::ToDouble(kit::TrimmedText(txtPierLength));
    const long type = SelectedPierType();
    cPiers& piers = modPiers::GetPiers();
    if (sMode_ == "ADDNEW") {
      piers.AddAPier(station, top, type, width, length);
    } else if (sMode_ == "EDIT") {
      // EDIT writes to the pier stored in the current row. The grid was disabled since Edit was
      // pressed, so this is the row chosen then. An out-of-range row returns before SetMode, so
      // the window stays in EDIT.
      const long r = grdPiers->Row();
      if (r < 1 || r >= grdPiers->Rows()) return;
      const long k = grdPiers->RowData(r);
      piers.setPierStation(k, station);
      piers.setPierTOP(k, top);
      piers.setPierType(k, type);
      piers.setPierWidth(k, width);
      piers.setPierLength(k, length);
    }
    // After any change the grid is re-sorted, so an edited station can move the pier to another
    // row number.
    SetMode("DISPLAY");
    UpdateTheGrid();
  });
}

void frmPiers::grdPiers_Click() {
  if (sMode_ == "DISPLAY") DisplayCurrentRow();
}

void frmPiers::grdPiers_KeyDown(int& KeyCode, int Shift) {
  // Only Ctrl+C is handled here, and it copies the grid's selection. Every other key passes
  // through unchanged.
  if (KeyCode != InputGridEdit::kKeyC || Shift != InputGridEdit::kShiftCtrl) return;
  RunWithPlainFailure([&] { InputGridEdit::CopySelection(*grdPiers); });
}

void frmPiers::PlotOrPrint(bool toPrinter) {
  kit::RunCommand(this, [&] {
    // Without a bridge cross-section window there is nothing to plot, and the command ends without
    // a message.
    frmBridgeXSection* bridge = frmBridgeXSection::Instance();
    if (!bridge) return;
    // A failed check here shows and raises the bridge window with its message, and the plot is
    // skipped.
    auto xdata = bridge->ReadBridgeXSection(this, true, true, "");
    if (!xdata) return;
    cPiers& piers = modPiers::GetPiers();
    UCBridgeXSecPlot1->setToPrinter(toPrinter);
    // true tells the plot to draw the piers with the section.
    UCBridgeXSecPlot1->PlotTheData2(*xdata, piers, true);
  });
}

void frmPiers::cmdPlot_Click() { PlotOrPrint(false); }
void frmPiers::cmdPrintThePlot_Click() { PlotOrPrint(true); }

void frmPiers::cmdPrintTheData_Click() {
  kit::RunCommand(this, [this] {
    // The report reads the piers from cPiers, not from the grid, and receives the angle as the
    // list's text.
    modPrtPiers::PrintPiersData(modReportTable::ReportPrinter(modPrtPiers::kTitle), modPiers::GetPiers(),
                                cmboAngleOfAttack->currentText().toStdString(), modSiteID::Current());
  });
}

void frmPiers::FormResize() {
  kit::RunResize([&] {
    // The frame fills the window's inner area. The plot then grows from its fixed top-left to 100
    // twips inside the frame's right and bottom edges, with each size clamped at zero.
    Twips::SetGeometry(fraForm, 0, 0, ScaleWidth(), ScaleHeight());
    const double w = Twips::Width(fraForm) - Twips::Left(UCBridgeXSecPlot1) - 100;
    const double h = Twips::Height(fraForm) - Twips::Top(UCBridgeXSecPlot1) - 100;
    Twips::Resize(UCBridgeXSecPlot1, std::max(0.0, w), std::max(0.0, h));
  });
}
