/*
 * A scrollable text grid built on QAbstractScrollArea. Cells are kept as rows of strings,
 * alongside per-row data and heights and per-column widths, alignments and hidden flags; sizes are
 * stored in twips and turned into pixels for layout and hit tests. Heading rows and columns stay
 * in place while topRow_ and leftCol_ choose the first scrolled row and column, and every setter
 * that changes sizes goes through Changed to redo the scroll range, the editor's place and the
 * paint. The selection is kept as an anchor and a cursor, and SetSelectionInternal turns them into
 * the rectangle row1_..row2_, col1_..col2_ that Text, Clip, fills and painting read. Keys and
 * clicks move the cursor, emit the grid's signals and open an in-place line edit whose keys pass
 * through the grid's event filter; when ValidateEdit refuses to end an edit, a ClickSwallower eats
 * the click that tried to leave.
 */
#include "platform/FlexGrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Messages.h"
#include "platform/Twips.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace {

// Used on both sides of the text in heading heights, default row height, AutoSize widths and
// drawing, so all four agree on the room a text takes.
constexpr int kPadding = 3;  // pixels between a cell's edge and its text

// Thrown for property values out of range (fixed counts, alignments, selection positions); indexed
// getters fail with a subscript error through rt::Fail instead.
[[noreturn]] void InvalidValue() { throw rt::RuntimeFailure(380, "Invalid property value"); }

// Cuts a text at kMaxCellText bytes without splitting a UTF-8 character.
std::string Bounded(std::string s) {
  // UTF-8 continuation bytes have 10 as their top two bits, so stepping back while s[n] is one
  // lands on the first byte of a character, and resizing to n drops that character whole. If the
  // cut falls on the second byte of a two-byte character, n steps back once and both bytes go.
  // s[n] exists because s is longer than the limit.
  if (s.size() <= FlexGrid::kMaxCellText) return s;
  size_t n = FlexGrid::kMaxCellText;
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  s.resize(n);
  return s;
}

// Always yields at least one field: "" gives one empty field, and "a\tb\t" gives "a", "b" and "".
// In setClip an empty field still overwrites its cell, so a trailing tab clears the next cell.
std::vector<std::string> SplitTabs(const std::string& s) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == '\t')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// Rows of a clip text: CRLF, LF or CR between rows, one trailing line break ignored.
std::vector<std::string> SplitRows(const std::string& s) {
  // "a\r\nb\n" gives "a", "b" and an empty last row that is dropped, so two rows; "a\n\n" keeps
  // "a" and "", because only one trailing break goes. An empty string gives one empty row, which
  // ClipRowCount counts as 0 itself.
  std::vector<std::string> rows(1);
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\r' || c == '\n') {
      // A CR followed by LF is one break; a lone CR or a lone LF each starts a new row.
      if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
      rows.emplace_back();
    } else {
      rows.back() += c;
    }
  }
  if (rows.size() > 1 && rows.back().empty()) rows.pop_back();
  return rows;
}

// The platform's key code of a key.
int KeyCodeOf(const QKeyEvent* e) {
  // Qt's codes for letters and digits equal their ASCII values, so they pass through unchanged;
  // function keys count up from 112, so F1 gives 112 and F5 gives 116. Other keys below 256 keep
  // their Qt value, and anything else gives 0, which keyPressEvent and keyReleaseEvent treat as no
  // code and report no KeyDown or KeyUp for.
  const int k = e->key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // 65..90
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;  // 48..57
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    // Several keys share one code: Tab and Backtab give 9, Return and Enter 13, Equal and Plus
    // 187.
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    default: return k > 0 && k < 256 ? k : 0;
  }
}

// A bit mask: Shift 1, Ctrl 2, Alt 4, combined with OR, so Shift+Ctrl gives 3; Meta adds nothing.
int ShiftOf(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

// Any other button gives 0.
int ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

// CRLF is replaced before lone CRs, so "a\r\nb" and "a\rb" both become one line break. Drawing,
// heading heights and AutoSize all use this, so they count the same lines.
QString Displayed(const std::string& s) {
  QString t = QString::fromStdString(s);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QChar('\r'), QChar('\n'));
  return t;
}

// Shift+Tab arrives as Backtab from a keyboard and as Tab with Shift from others.
bool IsBackTab(const QKeyEvent* e) {
  return e->key() == Qt::Key_Backtab || (e->key() == Qt::Key_Tab && (e->modifiers() & Qt::ShiftModifier));
}

// Chords with Ctrl, Alt or Meta never count as typing even when they carry text; characters below
// 32 and DEL are refused, so keys such as Enter, Tab, Backspace and Escape never become cell text.
bool PrintableText(const QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QString t = e->text();
  return !t.isEmpty() && t.at(0).unicode() >= 32 && t.at(0).unicode() != 127;
}

// Runs f and returns its result. A RuntimeFailure is shown as its description and number, any
// other std::exception by its what text, and then true is returned so the event counts as handled
// and the failure goes no further into the event loop.
template <class F>
bool Guarded(F&& f) {
  try {
    return f();
  } catch (const rt::RuntimeFailure& x) {
    Messages::Show(x.description + ", " + std::to_string(x.number));
  } catch (const std::exception& x) {
    Messages::Show(x.what());
  }
  return true;
}

}  // namespace

// Every event to the grid, including what runs in handlers connected to signals emitted while
// handling it, is wrapped so that a failure shows as a message.
bool FlexGrid::event(QEvent* e) {
  return Guarded([&] { return QAbstractScrollArea::event(e); });
}

bool FlexGrid::viewportEvent(QEvent* e) {
  return Guarded([&] { return QAbstractScrollArea::viewportEvent(e); });
}

// Signals stay direct, so arrows and wheel steps move the bars one unit, and a bar's value counts
// rows or columns, not pixels. setRows and setCols must come before setFixedRows and setFixedCols,
// which refuse a count above the current size. The opaque flag holds because paintEvent fills the
// whole viewport itself.
FlexGrid::FlexGrid(QWidget* parent) : QAbstractScrollArea(parent) {
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  verticalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setSingleStep(1);
  setRows(2);
  setCols(2);
  setFixedRows(1);
  setFixedCols(1);
}

FlexGrid::~FlexGrid() = default;

// ---------------------------------------------------------------- cells

void FlexGrid::CheckCell(long row, long col) const {
  // Any index outside 0..rows_-1 or 0..cols_-1 fails with a subscript error; on an empty grid
  // every index does.
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) rt::Fail(rt::kSubscriptOutOfRange);
}

// Unchecked: callers check the indices first or loop within the grid's bounds.
std::string& FlexGrid::Cell(long row, long col) { return cells_[row][col]; }
const std::string& FlexGrid::Cell(long row, long col) const { return cells_[row][col]; }

std::string FlexGrid::TextMatrix(long row, long col) const {
  CheckCell(row, col);
  return Cell(row, col);
}

// Stored text is cut to kMaxCellText bytes; only a repaint follows, not Changed.
void FlexGrid::setTextMatrix(long row, long col, const std::string& text) {
  CheckCell(row, col);
  Cell(row, col) = Bounded(text);
  viewport()->update();
}

// The current cell is the selection's top-left corner (row1_, col1_); an empty grid gives "".
std::string FlexGrid::Text() const {
  if (rows_ == 0 || cols_ == 0) return "";
  return Cell(row1_, col1_);
}

// With flexFillRepeat, setting Text fills the whole selection; otherwise only the current cell
// changes, and an empty grid fails.
void FlexGrid::setText(const std::string& text) {
  if (fillStyle_ == flexFillRepeat) {
    FillSelection(text);
    return;
  }
  if (rows_ == 0 || cols_ == 0) rt::Fail(rt::kSubscriptOutOfRange);
  Cell(row1_, col1_) = Bounded(text);
  viewport()->update();
}

// Clears the selection first, so an empty text leaves it cleared; otherwise every non-fixed cell
// of the selection gets the same text, with heading cells skipped by starting at fixedRows_ and
// fixedCols_.
void FlexGrid::FillSelection(const std::string& text) {
  ClearRange(row1_, col1_, row2_, col2_);
  const std::string t = Bounded(text);
  if (t.empty()) return;
  for (long r = std::max(row1_, fixedRows_); r <= row2_ && r < rows_; ++r)
    for (long c = std::max(col1_, fixedCols_); c <= col2_ && c < cols_; ++c) Cell(r, c) = t;
  viewport()->update();
}

// Corners may come in either order, and bounds past the grid's end are cut off. With one fixed row
// and column, ClearRange(5, 3, 0, 1) clears rows 1..5 and columns 1..3, leaving the headings.
void FlexGrid::ClearRange(long row1, long col1, long row2, long col2) {
  if (row1 > row2) std::swap(row1, row2);
  if (col1 > col2) std::swap(col1, col2);
  for (long r = std::max(row1, fixedRows_); r <= row2 && r < rows_; ++r)
    for (long c = std::max(col1, fixedCols_); c <= col2 && c < cols_; ++c) Cell(r, c).clear();
  viewport()->update();
}

// ---------------------------------------------------------------- size

void FlexGrid::setRows(long rows) {
  // An edit in a row about to be removed is cancelled first so the editor never refers past the
  // end. New rows get cols_ empty cells, row data 0 and height -1, which RowHeight reads as no
  // explicit height.
  if (rows < 0 || rows > kMaxRows)
    throw rt::RuntimeFailure(rt::kInvalidProcedureCall, "A grid holds at most 10,000 rows");
  if (IsEditing() && editRow_ >= rows) CancelEdit();
  cells_.resize(rows, std::vector<std::string>(cols_));
  rowData_.resize(rows, 0);
  rowHeight_.resize(rows, -1);
  rows_ = rows;
  // Shrinking below the heading count lowers it, so fixedRows_ never exceeds rows_.
  fixedRows_ = std::min(fixedRows_, rows_);
  // When the anchor sits in the headings and a data row exists, the anchor and cursor move to the
  // first data row.
  if (anchorRow_ < fixedRows_ && rows_ > fixedRows_) anchorRow_ = cursorRow_ = fixedRows_;
  ClampSelection();
  Changed();
}

// New columns get the default width, general alignment and are shown; every row is resized so
// cells_ stays rows_ by cols_.
void FlexGrid::setCols(long cols) {
  if (cols < 0 || cols > kMaxCols) throw rt::RuntimeFailure(rt::kInvalidProcedureCall, "A grid holds at most 1,000 columns");
  if (IsEditing() && editCol_ >= cols) CancelEdit();
  for (auto& row : cells_) row.resize(cols);
  colWidth_.resize(cols, kDefaultColWidth);
  colAlign_.resize(cols, flexAlignGeneral);
  fixedAlign_.resize(cols, flexAlignGeneral);
  colHidden_.resize(cols, false);
  cols_ = cols;
  fixedCols_ = std::min(fixedCols_, cols_);
  if (anchorCol_ < fixedCols_ && cols_ > fixedCols_) anchorCol_ = cursorCol_ = fixedCols_;
  ClampSelection();
  Changed();
}

// n may equal rows_ (all rows headings). The anchor and cursor each leave the heading rows when a
// data row exists for them to move to.
void FlexGrid::setFixedRows(long n) {
  if (n < 0 || n > rows_) InvalidValue();
  fixedRows_ = n;
  if (anchorRow_ < fixedRows_ && rows_ > fixedRows_) anchorRow_ = fixedRows_;
  if (cursorRow_ < fixedRows_ && rows_ > fixedRows_) cursorRow_ = fixedRows_;
  ClampSelection();
  Changed();
}

void FlexGrid::setFixedCols(long n) {
  if (n < 0 || n > cols_) InvalidValue();
  fixedCols_ = n;
  if (anchorCol_ < fixedCols_ && cols_ > fixedCols_) anchorCol_ = fixedCols_;
  if (cursorCol_ < fixedCols_ && cols_ > fixedCols_) cursorCol_ = fixedCols_;
  ClampSelection();
  Changed();
}

// Only negative counts are refused; Changed redoes the scroll range that depends on it.
void FlexGrid::setFrozenRows(long n) {
  if (n < 0) InvalidValue();
  frozenRows_ = n;
  Changed();
}

// ---------------------------------------------------------------- layout

double FlexGrid::DefaultRowHeight() const {
  // Cached in a mutable field and worked out on first use: the font's pixel height plus padding on
  // both sides, rounded to whole twips. Zero or less means not yet computed; changeEvent resets it
  // to 0 on a font change.
  if (defaultRowHeight_ <= 0)
    defaultRowHeight_ = std::round(Twips::FromPixelsY(QFontMetrics(font()).height() + 2 * kPadding));
  return defaultRowHeight_;
}

double FlexGrid::ColWidth(long col) const {
  if (col < 0 || col >= cols_) rt::Fail(rt::kSubscriptOutOfRange);
  return colWidth_[col];
}

void FlexGrid::setColWidth(long col, double twips) {
  // A column of -1 sets every column.
  if (twips < 0) twips = kDefaultColWidth;  // a negative width restores the default
  if (col == -1) {
    std::fill(colWidth_.begin(), colWidth_.end(), twips);
  } else {
    if (col < 0 || col >= cols_) rt::Fail(rt::kSubscriptOutOfRange);
    colWidth_[col] = twips;
  }
  Changed();
}

// An explicit height of 0 or more wins; data rows otherwise use the default height. A heading row
// with a cell "A\nB\nC" has three lines and gets fm.height() + 2 * lineSpacing + 6 pixels, turned
// into twips.
double FlexGrid::RowHeight(long row) const {
  if (row < 0 || row >= rows_) rt::Fail(rt::kSubscriptOutOfRange);
  if (rowHeight_[row] >= 0) return rowHeight_[row];
  if (row >= fixedRows_) return DefaultRowHeight();
  // A heading row is as high as its cell with the most lines.
  long lines = 1;
  for (const auto& text : cells_[row]) lines = std::max<long>(lines, Displayed(text).count(QChar('\n')) + 1);
  if (lines == 1) return DefaultRowHeight();
  const QFontMetrics fm(font());
  return std::round(Twips::FromPixelsY(fm.height() + (lines - 1) * fm.lineSpacing() + 2 * kPadding));
}

// A row of -1 sets every row. A negative height is stored as it is, and RowHeight then falls back
// to the default or heading height.
void FlexGrid::setRowHeight(long row, double twips) {
  if (row == -1) {
    std::fill(rowHeight_.begin(), rowHeight_.end(), twips);
  } else {
    if (row < 0 || row >= rows_) rt::Fail(rt::kSubscriptOutOfRange);
    rowHeight_[row] = twips;
  }
  Changed();
}

int FlexGrid::ColAlignment(long col) const {
  if (col < 0 || col >= cols_) rt::Fail(rt::kSubscriptOutOfRange);
  return colAlign_[col];
}

// Alignments 0..9 are accepted and a column of -1 sets every column; only a repaint follows, since
// sizes do not change.
void FlexGrid::setColAlignment(long col, int alignment) {
  if (alignment < 0 || alignment > 9) InvalidValue();
  if (col == -1)
    std::fill(colAlign_.begin(), colAlign_.end(), alignment);
  else {
    if (col < 0 || col >= cols_) rt::Fail(rt::kSubscriptOutOfRange);
    colAlign_[col] = alignment;
  }
  viewport()->update();
}

int FlexGrid::FixedAlignment(long col) const {
  if (col < 0 || col >= cols_) rt::Fail(rt::kSubscriptOutOfRange);
  return fixedAlign_[col];
}

// Used in heading rows only, where a value other than general overrides the column's alignment.
void FlexGrid::setFixedAlignment(long col, int alignment) {
  if (alignment < 0 || alignment > 9) InvalidValue();
  if (col == -1)
    std::fill(fixedAlign_.begin(), fixedAlign_.end(), alignment);
  else {
    if (col < 0 || col >= cols_) rt::Fail(rt::kSubscriptOutOfRange);
    fixedAlign_[col] = alignment;
  }
  viewport()->update();
}

bool FlexGrid::ColHidden(long col) const {
  if (col < 0 || col >= cols_) rt::Fail(rt::kSubscriptOutOfRange);
  return colHidden_[col];
}

// A hidden column takes 0 pixels in ColPixels and 0 twips in TotalWidth, so it drops out of
// layout, hit tests and Tab moves; its cells keep their text and its width stays stored.
void FlexGrid::setColHidden(long col, bool hidden) {
  if (col < 0 || col >= cols_) rt::Fail(rt::kSubscriptOutOfRange);
  colHidden_[col] = hidden;
  Changed();
}

// A negative col2 sizes col1 alone, and the range may come in either order. Each width is the
// widest line of any cell in the column, headings included, plus padding on both sides and one
// pixel, rounded to twips, plus extraSpace. A widest line of 50 px gives 57 px. With equal, every
// column gets the widest. The range holds at least one column, so widths is never empty.
void FlexGrid::AutoSize(long col1, long col2, bool equal, double extraSpace) {
  if (col2 < 0) col2 = col1;
  if (col1 > col2) std::swap(col1, col2);
  if (col1 < 0 || col2 >= cols_) rt::Fail(rt::kSubscriptOutOfRange);
  const QFontMetrics fm(font());
  std::vector<double> widths;
  for (long c = col1; c <= col2; ++c) {
    int px = 0;
    for (long r = 0; r < rows_; ++r) {
      if (Cell(r, c).empty()) continue;
      for (const QString& line : Displayed(Cell(r, c)).split(QChar('\n'))) px = std::max(px, fm.horizontalAdvance(line));
    }
    widths.push_back(std::round(Twips::FromPixelsX(px + 2 * kPadding + 1)) + extraSpace);
  }
  const double widest = *std::max_element(widths.begin(), widths.end());
  for (long c = col1; c <= col2; ++c) colWidth_[c] = equal ? widest : widths[c - col1];
  Changed();
}

double FlexGrid::ClientWidth() const { return Twips::FromPixelsX(viewport()->width()); }
double FlexGrid::ClientHeight() const { return Twips::FromPixelsY(viewport()->height()); }

// Hidden columns are skipped; TotalHeight counts every row, with heading rows at their line-based
// height.
double FlexGrid::TotalWidth() const {
  double w = 0;
  for (long c = 0; c < cols_; ++c)
    if (!colHidden_[c]) w += colWidth_[c];
  return w;
}

double FlexGrid::TotalHeight() const {
  double h = 0;
  for (long r = 0; r < rows_; ++r) h += RowHeight(r);
  return h;
}

// Zero or negative widths take no room; a hidden column is 0 whatever its stored width.
int FlexGrid::ColPixels(long col) const {
  return colHidden_[col] ? 0 : std::max(0, Twips::ToPixelsX(colWidth_[col]));
}

int FlexGrid::RowPixels(long row) const { return std::max(0, Twips::ToPixelsY(RowHeight(row))); }

// ---------------------------------------------------------------- selection

void FlexGrid::ClampSelection() {
  // Keeps anchor and cursor inside the grid (0 when a dimension is empty), then rebuilds the
  // rectangle without notifying, so changes of size or mode never emit SelChange.
  auto clamp = [](long v, long n) { return n <= 0 ? 0 : std::clamp(v, 0L, n - 1); };
  anchorRow_ = clamp(anchorRow_, rows_);
  cursorRow_ = clamp(cursorRow_, rows_);
  anchorCol_ = clamp(anchorCol_, cols_);
  cursorCol_ = clamp(cursorCol_, cols_);
  SetSelectionInternal(anchorRow_, anchorCol_, cursorRow_, cursorCol_, false);
}

// The anchor and cursor are stored as given, and the rectangle is their normalised span. Anchor
// (3, 2) with cursor (1, 4) gives rows 1..3 and columns 2..4. In row mode the columns always run
// from the first data column (or the last column if all are fixed) to the end; column mode does
// the same for rows.
void FlexGrid::SetSelectionInternal(long anchorRow, long anchorCol, long row, long col, bool notify) {
  anchorRow_ = anchorRow;
  anchorCol_ = anchorCol;
  cursorRow_ = row;
  cursorCol_ = col;
  long r1 = std::min(anchorRow, row), r2 = std::max(anchorRow, row);
  long c1 = std::min(anchorCol, col), c2 = std::max(anchorCol, col);
  if (selectionMode_ == flexSelectionByRow && cols_ > 0) {
    c1 = std::min(fixedCols_, cols_ - 1);
    c2 = cols_ - 1;
  } else if (selectionMode_ == flexSelectionByColumn && rows_ > 0) {
    r1 = std::min(fixedRows_, rows_ - 1);
    r2 = rows_ - 1;
  }
  // SelChange fires only when the rectangle moves: in row mode, moving left or right within a row
  // leaves it the same and emits nothing.
  const bool changed = r1 != row1_ || r2 != row2_ || c1 != col1_ || c2 != col2_;
  row1_ = r1;
  row2_ = r2;
  col1_ = c1;
  col2_ = c2;
  viewport()->update();
  if (changed && notify) emit SelChange();
}

// A negative rowSel or colSel means the same as row or col, giving one cell; (row, col) becomes
// the anchor and (rowSel, colSel) the cursor.
void FlexGrid::Select(long row, long col, long rowSel, long colSel) {
  if (rowSel < 0) rowSel = row;
  if (colSel < 0) colSel = col;
  if (row < 0 || row >= rows_ || rowSel >= rows_ || col < 0 || col >= cols_ || colSel >= cols_) InvalidValue();
  SetSelectionInternal(row, col, rowSel, colSel, true);
}

// Collapses the selection to one cell in the current column.
void FlexGrid::setRow(long row) {
  if (row < 0 || row >= rows_) InvalidValue();
  SetSelectionInternal(row, col1_, row, col1_, true);
}

void FlexGrid::setCol(long col) {
  if (col < 0 || col >= cols_) InvalidValue();
  SetSelectionInternal(row1_, col, row1_, col, true);
}

// The anchor is reset to the rectangle's top-left corner, and the cursor moves to the given row in
// column col2_.
void FlexGrid::setRowSel(long row) {
  if (row < 0 || row >= rows_) InvalidValue();
  SetSelectionInternal(row1_, col1_, row, col2_, true);
}

void FlexGrid::setColSel(long col) {
  if (col < 0 || col >= cols_) InvalidValue();
  SetSelectionInternal(row1_, col1_, row2_, col, true);
}

void FlexGrid::GetSelection(long& row1, long& col1, long& row2, long& col2) const {
  row1 = row1_;
  col1 = col1_;
  row2 = row2_;
  col2 = col2_;
}

void FlexGrid::setSelectionMode(int mode) {
  if (mode < flexSelectionFree || mode > flexSelectionByColumn) InvalidValue();
  selectionMode_ = mode;
  ClampSelection();
}

// The rows in the selection rectangle, 0 on an empty grid; SelectedRow(i) is simply row1_ + i.
long FlexGrid::SelectedRows() const { return rows_ == 0 ? 0 : row2_ - row1_ + 1; }

long FlexGrid::SelectedRow(long i) const {
  if (i < 0 || i >= SelectedRows()) rt::Fail(rt::kSubscriptOutOfRange);
  return row1_ + i;
}

// ---------------------------------------------------------------- clip

std::string FlexGrid::Clip() const {
  // Tabs between cells and CRLF between rows, heading cells inside the selection included: a 2 by
  // 2 selection of "a", "b", "c", "d" gives "a\tb\r\nc\td".
  std::string out;
  if (rows_ == 0 || cols_ == 0) return out;
  for (long r = row1_; r <= row2_; ++r) {
    if (r > row1_) out += "\r\n";
    for (long c = col1_; c <= col2_; ++c) {
      if (c > col1_) out += '\t';
      out += Cell(r, c);
    }
  }
  return out;
}

// Counts rows as setClip would split them: "a\r\nb\r\n" gives 2, and "" gives 0.
long FlexGrid::ClipRowCount(const std::string& text) {
  return text.empty() ? 0 : static_cast<long>(SplitRows(text).size());
}

// An empty text changes nothing, and does not clear. With a single-cell selection the text spreads
// from that cell to the grid's edge; otherwise it stays inside the selection.
void FlexGrid::setClip(const std::string& text) {
  if (text.empty() || rows_ == 0 || cols_ == 0) return;
  const bool single = row1_ == row2_ && col1_ == col2_;
  const long lastRow = single ? rows_ - 1 : row2_;
  const long lastCol = single ? cols_ - 1 : col2_;
  const auto lines = SplitRows(text);
  // Rows and fields past the limit are dropped, fields over heading cells are skipped without
  // shifting the rest, and cells that get no field keep their text. From current cell (1, 1) alone
  // in a 3 by 3 grid, "a\tb\tc\r\nd" sets (1, 1) to a, (1, 2) to b and (2, 1) to d, and drops c.
  for (size_t i = 0; i < lines.size(); ++i) {
    const long r = row1_ + static_cast<long>(i);
    if (r > lastRow) break;
    const auto fields = SplitTabs(lines[i]);
    for (size_t j = 0; j < fields.size(); ++j) {
      const long c = col1_ + static_cast<long>(j);
      if (c > lastCol) break;
      if (r < fixedRows_ || c < fixedCols_) continue;
      Cell(r, c) = Bounded(fields[j]);
    }
  }
  viewport()->update();
}

// ---------------------------------------------------------------- rows

void FlexGrid::AddItem(const std::string& item, long index) {
  // An index of -1, or rows_, appends. Any open edit is cancelled because rows shift under it.
  // Extra tab fields are dropped and missing ones stay empty. fixedRows_ stays as it is, so a row
  // inserted below it becomes a heading and pushes the last heading row into the data rows.
  if (rows_ >= kMaxRows) throw rt::RuntimeFailure(rt::kInvalidProcedureCall, "A grid holds at most 10,000 rows");
  if (index == -1) index = rows_;
  if (index < 0 || index > rows_) rt::Fail(rt::kSubscriptOutOfRange);
  if (IsEditing()) CancelEdit();
  std::vector<std::string> row(cols_);
  const auto fields = SplitTabs(item);
  for (size_t j = 0; j < fields.size() && static_cast<long>(j) < cols_; ++j) row[j] = Bounded(fields[j]);
  cells_.insert(cells_.begin() + index, std::move(row));
  rowData_.insert(rowData_.begin() + index, 0);
  rowHeight_.insert(rowHeight_.begin() + index, -1);
  ++rows_;
  ClampSelection();
  Changed();
}

// The selection is only clamped, not shifted, so it stays at the same indices over the rows that
// moved up.
void FlexGrid::RemoveItem(long index) {
  if (index < 0 || index >= rows_) rt::Fail(rt::kSubscriptOutOfRange);
  if (IsEditing()) CancelEdit();
  cells_.erase(cells_.begin() + index);
  rowData_.erase(rowData_.begin() + index);
  rowHeight_.erase(rowHeight_.begin() + index);
  --rows_;
  fixedRows_ = std::min(fixedRows_, rows_);
  ClampSelection();
  Changed();
}

// A number kept per row that travels with it through AddItem and RemoveItem and is 0 for new rows.
long FlexGrid::RowData(long row) const {
  if (row < 0 || row >= rows_) rt::Fail(rt::kSubscriptOutOfRange);
  return rowData_[row];
}

void FlexGrid::setRowData(long row, long value) {
  if (row < 0 || row >= rows_) rt::Fail(rt::kSubscriptOutOfRange);
  rowData_[row] = value;
}

// ---------------------------------------------------------------- scrolling

void FlexGrid::setTopRow(long row) {
  // Not checked here: Changed, through UpdateScrollBars, clamps it into the scrollable range,
  // unless redraw is off.
  topRow_ = row;
  Changed();
}

void FlexGrid::setLeftCol(long col) {
  leftCol_ = col;
  Changed();
}

// Scrolls the least distance that shows the cell. A row above the top becomes the top; otherwise
// the loop finds the lowest top from which rows top..row fit below the leading rows, and topRow_
// only grows. With 100 px free, 20 px rows and row 10, the top stops at 6: rows 6..10 take exactly
// 100 px. Columns work the same way past fixedCols_.
void FlexGrid::ShowCell(long row, long col) {
  if (row >= FirstScrollRow() && row < rows_) {
    if (row < topRow_) {
      topRow_ = row;
    } else {
      // The highest top row from which the row's bottom edge is still in view.
      int avail = viewport()->height();
      for (long r = 0; r < FirstScrollRow() && r < rows_; ++r) avail -= RowPixels(r);
      long top = row;
      for (int used = RowPixels(row); top > FirstScrollRow() && used + RowPixels(top - 1) <= avail; --top)
        used += RowPixels(top - 1);
      topRow_ = std::max(topRow_, top);
    }
  }
  if (col >= fixedCols_ && col < cols_) {
    if (col < leftCol_) {
      leftCol_ = col;
    } else {
      int avail = viewport()->width();
      for (long c = 0; c < fixedCols_; ++c) avail -= ColPixels(c);
      long left = col;
      for (int used = ColPixels(col); left > fixedCols_ && used + ColPixels(left - 1) <= avail; --left)
        used += ColPixels(left - 1);
      leftCol_ = std::max(leftCol_, left);
    }
  }
  Changed();
}

// Uses the same fitting as ShowCell, from the bottom up. With 100 px free, 30 px rows, 10 rows and
// scrolling from row 1, rows 9, 8 and 7 fit and row 6 does not, so lastTop is 7 and maxV is 6.
// After clamping, topRow_ and leftCol_ always lie within their scroll range.
void FlexGrid::UpdateScrollBars() {
  // Vertical: the scrolling rows; the last top row is the one from which the
  // remaining rows fill the space below the fixed and frozen rows.
  int availV = viewport()->height();
  for (long r = 0; r < FirstScrollRow() && r < rows_; ++r) availV -= RowPixels(r);
  long lastTop = rows_ - 1;
  for (int used = 0; lastTop >= FirstScrollRow(); --lastTop) {
    used += RowPixels(lastTop);
    if (used > availV) break;
  }
  ++lastTop;
  long maxV = std::max(0L, lastTop - FirstScrollRow());
  int availH = viewport()->width();
  for (long c = 0; c < fixedCols_; ++c) availH -= ColPixels(c);
  long lastLeft = cols_ - 1;
  for (int used = 0; lastLeft >= fixedCols_; --lastLeft) {
    used += ColPixels(lastLeft);
    if (used > availH) break;
  }
  ++lastLeft;
  long maxH = std::max(0L, lastLeft - fixedCols_);
  // Cells that fit the area inside the border need no bar at all. Judged from
  // the viewport alone, two bars shown once (say while the grid was smaller)
  // would each keep the other needed, and stay.
  int allRows = 0, allCols = 0;
  for (long r = 0; r < rows_; ++r) allRows += RowPixels(r);
  for (long c = 0; c < cols_; ++c) allCols += ColPixels(c);
  if ((maxV > 0 || maxH > 0) && allRows <= contentsRect().height() && allCols <= contentsRect().width()) {
    maxV = 0;
    maxH = 0;
  }
  topRow_ = std::clamp(topRow_, FirstScrollRow(), FirstScrollRow() + maxV);
  leftCol_ = std::clamp(leftCol_, fixedCols_, fixedCols_ + maxH);
  const long top = topRow_ - FirstScrollRow(), left = leftCol_ - fixedCols_;
  // The vertical page is up to 10 rows and at least 1; the horizontal page is one column.
  SetScrollRange(verticalScrollBar(), maxV, std::max(1L, std::min<long>(10, maxV)), top);
  SetScrollRange(horizontalScrollBar(), maxH, 1, left);
}

// Lowering the value first with signals blocked keeps setRange from clamping it and sending a
// valueChanged that would reach scrollContentsBy and overwrite topRow_ or leftCol_ in the middle
// of an update.
void FlexGrid::SetScrollRange(QScrollBar* bar, long max, long pageStep, long value) {
  // The position is the grid's own (no scrolling signal), but the range must
  // reach the scroll area, which shows a bar only while it has somewhere to
  // scroll: a grid whose cells all fit shows none and keeps that room for them.
  {
    const QSignalBlocker blocked(bar);
    if (bar->value() > max) bar->setValue(static_cast<int>(max));
  }
  bar->setRange(0, static_cast<int>(max));
  const QSignalBlocker blocked(bar);
  bar->setPageStep(static_cast<int>(pageStep));
  bar->setValue(static_cast<int>(value));
}

// Called when the user moves a bar; the pixel deltas are ignored because a bar's value counts
// units past the first scrolling row or column: vertical value 3 makes topRow_ FirstScrollRow() +
// 3.
void FlexGrid::scrollContentsBy(int, int) {
  topRow_ = FirstScrollRow() + verticalScrollBar()->value();
  leftCol_ = fixedCols_ + horizontalScrollBar()->value();
  PlaceEditor();
  viewport()->update();
}

// While redraw is off, Changed only records that something changed, and switching it on replays
// one Changed; cell edits still repaint directly.
void FlexGrid::setRedraw(bool on) {
  redraw_ = on;
  if (on && changedWhileNoRedraw_) {
    changedWhileNoRedraw_ = false;
    Changed();
  }
}

// The one place where a change in sizes or counts reaches the scroll range, the editor's place and
// the screen.
void FlexGrid::Changed() {
  if (!redraw_) {
    changedWhileNoRedraw_ = true;
    return;
  }
  UpdateScrollBars();
  PlaceEditor();
  viewport()->update();
}

// ---------------------------------------------------------------- geometry

namespace {
// One row or column as laid out in the viewport: its index, its pixel start and its pixel size.
struct Span {
  long index;
  int start, size;
};
}  // namespace

// Leading items 0..firstScroll-1 are laid out from pixel 0, then the scrolled ones from max(first,
// firstScroll), skipping those of size 0 such as hidden columns, until a span starts past limit;
// the last span may reach beyond the viewport. Items scrolled past get no span.
static std::vector<Span> VisibleSpans(long fixedCount, long firstScroll, long count, long first, int limit,
                                      const std::function<int(long)>& size) {
  std::vector<Span> out;
  int pos = 0;
  for (long i = 0; i < firstScroll && i < count && pos < limit; ++i) {
    out.push_back({i, pos, size(i)});
    pos += size(i);
  }
  (void)fixedCount;
  for (long i = std::max(first, firstScroll); i < count && pos < limit; ++i) {
    const int s = size(i);
    if (s == 0) continue;
    out.push_back({i, pos, s});
    pos += s;
  }
  return out;
}

// An empty rectangle means the cell is not in view; PlaceEditor and the current-cell outline both
// test for that.
QRect FlexGrid::CellRect(long row, long col) const {
  const auto rowsV = VisibleSpans(fixedRows_, FirstScrollRow(), rows_, topRow_, viewport()->height(),
                                  [this](long r) { return RowPixels(r); });
  const auto colsV = VisibleSpans(fixedCols_, fixedCols_, cols_, leftCol_, viewport()->width(),
                                  [this](long c) { return ColPixels(c); });
  for (const auto& r : rowsV)
    if (r.index == row)
      for (const auto& c : colsV)
        if (c.index == col) return QRect(c.start, r.start, c.size, r.size);
  return {};
}

// Only in heading rows and only when resizing is allowed. It returns the column whose right edge
// lies within 3 px of the point: for a column starting at 40 px and 60 px wide, x from 97 to 103.
// Where two edges are that close, the column to the left wins because the loop returns on the
// first match.
long FlexGrid::ColumnEdgeAt(const QPoint& p) const {
  if (!allowColResize_) return -1;
  const auto rowsV = VisibleSpans(fixedRows_, FirstScrollRow(), rows_, topRow_, viewport()->height(),
                                  [this](long r) { return RowPixels(r); });
  bool inFixedRow = false;
  for (const auto& r : rowsV)
    if (r.index < fixedRows_ && p.y() >= r.start && p.y() < r.start + r.size) inFixedRow = true;
  if (!inFixedRow) return -1;
  const auto colsV = VisibleSpans(fixedCols_, fixedCols_, cols_, leftCol_, viewport()->width(),
                                  [this](long c) { return ColPixels(c); });
  // A few pixels either side of the line: a line one pixel wide is too hard to hit.
  constexpr int kGrip = 3;
  for (const auto& c : colsV)
    if (std::abs(p.x() - (c.start + c.size)) <= kGrip) return c.index;
  return -1;
}

void FlexGrid::setAllowUserResizingCols(bool allow) {
  allowColResize_ = allow;
  // The split pointer needs the moves made without a button down.
  viewport()->setMouseTracking(allow);
  if (!allow) viewport()->unsetCursor();
}

// row and col are -1 when the point lies outside every span, as below the last row; the result is
// true only when both are found.
bool FlexGrid::HitTest(const QPoint& p, long& row, long& col) const {
  const auto rowsV = VisibleSpans(fixedRows_, FirstScrollRow(), rows_, topRow_, viewport()->height(),
                                  [this](long r) { return RowPixels(r); });
  const auto colsV = VisibleSpans(fixedCols_, fixedCols_, cols_, leftCol_, viewport()->width(),
                                  [this](long c) { return ColPixels(c); });
  row = col = -1;
  for (const auto& r : rowsV)
    if (p.y() >= r.start && p.y() < r.start + r.size) row = r.index;
  for (const auto& c : colsV)
    if (p.x() >= c.start && p.x() < c.start + c.size) col = c.index;
  return row >= 0 && col >= 0;
}

// General alignment puts numeric text on the right and other text on the left, centred vertically;
// a heading column's data rows still use colAlign_.
int FlexGrid::AlignmentFlags(long row, long col) const {
  int a = colAlign_[col];
  if (row < fixedRows_ && fixedAlign_[col] != flexAlignGeneral) a = fixedAlign_[col];
  if (a == flexAlignGeneral) {
    const bool number = rt::IsNumeric(Cell(row, col));
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  }
  // For a from 0 to 8, a / 3 picks the horizontal flag and a % 3 the vertical one: 4 gives centred
  // both ways, 6 gives right and top.
  const int h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  const int v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return h[a / 3] | v[a % 3];
}

// ---------------------------------------------------------------- painting

void FlexGrid::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  // The slightly darker fill shows where the cells end in the viewport.
  p.fillRect(viewport()->rect(), palette().color(QPalette::Base).darker(104));
  const auto rowsV = VisibleSpans(fixedRows_, FirstScrollRow(), rows_, topRow_, viewport()->height(),
                                  [this](long r) { return RowPixels(r); });
  const auto colsV = VisibleSpans(fixedCols_, fixedCols_, cols_, leftCol_, viewport()->width(),
                                  [this](long c) { return ColPixels(c); });
  const QColor fixedBg = palette().color(QPalette::Button);
  const QColor normalBg = palette().color(QPalette::Base);
  QColor selBg = palette().color(QPalette::Highlight);
  selBg.setAlpha(70);
  const QColor gridLine(0xC0, 0xC0, 0xC0);
  const QColor fixedLine(0x80, 0x80, 0x80);
  for (const auto& r : rowsV) {
    for (const auto& c : colsV) {
      const QRect rect(c.start, r.start, c.size, r.size);
      const bool fixed = r.index < fixedRows_ || c.index < fixedCols_;
      p.fillRect(rect, fixed ? fixedBg : normalBg);
      // The translucent tint goes over data cells only, so headings never look selected.
      const bool selected = !fixed && r.index >= row1_ && r.index <= row2_ && c.index >= col1_ && c.index <= col2_;
      if (selected) p.fillRect(rect, selBg);
      p.setPen(fixed ? fixedLine : gridLine);
      // Each cell draws only its right and bottom lines; its top and left come from the
      // neighbouring cells.
      p.drawLine(rect.topRight(), rect.bottomRight());
      p.drawLine(rect.bottomLeft(), rect.bottomRight());
      // The edited cell's text is left undrawn so it does not show through the editor.
      if (r.index == editRow_ && c.index == editCol_ && IsEditing()) continue;
      const std::string& text = Cell(r.index, c.index);
      if (text.empty()) continue;
      p.setPen(palette().color(QPalette::Text));
      p.drawText(rect.adjusted(kPadding, 1, -kPadding, -1), AlignmentFlags(r.index, c.index), Displayed(text));
    }
  }
  // The current cell.
  if (hasFocus() && !IsEditing() && rows_ > 0 && cols_ > 0) {
    const QRect cur = CellRect(row1_, col1_);
    if (!cur.isEmpty()) {
      QPen pen(palette().color(QPalette::Text));
      pen.setStyle(Qt::DotLine);
      p.setPen(pen);
      p.drawRect(cur.adjusted(1, 1, -2, -2));
    }
  }
}

// A new viewport size changes how many rows and columns fit, and so the scroll range.
void FlexGrid::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  Changed();
}

// Clearing the cached height makes DefaultRowHeight recompute it for the new font.
void FlexGrid::changeEvent(QEvent* e) {
  QAbstractScrollArea::changeEvent(e);
  if (e->type() == QEvent::FontChange) {
    defaultRowHeight_ = 0;
    Changed();
  }
}

// Returning false keeps Tab from moving the focus out of the grid, so keyPressEvent receives it.
bool FlexGrid::focusNextPrevChild(bool) { return false; }  // Tab moves between cells

// ---------------------------------------------------------------- keys

void FlexGrid::MoveCursor(long row, long col, bool extend) {
  if (rows_ <= fixedRows_ || cols_ <= fixedCols_) return;
  row = std::clamp(row, fixedRows_, rows_ - 1);
  col = std::clamp(col, fixedCols_, cols_ - 1);
  if (extend)
    SetSelectionInternal(anchorRow_, anchorCol_, row, col, true);
  else
    SetSelectionInternal(row, col, row, col, true);
  ShowCell(row, col);
}

// Tab walks the cells in reading order, as a table is typed row by row: past
// a row's last column it goes on at the first column of the next row, and
// Shift+Tab before a row's first column goes back to the last column of the
// row above. The grid's first and last cells are where it stops. Hidden
// columns are passed over.
void FlexGrid::TabMove(bool back) {
  if (rows_ <= fixedRows_ || cols_ <= fixedCols_) return;
  // The walk starts from the cursor clamped into the data area. With one heading column and three
  // columns, Tab from (2, 2) steps past the end to (3, 1). If every data column is hidden, the row
  // steps run out at an end of the grid and the cursor stays.
  long row = std::clamp(cursorRow_, fixedRows_, rows_ - 1);
  long col = std::clamp(cursorCol_, fixedCols_, cols_ - 1);
  const int step = back ? -1 : 1;
  for (long r = row, c = col + step;;) {
    if (c < fixedCols_ || c >= cols_) {
      r += step;
      if (r < fixedRows_ || r >= rows_) break;  // the first or last cell: stay
      c = back ? cols_ - 1 : fixedCols_;
    }
    if (!colHidden_[c]) {
      row = r;
      col = c;
      break;
    }
    c += step;
  }
  MoveCursor(row, col, false);
}

// KeyDown goes out first with the platform code and shift mask, before any navigation or editing.
void FlexGrid::keyPressEvent(QKeyEvent* e) {
  if (IsEditing()) {
    // A key sent to the grid itself while a cell is edited (the editor passes
    // its own keys through the event filter and never lets one travel back).
    EditorKey(e);
    return;
  }
  int code = KeyCodeOf(e);
  const int shift = ShiftOf(e->modifiers());
  if (code != 0) {
    emit KeyDown(code, shift);
    if (code == 0) {
      e->accept();
      return;
    }
  }
  const bool ext = e->modifiers() & Qt::ShiftModifier;
  const bool ctrl = e->modifiers() & Qt::ControlModifier;
  // A page is the number of default-height rows that fit below the leading rows, less one, and at
  // least one: 200 px free with 20 px rows gives 9.
  int pageRows = 1;
  {
    int avail = viewport()->height();
    for (long r = 0; r < FirstScrollRow() && r < rows_; ++r) avail -= RowPixels(r);
    const int h = Twips::ToPixelsY(DefaultRowHeight());
    pageRows = std::max(1, h > 0 ? avail / h - 1 : 1);
  }
  switch (e->key()) {
    case Qt::Key_Up: MoveCursor(cursorRow_ - 1, cursorCol_, ext); return;
    case Qt::Key_Down: MoveCursor(cursorRow_ + 1, cursorCol_, ext); return;
    case Qt::Key_Left: MoveCursor(cursorRow_, cursorCol_ - 1, ext); return;
    case Qt::Key_Right: MoveCursor(cursorRow_, cursorCol_ + 1, ext); return;
    case Qt::Key_PageUp: MoveCursor(cursorRow_ - pageRows, cursorCol_, ext); return;
    case Qt::Key_PageDown: MoveCursor(cursorRow_ + pageRows, cursorCol_, ext); return;
    // Ctrl+Home and Ctrl+End also jump to the first or last data row.
    case Qt::Key_Home: MoveCursor(ctrl ? fixedRows_ : cursorRow_, fixedCols_, ext); return;
    case Qt::Key_End: MoveCursor(ctrl ? rows_ - 1 : cursorRow_, cols_ - 1, ext); return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Ctrl+Tab and Alt+Tab fall through to the base class.
      if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
      TabMove(IsBackTab(e));
      return;
    case Qt::Key_F2:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The edit opens with the cell's text and the caret at its end.
      if (rows_ > 0 && cols_ > 0) StartEdit(Cell(row1_, col1_), false);
      return;
    default: break;
  }
  // Typing a printable character on an editable data cell opens an edit that replaces the cell's
  // text, starting with that character.
  if (PrintableText(e) && editable_ && row1_ >= fixedRows_ && col1_ >= fixedCols_ && row1_ < rows_ &&
      col1_ < cols_) {
    // The first character goes through the edit filter before the edit opens:
    // a dropped character opens no edit, so the cell keeps its text.
    const QString t = e->text();
    int ascii = t.at(0).unicode();
    emit KeyPressEdit(row1_, col1_, ascii);
    // A character code of 0 after KeyPressEdit means the character was dropped.
    if (ascii == 0) return;
    StartEdit("", false);
    editor_->insert(QString(QChar(ascii)));
    // Any further characters of the same key event each pass the filter on their own.
    if (t.size() > 1) TypeIntoEditor(t.mid(1));
    return;
  }
  QAbstractScrollArea::keyPressEvent(e);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* e) {
  // Auto-repeat releases are ignored, so a held key gives one KeyUp; no KeyUp is reported while
  // editing.
  if (IsEditing() || e->isAutoRepeat()) return;
  int code = KeyCodeOf(e);
  if (code != 0) emit KeyUp(code, ShiftOf(e->modifiers()));
}

// ---------------------------------------------------------------- editing

void FlexGrid::setEditable(bool editable) {
  // Switching editing off discards an open edit's typed text.
  if (!editable && IsEditing()) CancelEdit();
  editable_ = editable;
}

// The editor is made on the first edit, so it is null before then; both an edit cell and a visible
// editor are needed.
bool FlexGrid::IsEditing() const { return editRow_ >= 0 && editor_ && editor_->isVisibleTo(this); }

// The editor's live text while editing, otherwise the current cell's text.
std::string FlexGrid::EditText() const {
  if (IsEditing()) return editor_->text().toStdString();
  return rows_ > 0 && cols_ > 0 ? Cell(row1_, col1_) : std::string();
}

// Does nothing unless an edit is open.
void FlexGrid::setEditText(const std::string& text) {
  if (IsEditing()) editor_->setText(QString::fromStdString(text));
}

// Opens with all the text selected, unlike F2 and Enter, which put the caret at the end.
void FlexGrid::EditCell() {
  if (rows_ > 0 && cols_ > 0) StartEdit(Cell(row1_, col1_), true);
}

void FlexGrid::StartEdit(const std::string& initial, bool selectAll) {
  // Only editable data cells open an edit, and a second call while one is open is ignored.
  if (!editable_ || row1_ < fixedRows_ || col1_ < fixedCols_ || row1_ >= rows_ || col1_ >= cols_) return;
  if (IsEditing()) return;
  // Scrolling first gives PlaceEditor a visible rectangle for the cell.
  ShowCell(row1_, col1_);
  if (!editor_) {
    editor_ = new QLineEdit(viewport());
    editor_->setFrame(false);
    // With the grid as its filter, every key of the editor reaches FilterEditorEvent before the
    // editor sees it.
    editor_->installEventFilter(this);
  }
  // editRow_ must be set before PlaceEditor, which does nothing while it is negative.
  editRow_ = row1_;
  editCol_ = col1_;
  editor_->setFont(font());
  editor_->setText(QString::fromStdString(initial));
  PlaceEditor();
  editor_->show();
  editor_->setFocus(Qt::OtherFocusReason);
  if (selectAll)
    editor_->selectAll();
  else
    editor_->end(false);
}

// Called from Changed and scrollContentsBy, so the editor follows its cell through resizing and
// scrolling.
void FlexGrid::PlaceEditor() {
  if (!editor_ || editRow_ < 0) return;
  const QRect r = CellRect(editRow_, editCol_);
  if (r.isEmpty())
    editor_->setGeometry(-1000, -1000, 10, 10);  // scrolled away; it stays open
  else
    editor_->setGeometry(r.adjusted(0, 0, -1, -1));
}

// Each character passes KeyPressEdit; a handler may zero it to drop it, and once a handler ends
// the edit nothing more is inserted.
void FlexGrid::TypeIntoEditor(const QString& text) {
  for (const QChar ch : text) {
    int ascii = ch.unicode();
    emit KeyPressEdit(editRow_, editCol_, ascii);
    if (ascii != 0 && IsEditing()) editor_->insert(QString(QChar(ascii)));
  }
}

// Returns true when the grid has used the key, false to pass it to the line edit.
bool FlexGrid::HandleEditKey(QKeyEvent* e) {
  const bool ctrlOrAlt = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  switch (e->key()) {
    // Escape discards the typed text; Enter commits and keeps the cursor where it is.
    case Qt::Key_Escape: CancelEdit(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: FinishEdit(); return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (ctrlOrAlt) return false;
      // Tab and the plain arrows move only if the commit succeeds; a refused commit keeps the edit
      // open in place.
      if (FinishEdit()) TabMove(IsBackTab(e));
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      // Up and down with a modifier are the cell text's own (selection) keys.
      if (e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
      if (FinishEdit()) MoveCursor(cursorRow_ + (e->key() == Qt::Key_Up ? -1 : 1), cursorCol_, false);
      return true;
    // Backspace is reported as code 8: a handler that zeroes it stops the deletion, otherwise the
    // line edit deletes.
    case Qt::Key_Backspace: {
      if (ctrlOrAlt) return false;
      int ascii = 8;
      emit KeyPressEdit(editRow_, editCol_, ascii);
      return ascii == 0;  // dropped; otherwise the editor deletes
    }
    default: break;
  }
  if (PrintableText(e)) {
    TypeIntoEditor(e->text());
    return true;
  }
  return false;
}

// The key counts as accepted in every case, so it never travels on to a parent.
void FlexGrid::EditorKey(QKeyEvent* e) {
  e->accept();
  // One key is handled once: a key that arrives again while it is being
  // handled (a handler's nested delivery) is dropped.
  if (inEditorKey_ || !IsEditing()) return;
  inEditorKey_ = true;
  // The destructor clears the flag on every return path, including a thrown failure, so a later
  // key is never taken for a nested one.
  const struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inEditorKey_};
  if (HandleEditKey(e) || !IsEditing()) return;
  // The rest go to the editor as a line edit's keys (Home, End, Shift+arrows,
  // Ctrl+A, Ctrl+Z ...), without their text: every typed character has passed
  // the edit filter above, so Alt or Ctrl with a letter never types it. The
  // editor gets the key directly, not through the application, so a key it
  // leaves unused is dropped here instead of travelling back to the grid.
  QKeyEvent bare(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                 e->nativeModifiers(), QString(), e->isAutoRepeat(), e->count());
  // QLineEdit's own event override is protected, so it is reached through the public
  // QObject::event; calling it directly bypasses event filters, including the grid's own, which
  // would otherwise pass the key back to EditorKey.
  static_cast<QObject*>(editor_)->event(&bare);
}

namespace {
// Eats the click that tried to leave a refused edit: the press being
// delivered when the editor took the focus back, and everything the mouse
// does until its buttons are up again. A real mouse releases a tenth of a
// second or so after it presses, so the release (and any drag between) must
// not reach the widget whose press was eaten: a button would not run, but a
// grid would still take it as a click.
class ClickSwallower : public QObject {
 public:
  // pressEaten says whether the click's press was already spent, as when mousePressEvent refused
  // to leave an edit; after a refused focus change the press is still on its way and is eaten in
  // eventFilter.
  explicit ClickSwallower(bool pressEaten) : pressEaten_(pressEaten) {
    qApp->installEventFilter(this);
    // Whatever has not started by the time the event loop turns is not this
    // click; a release that never comes to a widget (dropped while a message
    // box was up) shows in the buttons' state.
    QTimer::singleShot(0, this, [this] { Check(); });
  }

 protected:
  // A release ends the swallowing only once no button is still held, so a press with two buttons
  // is eaten until both are up.
  bool eventFilter(QObject* watched, QEvent* e) override {
    // Widgets only: the window still sees the mouse, so that it keeps track
    // of which widget a press went to.
    if (done_ || !watched->isWidgetType()) return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        pressEaten_ = true;
        return true;
      case QEvent::MouseMove:
        return pressEaten_ && static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton;
      case QEvent::MouseButtonRelease:
        if (!pressEaten_) return false;
        if (static_cast<QMouseEvent*>(e)->buttons() == Qt::NoButton) Finish();
        return true;
      default: return false;
    }
  }

 private:
  // Ends at once if no press was eaten when the event loop turned, or if the buttons are already
  // up; otherwise it checks again every 20 ms until the release has come or been lost.
  void Check() {
    if (done_) return;
    if (!pressEaten_ || QGuiApplication::mouseButtons() == Qt::NoButton) {
      Finish();
      return;
    }
    QTimer::singleShot(20, this, [this] { Check(); });
  }
  // deleteLater, because Finish can run inside this object's own eventFilter call.
  void Finish() {
    done_ = true;
    qApp->removeEventFilter(this);
    deleteLater();
  }

  bool pressEaten_;
  bool done_ = false;
};
}  // namespace

// The object has no parent and deletes itself through Finish.
void FlexGrid::SwallowPendingClick(bool pressEaten) { new ClickSwallower(pressEaten); }

bool FlexGrid::FinishEdit() { return EndEdit(true); }

// Returns true when no edit remains open, false when ValidateEdit cancelled it. validating_ stops
// a nested end, such as a focus change caused by the handler, from ending the edit again.
bool FlexGrid::EndEdit(bool focusToGrid) {
  if (!IsEditing()) return true;
  if (validating_) return false;
  bool cancel = false;
  validating_ = true;
  emit ValidateEdit(editRow_, editCol_, cancel);
  validating_ = false;
  if (!IsEditing()) return true;  // the handler ended the edit itself
  if (cancel) {
    // A refused edit stays open and takes the focus back.
    editor_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  const long r = editRow_, c = editCol_;
  Cell(r, c) = Bounded(editor_->text().toStdString());
  // The edit cell is cleared before hiding, so the FocusOut that hiding sends finds IsEditing
  // false and does not end the edit a second time.
  editRow_ = editCol_ = -1;
  editor_->hide();
  if (focusToGrid) setFocus(Qt::OtherFocusReason);
  viewport()->update();
  // AfterEdit comes last, once the cell holds the new text and the editor is gone.
  emit AfterEdit(r, c);
  return true;
}

void FlexGrid::CancelEdit() {
  // Discards the typed text with no validation; the grid takes the focus only if the editor held
  // it, so a click elsewhere keeps its focus. The edit cell is cleared before hiding for the same
  // reason as in EndEdit.
  if (!editor_ || editRow_ < 0) return;
  editRow_ = editCol_ = -1;
  editor_->hide();
  if (editor_->hasFocus()) setFocus(Qt::OtherFocusReason);
  viewport()->update();
}

bool FlexGrid::eventFilter(QObject* watched, QEvent* event) {
  return Guarded([&] { return FilterEditorEvent(watched, event); });
}

// Every key press of the editor goes through EditorKey and is consumed here.
bool FlexGrid::FilterEditorEvent(QObject* watched, QEvent* event) {
  if (watched == editor_) {
    if (event->type() == QEvent::KeyPress) {
      EditorKey(static_cast<QKeyEvent*>(event));
      return true;
    }
    if (event->type() == QEvent::FocusOut && IsEditing() && !validating_) {
      // A menu opening or another program taking the focus keeps the edit
      // open: the focus comes back to it. Any other leave (a click on another
      // control, a button, a cell) ends the edit as Enter does, but the focus
      // stays where the user put it: the next keys belong to that control.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // A refused end by mouse means a click on another control is under way; its press is
      // swallowed as it arrives, since the editor has just taken the focus back.
      if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && !EndEdit(false) &&
          reason == Qt::MouseFocusReason)
        SwallowPendingClick();
    }
  }
  return QAbstractScrollArea::eventFilter(watched, event);
}

// ---------------------------------------------------------------- mouse

void FlexGrid::mousePressEvent(QMouseEvent* e) {
  // A press during an edit first tries to commit; if that is refused, the rest of this click is
  // eaten.
  if (IsEditing() && !FinishEdit()) {
    SwallowPendingClick(true);  // this press is spent; its release must not click
    return;
  }
  const QPoint pos = e->position().toPoint();
  // MouseDown reports every button, with the position in twips, before focus or selection change.
  emit MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers()), Twips::FromPixelsX(pos.x()),
                 Twips::FromPixelsY(pos.y()));
  setFocus(Qt::MouseFocusReason);
  if (e->button() != Qt::LeftButton) return;
  // A grab on a heading's column edge starts a width drag from the column's present pixel width.
  if (const long edge = ColumnEdgeAt(pos); edge >= 0) {
    drag_ = Drag::ColWidth;
    resizeCol_ = edge;
    resizeStartX_ = pos.x();
    resizeStartPixels_ = ColPixels(edge);
    return;
  }
  long row, col;
  if (!HitTest(pos, row, col)) return;
  const bool ext = e->modifiers() & Qt::ShiftModifier;
  // A heading click selects its whole column and moves the anchor to the first data row; a
  // row-number click selects its row. A click on the top-left heading corner selects nothing and
  // starts no drag.
  if (row < fixedRows_ && col >= fixedCols_ && rows_ > fixedRows_) {
    // A heading selects its column; Shift or a drag adds the columns passed.
    const long from = ext ? anchorCol_ : col;
    SetSelectionInternal(fixedRows_, from, rows_ - 1, col, true);
    drag_ = Drag::Cols;
  } else if (col < fixedCols_ && row >= fixedRows_ && cols_ > fixedCols_) {
    // A row number selects its row; Shift or a drag adds the rows passed.
    const long from = ext ? anchorRow_ : row;
    SetSelectionInternal(from, fixedCols_, row, cols_ - 1, true);
    drag_ = Drag::Rows;
  } else if (row >= fixedRows_ && col >= fixedCols_) {
    if (ext)
      SetSelectionInternal(anchorRow_, anchorCol_, row, col, true);
    else
      SetSelectionInternal(row, col, row, col, true);
    drag_ = Drag::Cells;
  }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  if (drag_ == Drag::ColWidth) {
    if (resizeCol_ >= 0 && resizeCol_ < cols_) {
      // The new width is the start width plus the mouse's movement, and at least 1 px: starting at
      // 80 px and moving 100 px left gives 1 px.
      const int pixels = std::max(1, resizeStartPixels_ + pos.x() - resizeStartX_);
      setColWidth(resizeCol_, Twips::FromPixelsX(pixels));
    }
    return;
  }
  // The split pointer is updated only while nothing is being dragged.
  if (allowColResize_ && drag_ == Drag::None) {
    if (ColumnEdgeAt(pos) >= 0)
      viewport()->setCursor(Qt::SplitHCursor);
    else
      viewport()->unsetCursor();
  }
  if (drag_ == Drag::None || !(e->buttons() & Qt::LeftButton)) return;
  long row, col;
  HitTest(e->position().toPoint(), row, col);
  if (row < 0 || col < 0) return;
  // A drag over headings is held to the first data row or column.
  row = std::max(row, fixedRows_);
  col = std::max(col, fixedCols_);
  switch (drag_) {
    case Drag::Rows: SetSelectionInternal(anchorRow_, fixedCols_, row, cols_ - 1, true); break;
    case Drag::Cols: SetSelectionInternal(fixedRows_, anchorCol_, rows_ - 1, col, true); break;
    default: SetSelectionInternal(anchorRow_, anchorCol_, row, col, true); break;
  }
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* e) {
  drag_ = Drag::None;
  resizeCol_ = -1;
  // Click follows every left release, including one that ends a width drag or lands outside the
  // cells.
  if (e->button() == Qt::LeftButton) emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) {
  // DblClick is always emitted; the edit opens only when the double click lands on the current
  // cell, which the press of the same click has normally just made current.
  emit DblClick();
  long row, col;
  if (e->button() == Qt::LeftButton && HitTest(e->position().toPoint(), row, col) && row == row1_ && col == col1_)
    StartEdit(Cell(row, col), false);
}
