/*
 * Builds the controls that both regional windows share from a Layout and fills the results grid
 * from the return periods that the subclass supplies through NumRPs and RP. Because those are pure
 * virtual, nothing that reads them can run in this constructor, so Initialize must be called after
 * construction: it fixes the window's size and builds the grid. After that, a compute step calls
 * ClearResults and then WriteResults, and a reset calls ClearCommon. Each area box selects its
 * text on focus through this window's event filter.
 */
#include "windows/input/RegionalQsWindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "app/ErrorBox.h"
#include "platform/FlexGrid.h"
#include "platform/Twips.h"
#include "runtime/NumText.h"
#include "windows/GridFit.h"
#include "windows/input/InputGridEdit.h"
#include "windows/input/InputWindowKit.h"

namespace kit = InputWindowKit;

namespace {
// Five entries allow at most five regions: layout.regionLabels must have no more than five
// entries, because each index r reads kRowStep[r].
constexpr double kRowStep[] = {270, 585, 900, 1200, 1500};  // the area boxes' tops
constexpr double kBoxLeft = 2295, kBoxWidth = 1185, kBoxHeight = 285;
// Labels sit 45 twips below their box's top so that their text lines up with the box's text.
constexpr double kLabelLeft = 315, kUnitLeft = 3600;
}  // namespace

RegionalQsWindow::RegionalQsWindow(const QString& caption, const Layout& layout, QWidget* parent) : Form(parent) {
  setTabOrderByLayout(true);
  kit::ApplyWindowFont(this);
  setCaption(caption);

  Frame1 = kit::Frame(this, "", 0, 0, layout.frameWidth, layout.frameHeight);
  Frame1->setObjectName("Frame1");
  FraWaterShed = kit::Frame(Frame1, "Watershed Drainage Area", 180, 225, 4830, layout.watershedHeight);

  const int regions = static_cast<int>(layout.regionLabels.size());
  for (int r = 0; r < regions; ++r) {
    const double boxTop = kRowStep[r];
    // Regions are filled in order into TxtDA, but their labels are stored under the caller's own
    // indexes, so the maps can have gaps.
    const int li = layout.regionLabels[static_cast<size_t>(r)];
    LblRegionDrainageArea[li] =
        kit::Label(FraWaterShed, QString("Drainage area in Region %1").arg(r + 1), kLabelLeft, boxTop + 45);
    QLineEdit* box = kit::TextBox(FraWaterShed, kBoxLeft, boxTop, kBoxWidth, kBoxHeight);
    // Object names count from zero, so region 1's box is named TxtDA0.
    box->setObjectName(QString("TxtDA%1").arg(r));
    TxtDA.push_back(box);
    SelectAllOnFocus(box);
    LblDAUnits[li] = kit::Label(FraWaterShed, "square miles", kUnitLeft, boxTop + 45);
  }
  Line1 = new QFrame(FraWaterShed);
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Plain);
  // The rule runs from 120 to 4710 twips, 30 twips thick and centred on lineY.
  kit::Place(Line1, 120, layout.lineY - 15, 4710 - 120, 30);
  LblRegionDrainageArea[layout.totalLabel] =
      kit::Label(FraWaterShed, "Total Drainage Area", layout.totalLabelLeft, layout.totalTop);
  lblTotalDA = new QLabel(FraWaterShed);
  lblTotalDA->setObjectName("lblTotalDA");
  lblTotalDA->setFrameShape(QFrame::Box);
  lblTotalDA->setFrameShadow(QFrame::Plain);
  lblTotalDA->setAlignment(Qt::AlignCenter);
  // Placed 45 twips above the label's top, matching the region rows.
  kit::Place(lblTotalDA, kBoxLeft, layout.totalTop - 45, kBoxWidth, kBoxHeight);
  LblDAUnits[layout.totalLabel] = kit::Label(FraWaterShed, "square miles", kUnitLeft, layout.totalTop);

  cmdComputeQs = kit::Button(Frame1, "Compute Q's", layout.computeLeft, 240, 1755, 315);
  grdQs = new FlexGrid(Frame1);
  grdQs->setObjectName("grdQs");
  kit::Place(grdQs, 5160, 660, 2600, 2000);
  grdQs->setEditable(false);
  // Fitted to its rows and columns, it never scrolls.
  grdQs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grdQs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  CmdPrint = kit::Button(Frame1, "Print", 5760, layout.printTop, 1500, 330);

  // The grid is read-only, so only copying and clearing the results block are turned on; paste,
  // the numeric check and the menu stay off.
  InputGridEdit::Options o;
  o.del = InputGridEdit::DeleteMode::ResultsBlock;  // the return periods are never blanked
  o.copy = true;
  o.paste = false;
  o.keyUpRepeat = false;
  o.letterFilterFirstCol = -1;
  o.numericCheck = false;
  o.rightButtonMenu = false;
  gridEdit_ = new InputGridEdit(grdQs, o, this);
}

void RegionalQsWindow::SelectAllOnFocus(QLineEdit* box) { box->installEventFilter(this); }

bool RegionalQsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
      // After the click that gave the focus has placed the cursor.
      QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
  }
  // The event is always passed on, so the box still receives its focus.
  return Form::eventFilter(watched, event);
}

void RegionalQsWindow::InitializeGrid() {
  FlexGrid& g = *grdQs;
  const long n = NumRPs();
  // One heading row plus one row per return period: six periods give seven rows.
  g.setRows(n + 1);
  g.setCols(2);
  g.setFixedRows(1);
  g.setFixedCols(0);
  const QFontMetrics fm(font());
  // Two font lines in twips, plus 50 twips of space.
  g.setRowHeight(0, rt::ToLong(Twips::FromPixelsY(2.0 * fm.height()) + 50));
  g.setTextMatrix(0, 0, "Return Period\r\n(Years)");
  g.setTextMatrix(0, 1, "Q    \r\n(ft^3/s) ");
  g.setColAlignment(0, FlexGrid::flexAlignCenterBottom);
  g.setFixedAlignment(1, FlexGrid::flexAlignRightCenter);
  g.setColWidth(0, 1200);
  g.setColWidth(1, 1300);
  // Column 0 holds the return periods, read from RP with indexes 1..n that match the rows.
  for (long i = 1; i <= n; ++i) g.setTextMatrix(i, 0, rt::FormatInt(RP(i)));
  // The grid is sized to its borders and cells, which is why its scroll bars can be turned off.
  GridFit::Resize(g, GridFit::BorderWidth(g) + GridFit::CellsWidth(g), GridFit::BorderHeight(g) + GridFit::CellsHeight(g));
}

void RegionalQsWindow::Initialize() {
  // The frame goes to (0, 0) before its size is read, so the minimum covers the frame exactly plus
  // the allowances.
  Twips::Move(Frame1, 0, 0);
  double bw = 0, bh = 0;
  kit::FrameAllowances(this, bw, bh);
  const double minW = Twips::Width(Frame1) + bw;
  const double minH = Twips::Height(Frame1) + bh;
  setMinimumSizeTwips(minW, minH);
  InitializeGrid();
  setWidth(minW);
  setHeight(minH);
  setLeft(200);
  setTop(200);
}

// Null when the layout has no regions.
QWidget* RegionalQsWindow::FirstDataControl() { return TxtDA.empty() ? nullptr : TxtDA.front(); }

void RegionalQsWindow::ClearResults() {
  FlexGrid& g = *grdQs;
  // Bounded by both NumRPs and the grid's rows: with six periods and seven rows, only column 1 of
  // rows 1 to 6 is blanked, and a grid that is not yet built clears nothing.
  const long last = std::min(NumRPs(), g.Rows() - 1);
  if (last >= 1) g.ClearRange(1, 1, last, 1);
  lblTotalDA->clear();
}

void RegionalQsWindow::ClearCommon() {
  for (QLineEdit* box : TxtDA) box->clear();
  lblTotalDA->clear();
  FlexGrid& g = *grdQs;
  // Only column 1 is blanked, so the return periods stay in column 0.
  if (g.Rows() > g.FixedRows()) g.ClearRange(g.FixedRows(), 1, g.Rows() - 1, 1);
  g.Select(1, 1);
}

void RegionalQsWindow::WriteResults(const std::function<double(long)>& q, double totalArea) {
  FlexGrid& g = *grdQs;
  // Precondition: InitializeGrid has already made NumRPs data rows; q is called with each row
  // index, starting at 1.
  for (long i = 1; i <= NumRPs(); ++i) g.setTextMatrix(i, 1, rt::FormatFixed(q(i), 0, true));
  lblTotalDA->setText(QString::fromStdString(rt::FormatGeneral(totalArea)));
}

void RegionalQsWindow::RunCommand(const std::function<void()>& body) {
  // Unlike the kit's RunCommand, this shows no busy pointer.
  app::Guarded(app::ErrorStyle::kDescriptionTitled, body);
}
