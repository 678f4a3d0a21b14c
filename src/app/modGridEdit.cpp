/*
 * Keeps the grid that was last right-clicked, and its renumbering flag, in file state, and runs
 * each Edit command against that grid through Run. Run reports failures and restores busy
 * pointers. Paste chooses between two paths: the numbered one can grow the grid up to kMaxGridRows
 * and renumber it, while the fixed one writes what fits and counts the rest. Delete removes the
 * selected body rows, then tops the grid back up to kMinRowsAfterDelete rows and renumbers when
 * the flag is set.
 */
#include "app/modGridEdit.h"

#include <QCursor>
#include <algorithm>
#include <QPointer>

#include "app/ErrorBox.h"
#include "app/MDIMain.h"
#include "app/frmInsertRows.h"
#include "platform/BusyPointer.h"
#include "platform/Clipboard.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace modGridEdit {

// The menu's row limit and the grid's own limit must be the same number; the build fails if they
// differ.
static_assert(kMaxGridRows == FlexGrid::kMaxRows);

namespace {
bool gRenumberRows = false;
// Goes null when the grid is destroyed, so Grid() fails with kObjectNotSet instead of touching a
// deleted grid.
QPointer<FlexGrid> gActiveGrid;

FlexGrid& Grid() {
  if (!gActiveGrid) rt::Fail(rt::kObjectNotSet);
  return *gActiveGrid;
}

void Run(const std::function<void()>& body) {
  app::Guarded(app::ErrorStyle::kNumberFirst, body, [] { BusyPointer::RestoreAll(); });
}
}  // namespace

bool RenumberRows() { return gRenumberRows; }
void setRenumberRows(bool renumber) { gRenumberRows = renumber; }
FlexGrid* ActiveGrid() { return gActiveGrid.data(); }
void setActiveGrid(FlexGrid* grid) { gActiveGrid = grid; }

void GridMouseDown(FlexGrid* grid, bool renumberRows, int button) {
  if (button != 2) return;
  setActiveGrid(grid);
  setRenumberRows(renumberRows);
  if (MDIMain* main = MDIMain::Instance()) main->mnuEdit->popup(QCursor::pos());
}

void Renumber(FlexGrid& grid) {
  // Starts at row 1, leaving the single heading row alone; row 3 gets the sign-reserving text of
  // 3.
  for (long i = 1; i < grid.Rows(); ++i) grid.setTextMatrix(i, 0, rt::FormatSignReserving(static_cast<double>(i)));
}

namespace {
std::string RowsWereNotPasted(long rows) {
  return rt::FormatFixed(static_cast<double>(rows), 0, true) + (rows == 1 ? " row was" : " rows were") +
         " not pasted: ";
}
}  // namespace

std::string RowsNotPastedMessage(long rows) {
  return RowsWereNotPasted(rows) + "a grid holds at most " + rt::FormatFixed(kMaxGridRows, 0, true) + " rows.";
}

std::string RowsNotPastedMessage(long rows, long gridRows) {
  return RowsWereNotPasted(rows) + "this grid holds " + rt::FormatFixed(static_cast<double>(gridRows), 0, true) +
         (gridRows == 1 ? " row." : " rows.");
}

void PasteIntoFixedGrid(FlexGrid& grid, const std::string& text, bool report) {
  long r1 = 0, c1 = 0, r2 = 0, c2 = 0;
  grid.GetSelection(r1, c1, r2, c2);
  grid.setClip(text);
  // Counts the rows that would fall past the end: a selection starting at row 5, a 6-row clip and
  // an 8-row grid give 5 + 6 - 8 = 3 lost.
  const long lost = r1 + FlexGrid::ClipRowCount(text) - grid.Rows();
  // The size in the message leaves out the fixed heading rows.
  if (report && lost > 0) Messages::Show(RowsNotPastedMessage(lost, grid.Rows() - grid.FixedRows()));
}

void PasteIntoNumberedGrid(FlexGrid& grid, const std::string& text, bool report) {
  long r1 = 0, c1 = 0, r2 = 0, c2 = 0;
  grid.GetSelection(r1, c1, r2, c2);
  // The row count the paste needs: a first selected row of 9 and a 3-row clip need 12 rows.
  const long wanted = r1 + FlexGrid::ClipRowCount(text);
  if (wanted <= grid.Rows()) {
    grid.setClip(text);
    return;
  }
  // Growth is capped: needing 10,003 rows gives 10,000, and the 3 rows left over are reported as
  // not pasted.
  const long rows = std::min(wanted, kMaxGridRows);
  if (rows > grid.Rows()) {
    grid.setRows(rows);
    Renumber(grid);
  }
  // The block from the first selected cell down to the last row takes every
  // pasted row; a single selected cell takes every pasted column as well.
  const bool single = r1 == r2 && c1 == c2;
  // The selection is widened so the clip text fills the new rows, then restored so the user's
  // selection is unchanged.
  grid.Select(r1, c1, rows - 1, single ? grid.Cols() - 1 : c2);
  grid.setClip(text);
  grid.Select(r1, c1, r2, c2);
  if (report && wanted > rows) Messages::Show(RowsNotPastedMessage(wanted - rows));
}

void mnuEditCopy_Click() {
  Run([] {
    const std::string clip = Grid().Clip();
    Clipboard::Clear();
    Clipboard::SetText(clip);
  });
}

void mnuEditPaste_Click() {
  Run([] {
    FlexGrid& grid = Grid();
    if (gRenumberRows)
      PasteIntoNumberedGrid(grid, Clipboard::GetText());
    else
      PasteIntoFixedGrid(grid, Clipboard::GetText());
  });
}

void mnuEditInsertRows_Click() {
  Run([] { frmInsertRows::StartUp(&Grid()); });
}

void mnuEditDeleteRows_Click() {
  Run([] {
    FlexGrid& grid = Grid();
    if (!Messages::AskYesNo("Are you sure you want to delete the selected rows?", "Confirm Deletion")) return;
    long r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    grid.GetSelection(r1, c1, r2, c2);
    // The heading rows are never removed, whatever the selection says.
    if (r1 < grid.FixedRows()) r1 = grid.FixedRows();
    if (r2 >= grid.Rows()) r2 = grid.Rows() - 1;
    // Always removes at r1: each removal moves the next selected row up into r1, so the loop runs
    // r2 - r1 + 1 times.
    for (long k = r1; k <= r2; ++k) grid.RemoveItem(r1);
    // Rows come back at the end; for example, 60 rows less 20 deleted leaves 40, which is raised
    // to 51.
    if (grid.Rows() < kMinRowsAfterDelete) grid.setRows(kMinRowsAfterDelete);
    if (gRenumberRows) Renumber(grid);
  });
}

}  // namespace modGridEdit
