#pragma once
// The grid control: a small spreadsheet of text cells.
//
// Rows and columns are numbered from 0. The fixed rows (FixedRows, at the top)
// and fixed columns (FixedCols, at the left) are real cells that the program
// writes (row 0: headings, which may hold a line break and show two lines when
// the row is high enough; column 0: point numbers). They are drawn as headings,
// never scroll, and the user never edits, blanks or pastes into them. Frozen
// rows (FrozenRows) are the first rows after the fixed ones; they stay in view
// when the grid scrolls but are ordinary cells otherwise.
//
// Sizes are in twips. Texts are UTF-8 and kept exactly as typed or written.
// The grid never grows beyond kMaxRows rows; a cell holds at most kMaxCellText
// bytes (longer texts written or pasted are cut there).
//
// Selection: Row/Col and RowSel/ColSel are the top-left and bottom-right
// corners of the selected block, ordered whatever the direction in which the
// user dragged or the order Select was given; Row/Col is also the cell that
// typing edits. GetSelection gives the same four values.
//
// Events (Qt signals, emitted synchronously on the user-interface thread):
//   KeyDown(keyCode, shift) / KeyUp(keyCode, shift): every key of the grid, before
//     the grid itself acts on it; keyCode is the platform key code (Delete 46,
//     "C" 67, "V" 86, letters as capitals, digits 48-57, F1 112, arrows 37-40,
//     Enter 13, Escape 27, Tab 9); shift is a bit mask (1 Shift, 2 Ctrl, 4 Alt).
//     A handler that sets keyCode to 0 keeps the grid from acting on the key.
//     The grid has no built-in copy, paste or delete: the owner does them.
//   KeyPressEdit(row, col, keyAscii): each character typed into the cell editor
//     (the first one, which starts an edit, too; Backspace as 8). Setting keyAscii
//     to 0 drops the character; setting another code types that one instead.
//   ValidateEdit(row, col, cancel): an edit is about to end with EditText() as the
//     new text; setting cancel keeps the editor open with the typed text and
//     the cell keeps its old text.
//   AfterEdit(row, col): a cell took the editor's text.
//   MouseDown(button, shift, x, y): button 1 left, 2 right, 4 middle; x, y in twips
//     from the grid's top-left corner.
//   Click(), DblClick(), SelChange().
//
// Editing (only when Editable and on a non-fixed cell): typing a character
// starts an edit holding that character; F2, Enter or a double click starts
// one holding the cell's text. Enter, Tab (Shift+Tab moving back), the plain up
// and down arrows, a click elsewhere in the grid and the focus leaving for
// another control (a click on a box or a button) end it (after ValidateEdit);
// Escape drops it. Leaving for another control keeps the focus there; when
// ValidateEdit refuses the text the editor takes the focus back and the click
// that left it does nothing else. A menu or another window taking the focus
// leaves the edit open. Every other key of an open edit belongs to the cell text as in a
// line edit (Home, End, Shift+arrows, Ctrl+A, Ctrl+Z ...); a key the editor
// has no use for is dropped. No key ever reaches KeyDown while a cell is edited.
//
// Keys without an edit: arrows, Page Up/Down, Home/End (Ctrl: first/last row)
// move the current cell, with Shift extending the selection; Tab and Shift+Tab
// move right and left, going on to the next row's first column past a row's
// last one (and back to the row above's last column), and staying at the
// grid's last (first) cell. Ending an edit with Tab moves the same way.
#include <QAbstractScrollArea>
#include <string>
#include <vector>

#include "runtime/TextGrid.h"

class QLineEdit;
class QScrollBar;

class FlexGrid : public QAbstractScrollArea, public rt::TextGrid {
  Q_OBJECT
 public:
  // Cell alignment (the numbers are the grid control's usual constants).
  enum Alignment {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9  // numbers right, other text left, vertically centred
  };
  enum SelectionModes { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };
  enum FillStyles { flexFillSingle = 0, flexFillRepeat = 1 };

  static constexpr long kMaxRows = 10000;
  static constexpr long kMaxCols = 1000;
  static constexpr size_t kMaxCellText = 1u << 20;
  static constexpr double kDefaultColWidth = 960;  // twips

  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;

  // --- size ---
  long Rows() const override { return rows_; }
  // A larger count appends blank rows at the end; a smaller one drops rows from
  // the end. Beyond kMaxRows, or negative: Invalid procedure call (5).
  void setRows(long rows);
  long Cols() const override { return cols_; }
  void setCols(long cols);  // same rules, at most kMaxCols
  long FixedRows() const { return fixedRows_; }
  void setFixedRows(long n);  // 0..Rows, else Invalid property value (380)
  long FixedCols() const { return fixedCols_; }
  void setFixedCols(long n);
  long FrozenRows() const { return frozenRows_; }
  void setFrozenRows(long n);  // >= 0

  // --- cells ---
  // Outside the grid: Subscript out of range (9).
  std::string TextMatrix(long row, long col) const override;
  void setTextMatrix(long row, long col, const std::string& text) override;
  // The text of cell Row/Col; setting it writes that cell, or with FillStyle
  // flexFillRepeat every non-fixed cell of the selection.
  std::string Text() const;
  void setText(const std::string& text);
  int FillStyle() const { return fillStyle_; }
  void setFillStyle(int style) { fillStyle_ = style; }
  // Writes one text into every non-fixed cell of the selection.
  void FillSelection(const std::string& text);
  // Blanks the non-fixed cells of rows row1..row2, columns col1..col2 (clamped to the grid).
  void ClearRange(long row1, long col1, long row2, long col2);

  // --- layout (twips) ---
  double ColWidth(long col) const;
  void setColWidth(long col, double twips);  // col -1: every column
  // The default height follows the font; a fixed row with a line break in a
  // cell is as high as its lines. A negative height restores the default.
  double RowHeight(long row) const;
  void setRowHeight(long row, double twips);  // row -1: every row
  int ColAlignment(long col) const;
  void setColAlignment(long col, int alignment);  // col -1: every column
  // Alignment of the fixed cells of a column (flexAlignGeneral follows ColAlignment).
  int FixedAlignment(long col) const;
  void setFixedAlignment(long col, int alignment);
  bool ColHidden(long col) const;
  void setColHidden(long col, bool hidden);
  // Sets columns col1..col2 to the width of their widest text (every row, fixed
  // ones included; a text's widest line) plus the cell padding and extraSpace.
  // equal: every column of the range takes the widest of them.
  void AutoSize(long col1, long col2 = -1, bool equal = false, double extraSpace = 0);
  // Redraw off: changes of shape leave the scroll bars, the editor and the
  // painting alone until Redraw is on again, which lays them out once. Bulk
  // loads that grow a grid row by row stay fast.
  bool Redraw() const { return redraw_; }
  void setRedraw(bool on);
  // Inner size of the grid (without borders and scroll bars), in twips.
  double ClientWidth() const;
  double ClientHeight() const;
  // Sum of the widths of the shown columns / heights of the rows.
  double TotalWidth() const;
  double TotalHeight() const;

  // --- selection ---
  // Selects the block from (row, col) to (rowSel, colSel), in any order; -1
  // for rowSel/colSel means the same as row/col. Out of the grid: 380.
  void Select(long row, long col, long rowSel = -1, long colSel = -1);
  long Row() const { return row1_; }
  long Col() const { return col1_; }
  long RowSel() const { return row2_; }
  long ColSel() const { return col2_; }
  void setRow(long row);  // selects the single cell (row, Col)
  void setCol(long col);
  void setRowSel(long row);  // extends the selection from Row/Col
  void setColSel(long col);
  void GetSelection(long& row1, long& col1, long& row2, long& col2) const;
  int SelectionMode() const { return selectionMode_; }
  void setSelectionMode(int mode);
  // Whole-row selection: the number of selected rows and the i-th of them (from 0).
  long SelectedRows() const;
  long SelectedRow(long i) const;
  // First scrolling row shown below the fixed and frozen rows, and first
  // scrolling column shown right of the fixed ones.
  long TopRow() const { return topRow_; }
  void setTopRow(long row);
  long LeftCol() const { return leftCol_; }
  void setLeftCol(long col);
  // Scrolls so that the cell is in view.
  void ShowCell(long row, long col);

  // --- clip text ---
  // The selected cells: cells separated by a tab, rows by "\r\n", no trailing line break.
  std::string Clip() const;
  // Fills cells from text whose cells are separated by tabs and rows by CRLF,
  // LF or CR (one trailing line break ignored), from the selection's top-left
  // cell. A block selection takes only what fits in it; a single selected cell
  // takes the whole text. Writing stops at the grid's edges and skips fixed
  // cells; the empty text changes nothing.
  void setClip(const std::string& text);
  // The number of rows a clip text holds, as setClip splits it (0 for "").
  static long ClipRowCount(const std::string& text);

  // --- rows ---
  // Inserts a row at index (-1: at the end) whose cells, from column 0, are the
  // tab-separated texts of item (a shorter item leaves the rest blank, extra
  // texts are dropped). index beyond Rows: 9; at kMaxRows rows: 5.
  void AddItem(const std::string& item, long index = -1);
  // Removes the row at index (9 outside the grid); the other rows keep their texts.
  void RemoveItem(long index);
  long RowData(long row) const;
  void setRowData(long row, long value);

  // --- editing ---
  bool Editable() const { return editable_; }
  void setEditable(bool editable);
  // Lets the user widen or narrow a column by dragging the right edge of its
  // cell in a fixed row (the pointer shows the split arrows over such an edge).
  bool AllowUserResizingCols() const { return allowColResize_; }
  void setAllowUserResizingCols(bool allow);
  bool IsEditing() const;
  // The text in the cell editor while an edit is open (else the cell's text).
  std::string EditText() const;
  void setEditText(const std::string& text);
  // Opens the editor on Row/Col with the cell's text (when editable).
  void EditCell();
  // Ends an open edit as Enter does; false when ValidateEdit kept it open.
  bool FinishEdit();
  // Drops an open edit; the cell keeps its text.
  void CancelEdit();

  // Screen rectangle of a cell in viewport pixels, for tests and pop-ups
  // (empty when the cell is not in view).
  QRect CellRect(long row, long col) const;

 signals:
  void KeyDown(int& keyCode, int shift);
  void KeyUp(int& keyCode, int shift);
  void KeyPressEdit(long row, long col, int& keyAscii);
  void ValidateEdit(long row, long col, bool& cancel);
  void AfterEdit(long row, long col);
  void MouseDown(int button, int shift, double x, double y);
  void Click();
  void DblClick();
  void SelChange();

 protected:
  // A failure that a handler of the grid's events lets through ends that
  // handling with an OK box reading the description, ", " and the number;
  // it never leaves the event loop.
  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void changeEvent(QEvent* e) override;

 private:
  std::string& Cell(long row, long col);
  const std::string& Cell(long row, long col) const;
  void CheckCell(long row, long col) const;
  void SetSelectionInternal(long anchorRow, long anchorCol, long row, long col, bool notify);
  void ClampSelection();
  void UpdateScrollBars();
  void SetScrollRange(QScrollBar* bar, long max, long pageStep, long value);
  void Changed();
  int ColPixels(long col) const;
  int RowPixels(long row) const;
  double DefaultRowHeight() const;
  bool HitTest(const QPoint& p, long& row, long& col) const;
  void MoveCursor(long row, long col, bool extend);
  void TabMove(bool back);
  void StartEdit(const std::string& initial, bool selectAll);
  bool HandleEditKey(QKeyEvent* e);
  void EditorKey(QKeyEvent* e);
  bool FilterEditorEvent(QObject* watched, QEvent* event);
  void TypeIntoEditor(const QString& text);
  // Ends an open edit after ValidateEdit; the focus goes to the grid only when
  // focusToGrid (Enter, Tab, arrows), not when it is leaving for another control.
  bool EndEdit(bool focusToGrid);
  // Eats the rest of a click that tried to leave a refused edit, until the
  // mouse buttons are up; pressEaten: its press has been handled already.
  void SwallowPendingClick(bool pressEaten = false);
  void PlaceEditor();
  long FirstScrollRow() const { return fixedRows_ + frozenRows_; }
  int AlignmentFlags(long row, long col) const;

  long rows_ = 0, cols_ = 0;
  long fixedRows_ = 0, fixedCols_ = 0, frozenRows_ = 0;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
  std::vector<long> rowData_;
  std::vector<double> rowHeight_;  // twips; < 0: default
  std::vector<double> colWidth_;   // twips
  std::vector<int> colAlign_, fixedAlign_;
  std::vector<bool> colHidden_;
  long row1_ = 0, col1_ = 0, row2_ = 0, col2_ = 0;  // ordered selection
  long anchorRow_ = 0, anchorCol_ = 0, cursorRow_ = 0, cursorCol_ = 0;
  long topRow_ = 0, leftCol_ = 0;
  int selectionMode_ = flexSelectionFree;
  int fillStyle_ = flexFillSingle;
  bool editable_ = false;
  bool redraw_ = true, changedWhileNoRedraw_ = false;
  QLineEdit* editor_ = nullptr;
  long editRow_ = -1, editCol_ = -1;
  bool inEditorKey_ = false;
  // The column whose right edge, in a fixed row, lies under p; -1 when none.
  long ColumnEdgeAt(const QPoint& p) const;

  enum class Drag { None, Cells, Rows, Cols, ColWidth } drag_ = Drag::None;
  bool allowColResize_ = false;
  long resizeCol_ = -1;
  int resizeStartX_ = 0, resizeStartPixels_ = 0;
  bool validating_ = false;
  mutable double defaultRowHeight_ = 0;
};
