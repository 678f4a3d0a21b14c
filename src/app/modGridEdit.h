#pragma once
// The grid context menu shared by the data grids: a grid that is pressed with
// the right button records itself and whether its column 0 holds row numbers,
// then pops up the main window's Edit menu, whose four commands act on it.
#include <string>

class FlexGrid;

namespace modGridEdit {

bool RenumberRows();
void setRenumberRows(bool renumber);
// The grid the Edit commands act on (nullptr before the first right-click or
// once that grid is gone).
FlexGrid* ActiveGrid();
void setActiveGrid(FlexGrid* grid);

// What a grid's MouseDown handler does: on the right button (2), whatever the
// shift keys, records the grid and the flag and pops up MDIMain's Edit menu at
// the mouse. Other buttons do nothing.
void GridMouseDown(FlexGrid* grid, bool renumberRows, int button);

// No grid grows beyond this many rows, the heading row counted.
inline constexpr long kMaxGridRows = 10000;
// Deleting rows never leaves fewer rows than this, the heading row counted.
inline constexpr long kMinRowsAfterDelete = 51;

// The Edit menu's commands. Each ends a failure with its "ERROR" box.
void mnuEditCopy_Click();
void mnuEditPaste_Click();
void mnuEditInsertRows_Click();
void mnuEditDeleteRows_Click();

// Writes " 1", " 2", ... into column 0 of every row below the heading.
void Renumber(FlexGrid& grid);

// Paste into a grid whose column 0 numbers its rows: a text with more rows
// than remain from the first selected row down makes the grid grow (rows added
// at the end and renumbered, as Insert Rows does) so that every pasted row
// lands, up to kMaxGridRows; rows past that bound are not written and, when
// report is set, one box says how many. Otherwise the text fills the selection
// as the grid's clip text does.
void PasteIntoNumberedGrid(FlexGrid& grid, const std::string& text, bool report = true);
std::string RowsNotPastedMessage(long rows);
// Paste into a grid that keeps its rows (the design-discharge lists, the stage
// table): the text fills the selection as the grid's clip text does, and rows
// that would land below the grid's last row are not written. When report is
// set, one box then says how many in the numbered grids' manner, with this
// grid's own size: "3 rows were not pasted: this grid holds 8 rows."
void PasteIntoFixedGrid(FlexGrid& grid, const std::string& text, bool report = true);
std::string RowsNotPastedMessage(long rows, long gridRows);

}  // namespace modGridEdit
