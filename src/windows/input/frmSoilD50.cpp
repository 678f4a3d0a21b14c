/*
 * Builds the bed-material window: boxes for soil class, D50 and D95, a read-only list of example
 * soil classes, and Copy and Close buttons. Load creates the single window once, attaches it to
 * the MDI area and fixes its size. The constructor records the window in gInstance, which Instance
 * returns and the destructor clears. LoadD50ExampleValues fills the list from modD50Values and
 * leaves no row chosen. Copy takes the clicked row's class and D50 into the boxes and refuses when
 * no row is chosen. Display centres the window in the MDI client area before showing it.
 */
#include "windows/input/frmSoilD50.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include "app/ErrorBox.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "windows/input/InputWindowKit.h"
#include "windows/input/modD50Values.h"

namespace kit = InputWindowKit;

namespace {
// The one window. The constructor sets it and the destructor clears it only while it still points
// at that object, so Instance returns null before creation and after destruction.
frmSoilD50* gInstance = nullptr;
// The designed size; FixSize applies it through setWidth and setHeight.
constexpr double kWidth = 10875;
constexpr double kHeight = 8640;
// Point size shared by the list, the soil class and D50 boxes, and their labels.
constexpr double kListFont = 11.25;
}  // namespace

frmSoilD50* frmSoilD50::Instance() { return gInstance; }

// Only the first call constructs; later calls ignore area and return the existing window. The
// constructor sets gInstance, so the return below is valid after that first call. With a null area
// the window is built but not attached to any MDI area.
frmSoilD50& frmSoilD50::Load(QMdiArea* area) {
  if (!gInstance) {
    auto* w = new frmSoilD50;
    if (area) w->AttachToMdi(area);
    w->FixSize();
  }
  return *gInstance;
}

frmSoilD50::frmSoilD50(QWidget* parent) : Form(parent) {
  setTabOrderByLayout(true);
  setObjectName("frmSoilD50");
  kit::ApplyWindowFont(this);
  kit::SetFont(this, 12);
  setCaption("Bed Material: D50, D95 ");

  Label4 = kit::Label(this, "D50 - Required if you want to compute Clear Water Contraction Scour.", 210, 150, 7650,
                      375);
  Label1 = kit::Label(this, "D50 and D95 - Optional for CSU Pier Scour (K4 coefficient)", 225, 690, 7260, 465);

  fraSoilClass = kit::Frame(this, "Clear Water", 135, 1290, 9450, 1065);
  Label2 = kit::Label(fraSoilClass, "Soil Class", 150, 375);
  kit::SetFont(Label2, kListFont);
  Label2->adjustSize();
  txtSoilClass = kit::TextBox(fraSoilClass, 1230, 315, 2310, 420);
  txtSoilClass->setObjectName("txtSoilClass");
  kit::SetFont(txtSoilClass, kListFont);
  Label3 = kit::Label(fraSoilClass, "D50 (inches)", 3630, 420);
  kit::SetFont(Label3, kListFont);
  Label3->adjustSize();
  txtD50 = kit::TextBox(fraSoilClass, 5010, 345, 1215, 420);
  txtD50->setObjectName("txtD50");
  kit::SetFont(txtD50, kListFont);
  Label5 = kit::Label(fraSoilClass, "D95 (inches)", 6345, 435);
  txtD95 = kit::TextBox(fraSoilClass, 7785, 375, 1215, 420);
  txtD95->setObjectName("txtD95");

  cmdCopy = kit::Button(this, "Copy", 165, 2550, 2070, 495);

  fgD50 = new FlexGrid(this);
  fgD50->setObjectName("fgD50");
  kit::SetFont(fgD50, kListFont);
  kit::Place(fgD50, 120, 3180, 4695, 4575);
  // The list is read-only and starts with only its heading row. Column 0 is fixed, and clicks
  // select whole rows.
  fgD50->setEditable(false);
  fgD50->setCols(3);
  fgD50->setRows(1);
  fgD50->setFixedRows(1);
  fgD50->setFixedCols(1);
  fgD50->setSelectionMode(FlexGrid::flexSelectionByRow);
  fgD50->setColWidth(0, 1380);
  fgD50->setColWidth(1, 1380);
  fgD50->setColWidth(2, 1695);
  fgD50->setTextMatrix(0, 1, "Soil Class");
  fgD50->setTextMatrix(0, 2, "D50 (inches)");
  for (long c = 1; c <= 2; ++c) {
    fgD50->setColAlignment(c, FlexGrid::flexAlignRightCenter);
    fgD50->setFixedAlignment(c, FlexGrid::flexAlignRightCenter);
  }

  cmdClose = kit::Button(this, "CLOSE", 6975, 3435, 1500, 630);

  connect(cmdCopy, &QPushButton::clicked, this, &frmSoilD50::cmdCopy_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmSoilD50::cmdClose_Click);

  // Set last, once every control exists.
  gInstance = this;
}

frmSoilD50::~frmSoilD50() {
  if (gInstance == this) gInstance = nullptr;
}

// Pins the outer frame at its pixel size after the twips size is applied, so the user cannot
// resize it. The sub-window flags keep only a title bar, system menu and close button, with no
// minimize or maximize buttons.
void frmSoilD50::FixSize() {
  setWidth(kWidth);
  setHeight(kHeight);
  QWidget* f = Frame();
  f->setFixedSize(f->size());
  if (QMdiSubWindow* sub = SubWindow())
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
}

// The viewport's pixel size is converted to twips before centring. For example, a 15000-twip-wide
// client and the 10875-twip window give a left of 2062.5. A window outside any sub-window or area
// keeps its position.
void frmSoilD50::Display() {
  if (QMdiSubWindow* sub = SubWindow()) {
    if (QMdiArea* area = sub->mdiArea()) {
      const QWidget* client = area->viewport();
      setLeft((Twips::FromPixelsX(client->width()) - Width()) / 2);
      setTop((Twips::FromPixelsY(client->height()) - Height()) / 2);
    }
  }
  Form::Display();
}

void frmSoilD50::ClearData() {
  txtSoilClass->clear();
  txtD50->clear();
  txtD95->clear();
}

void frmSoilD50::LoadD50ExampleValues() {
  FlexGrid& g = *fgD50;
  g.setRows(1);
  const long n = modD50Values::NumD50Examples();
  // Row 0 holds the headings and example i goes on row i, so n examples need n + 1 rows.
  g.setRows(n + 1);
  for (long i = 1; i <= n; ++i) {
    g.setTextMatrix(i, 1, modD50Values::D50ExampleSoilClass(i));
    g.setTextMatrix(i, 2, modD50Values::D50ExampleD50(i));
  }
  g.AutoSize(1, g.Cols() - 1, false, 50);
  // Column 0 holds nothing: hidden, the two data columns fit the list's width.
  g.setColHidden(0, true);
  // No row is chosen until the user clicks one: the current cell rests on the
  // heading row, which shows no highlight and which Copy refuses.
  g.Select(0, g.FixedCols());
}

void frmSoilD50::CopySelectedD50() {
  // The highlighted row is the selected one; an empty list, or one where no
  // row has been clicked yet, has none.
  if (fgD50->Rows() <= fgD50->FixedRows() || fgD50->SelectedRows() < 1 ||
      fgD50->SelectedRow(0) < fgD50->FixedRows()) {
    Messages::Show("You must select (click on) a row.");
    return;
  }
  // Only the first selected row is used. Column 1 holds the class and column 2 the D50; the D95
  // box is left as it was.
  const long r = fgD50->SelectedRow(0);
  txtSoilClass->setText(QString::fromStdString(fgD50->TextMatrix(r, 1)));
  txtD50->setText(QString::fromStdString(fgD50->TextMatrix(r, 2)));
}

void frmSoilD50::cmdCopy_Click() {
  app::Guarded(app::ErrorStyle::kNumberFirst, [this] { CopySelectedD50(); });
}

// Hides the window rather than closing it, so the box contents stay for the next Display.
void frmSoilD50::cmdClose_Click() { HideForm(); }
