/*
 * A modal dialog that asks how many blank rows to insert into a grid and whether before or after
 * the current row. StartUp stores the grid and runs the single dialog modally; OK inserts and
 * hides it on success, Cancel only hides it.
 */
#include "app/frmInsertRows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>

#include "app/ErrorBox.h"
#include "app/MDIMain.h"
#include "app/Modal.h"
#include "app/modGridEdit.h"
#include "platform/BusyPointer.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace {
QPointer<frmInsertRows> gDialog;
}

frmInsertRows::frmInsertRows(QWidget* parent) : QDialog(parent) {
  setObjectName("frmInsertRows");
  setWindowTitle("Insert New Rows");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* g = new QGridLayout(this);
  Label1 = new QLabel("Number of Rows", this);
  txtNumRows = new QLineEdit(this);
  optInsertPoint[0] = new QRadioButton("Insert Before the current row", this);
  optInsertPoint[1] = new QRadioButton("Insert After the current row", this);
  optInsertPoint[0]->setChecked(true);
  cmdGo[0] = new QPushButton("OK", this);
  cmdGo[1] = new QPushButton("Cancel", this);
  g->addWidget(Label1, 0, 0);
  g->addWidget(txtNumRows, 0, 1);
  g->addWidget(optInsertPoint[0], 1, 0, 1, 2);
  g->addWidget(optInsertPoint[1], 2, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdGo[0]);
  buttons->addWidget(cmdGo[1]);
  g->addLayout(buttons, 3, 0, 1, 2);
  for (int i = 0; i < 2; ++i) connect(cmdGo[i], &QPushButton::clicked, this, [this, i] { cmdGo_Click(i); });
  setFixedSize(sizeHint());
}

frmInsertRows& frmInsertRows::Instance() {
  // Parented to the main window; recreated if the earlier dialog was destroyed.
  if (!gDialog) gDialog = new frmInsertRows(MDIMain::Instance());
  return *gDialog;
}

void frmInsertRows::StartUp(FlexGrid* grd) {
  frmInsertRows& d = Instance();
  d.grid_ = grd;
  app::RunModal(d);
}

bool frmInsertRows::InsertRows() {
  if (!grid_) rt::Fail(rt::kObjectNotSet);
  FlexGrid& grid = *grid_;
  long r1 = 0, c1 = 0, r2 = 0, c2 = 0;
  grid.GetSelection(r1, c1, r2, c2);
  // The insert point is the top of the selection, moved down past the fixed heading rows.
  if (r1 < grid.FixedRows()) r1 = grid.FixedRows();  // never above the heading
  const long n = rt::ToLong(rt::ToDouble(txtNumRows->text().toStdString()));
  const long room = modGridEdit::kMaxGridRows - grid.Rows();
  // If the limit were 100 and the grid held 98 rows, asking for 3 would be refused with at most 2
  // allowed. A count of zero or less inserts nothing but still counts as done.
  if (n > room) {
    Messages::Show("The grid can hold at most " + rt::FormatFixed(modGridEdit::kMaxGridRows, 0, true) +
                       " rows: at most " + std::to_string(room < 0 ? 0 : room) + " more can be inserted.",
                   "ERROR");
    return false;
  }
  // Each row is added at the same position p, so the rows already added move down below it.
  const long p = optInsertPoint[1]->isChecked() ? r1 + 1 : r1;
  for (long k = 0; k < n; ++k) grid.AddItem("\t\t\t", p);
  if (modGridEdit::RenumberRows()) modGridEdit::Renumber(grid);
  return true;
}

void frmInsertRows::cmdGo_Click(int index) {
  if (index == 1) {
    hide();
    return;
  }
  bool inserted = false;
  // A failure shows its number first, restores the busy pointers and leaves the dialog open, as a
  // refused count does, so the number can be changed.
  app::Guarded(
      app::ErrorStyle::kNumberFirst, [this, &inserted] { inserted = InsertRows(); },
      [this] {
        BusyPointer::RestoreAll();
        unsetCursor();
      });
  if (inserted) hide();
}
