/*
 * Checks the FlexGrid table widget at three levels. The first is its cell store: growing,
 * shrinking, inserting and removing rows, text bounds, and the numbered failures 9 for a bad index
 * and 5 for a bad size. The second is the selection and the tab-and-CR-LF block text that Clip
 * reads and setClip writes. The third is its keyboard, mouse and edit signals, plus scrolling and
 * sizing. Every interactive test drives the real widget with QTest events, so those tests need a
 * shown, exposed window.
 */
#include "platform/FlexGrid.h"

#include <QApplication>
#include <functional>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/Twips.h"
#include "runtime/RuntimeFailure.h"
#include "support/Waits.h"

namespace {

// A grid like the point grids: one heading row, one number column.
struct PointGrid {
  // The grid under test. Row 0 is a fixed heading and column 0 is a fixed column holding each
  // row's number as text.
  FlexGrid g;
  // The defaults give data rows 1 to 5 and data columns 1 to 3. The size leaves room for the mouse
  // tests to hit visible cells.
  PointGrid(long rows = 6, long cols = 4) {
    g.setCols(cols);
    g.setRows(rows);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.resize(400, 300);
    for (long r = 1; r < rows; ++r) g.setTextMatrix(r, 0, std::to_string(r));
  }
  // Reads every column of a row, the fixed number column included, so expectations show whether a
  // fixed cell was written.
  std::vector<std::string> Row(long r) const {
    std::vector<std::string> out;
    for (long c = 0; c < g.Cols(); ++c) out.push_back(g.TextMatrix(r, c));
    return out;
  }
};

// Returns the failure number a call raises, or 0 if it raises nothing. Any other exception passes
// through.
int FailureNumber(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::RuntimeFailure& e) {
    return e.number;
  }
  return 0;
}

TEST(FlexGrid, RowsGrowWithBlankRowsAndShrinkFromTheEnd) {
  PointGrid p(4, 3);
  p.g.setTextMatrix(3, 1, "last");
  p.g.setRowData(2, 7);
  // Growing keeps existing texts and row data and adds blank rows.
  p.g.setRows(6);
  EXPECT_EQ(p.g.Rows(), 6);
  EXPECT_EQ(p.g.TextMatrix(3, 1), "last");
  EXPECT_EQ(p.g.TextMatrix(5, 1), "");
  EXPECT_EQ(p.g.RowData(2), 7);
  // Shrinking drops rows from the end only.
  p.g.setRows(3);
  EXPECT_EQ(p.g.Rows(), 3);
  EXPECT_EQ(p.g.TextMatrix(2, 0), "2");
  p.g.setRows(4);
  // Texts of rows removed by shrinking are not restored.
  EXPECT_EQ(p.g.TextMatrix(3, 1), "") << "a dropped row comes back blank";
}

TEST(FlexGrid, BadIndexesAndSizesRaise) {
  PointGrid p(3, 3);
  // In a 3-row grid, row 3 is out of range. A bad index raises 9 for reads, writes, RemoveItem and
  // AddItem alike.
  EXPECT_EQ(FailureNumber([&] { p.g.TextMatrix(3, 0); }), 9);
  EXPECT_EQ(FailureNumber([&] { p.g.setTextMatrix(0, -1, "x"); }), 9);
  EXPECT_EQ(FailureNumber([&] { p.g.RemoveItem(3); }), 9);
  EXPECT_EQ(FailureNumber([&] { p.g.AddItem("x", 5); }), 9);
  // Row counts outside 0..kMaxRows raise 5.
  EXPECT_EQ(FailureNumber([&] { p.g.setRows(FlexGrid::kMaxRows + 1); }), 5);
  EXPECT_EQ(FailureNumber([&] { p.g.setRows(-1); }), 5);
  p.g.setRows(FlexGrid::kMaxRows);
  // A full grid refuses one more row with 5 and keeps its count.
  EXPECT_EQ(FailureNumber([&] { p.g.AddItem(""); }), 5);
  EXPECT_EQ(p.g.Rows(), FlexGrid::kMaxRows);
}

TEST(FlexGrid, SelectionIsOrderedWhateverTheDirection) {
  PointGrid p;
  // The corners are given bottom-right first. GetSelection, Row and RowSel must still report them
  // top-left first.
  p.g.Select(4, 3, 2, 1);
  long r1, c1, r2, c2;
  p.g.GetSelection(r1, c1, r2, c2);
  EXPECT_EQ((std::vector<long>{r1, c1, r2, c2}), (std::vector<long>{2, 1, 4, 3}));
  EXPECT_EQ(p.g.Row(), 2);
  EXPECT_EQ(p.g.RowSel(), 4);

  // The same by dragging the mouse from bottom-right to top-left.
  p.g.show();
  // Mouse events only reach a viewport that has been mapped.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.g, kWindowSystemWaitMs));
  const QPoint from = p.g.CellRect(5, 3).center();
  const QPoint to = p.g.CellRect(1, 1).center();
  QTest::mousePress(p.g.viewport(), Qt::LeftButton, {}, from);
  // The move event is built by hand so that it carries the held left button in its button state.
  QMouseEvent move(QEvent::MouseMove, to, p.g.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(p.g.viewport(), &move);
  QTest::mouseRelease(p.g.viewport(), Qt::LeftButton, {}, to);
  p.g.GetSelection(r1, c1, r2, c2);
  // Dragging from (5,3) to (1,1) gives the same ordered block as Select would.
  EXPECT_EQ((std::vector<long>{r1, c1, r2, c2}), (std::vector<long>{1, 1, 5, 3}));
}

TEST(FlexGrid, ColumnsWidenByDraggingAHeadingEdgeOnlyWhereAllowed) {
  PointGrid p;
  p.g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.g, kWindowSystemWaitMs));
  auto drag = [&](long row, long col, int dx) {
    const QRect cell = p.g.CellRect(row, col);
    // The press lands one pixel past the cell's right edge, on the border between columns 2 and 3.
    const QPoint from(cell.right() + 1, cell.center().y()), to = from + QPoint(dx, 0);
    QTest::mousePress(p.g.viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, p.g.viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(p.g.viewport(), &move);
    QTest::mouseRelease(p.g.viewport(), Qt::LeftButton, {}, to);
  };
  const double before = p.g.ColWidth(2);
  drag(0, 2, 30);
  // Column resizing is off by default, so the drag changes nothing.
  EXPECT_DOUBLE_EQ(p.g.ColWidth(2), before) << "not allowed";
  p.g.setAllowUserResizingCols(true);
  // With resizing allowed, a border in a data row still does not resize.
  drag(3, 2, 30);
  EXPECT_DOUBLE_EQ(p.g.ColWidth(2), before) << "only a heading's edge";
  drag(0, 2, 30);
  // The tolerance is one pixel's worth of twips, since the drag is measured in pixels and stored
  // in twips.
  EXPECT_NEAR(p.g.ColWidth(2), before + Twips::FromPixelsX(30), Twips::PerPixelX());
  drag(0, 2, -10000);
  // A drag far past the left edge leaves a positive width, not zero or less.
  EXPECT_GT(p.g.ColWidth(2), 0) << "never narrower than a pixel";
}

TEST(FlexGrid, ClipReadsTheSelectedBlock) {
  PointGrid p;
  p.g.setTextMatrix(1, 1, "a");
  p.g.setTextMatrix(1, 2, "b");
  p.g.setTextMatrix(2, 1, "c");
  p.g.setTextMatrix(2, 2, "d");
  p.g.Select(2, 2, 1, 1);
  // Cells are joined by a tab and rows by CR LF, with no break after the last row.
  EXPECT_EQ(p.g.Clip(), "a\tb\r\nc\td");
  // A one-cell selection clips just that cell.
  p.g.Select(2, 2);
  EXPECT_EQ(p.g.Clip(), "d");
}

TEST(FlexGrid, PasteFillsTheSelectionAndNothingElse) {
  PointGrid p;
  for (long r = 1; r < 6; ++r)
    for (long c = 1; c < 4; ++c) p.g.setTextMatrix(r, c, "old");
  p.g.Select(2, 1, 3, 2);
  // The 2 by 2 block fills rows 2 to 3 and columns 1 to 2. The final CR LF does not start a third,
  // empty row.
  p.g.setClip("x\ty\r\nz\tw\r\n");
  EXPECT_EQ(p.Row(2), (std::vector<std::string>{"2", "x", "y", "old"}));
  EXPECT_EQ(p.Row(3), (std::vector<std::string>{"3", "z", "w", "old"}));
  EXPECT_EQ(p.Row(4), (std::vector<std::string>{"4", "old", "old", "old"})) << "the trailing line break blanks nothing";
  EXPECT_EQ(p.Row(1), (std::vector<std::string>{"1", "old", "old", "old"}));
}

TEST(FlexGrid, PasteFromOneCellSpreadsAndStopsAtTheGridEdges) {
  PointGrid p(4, 3);  // data rows 1..3, data columns 1..2
  p.g.Select(2, 2);
  // From a single cell the block spreads right and down. Cells past the last column and lines past
  // the last row are dropped rather than added.
  p.g.setClip("a\tb\tc\nd\te\tf\rg\th\ti\nj");
  EXPECT_EQ(p.Row(2), (std::vector<std::string>{"2", "", "a"}));
  EXPECT_EQ(p.Row(3), (std::vector<std::string>{"3", "", "d"}));
  EXPECT_EQ(p.g.Rows(), 4) << "a paste never grows the grid";
  EXPECT_EQ(p.g.Cols(), 3);
}

TEST(FlexGrid, PasteAndFillNeverWriteFixedCells) {
  PointGrid p(4, 3);
  p.g.setTextMatrix(0, 1, "Station");
  // This selection takes in fixed row 0 and fixed column 0. Block cells map to grid cells by
  // position, so v11 lands on (1,1), while the h and n cells that fall on fixed cells are skipped.
  p.g.Select(0, 0, 2, 2);
  p.g.setClip("h0\th1\th2\nn1\tv11\tv12\nn2\tv21\tv22");
  EXPECT_EQ(p.Row(0), (std::vector<std::string>{"", "Station", ""}));
  EXPECT_EQ(p.Row(1), (std::vector<std::string>{"1", "v11", "v12"}));
  // FillSelection blanks only the non-fixed cells of the same selection.
  p.g.FillSelection("");
  EXPECT_EQ(p.Row(1), (std::vector<std::string>{"1", "", ""}));
  EXPECT_EQ(p.g.TextMatrix(0, 1), "Station");
  p.g.setClip("");  // an empty clipboard changes nothing
  EXPECT_EQ(p.Row(0), (std::vector<std::string>{"", "Station", ""}));
}

TEST(FlexGrid, FillRepeatWritesEveryNonFixedCellOfTheSelection) {
  PointGrid p(4, 3);
  p.g.Select(1, 1, 3, 2);
  // With flexFillRepeat, setText writes every non-fixed cell of the selection. With flexFillSingle
  // it writes only the current cell, here (1,1), leaving (1,2) as it was.
  p.g.setFillStyle(FlexGrid::flexFillRepeat);
  p.g.setText("7");
  EXPECT_EQ(p.Row(3), (std::vector<std::string>{"3", "7", "7"}));
  p.g.setFillStyle(FlexGrid::flexFillSingle);
  p.g.setText("1");
  EXPECT_EQ(p.Row(1), (std::vector<std::string>{"1", "1", "7"}));
}

TEST(FlexGrid, AddItemAndRemoveItemKeepTheOtherRows) {
  PointGrid p(4, 3);
  p.g.setTextMatrix(1, 1, "a");
  p.g.setTextMatrix(2, 1, "b");
  p.g.setTextMatrix(3, 1, "c");
  // The new row goes in at index 2, pushing old row 2 down to 3.
  p.g.AddItem("\t\t\t", 2);  // more cells than columns: the rest are dropped
  // Without an index the row is appended, and its tab-separated parts fill columns 0 and 1.
  p.g.AddItem("n\tx");
  EXPECT_EQ(p.g.Rows(), 6);
  EXPECT_EQ(p.Row(1), (std::vector<std::string>{"1", "a", ""}));
  EXPECT_EQ(p.Row(2), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(p.Row(3), (std::vector<std::string>{"2", "b", ""}));
  EXPECT_EQ(p.Row(5), (std::vector<std::string>{"n", "x", ""}));
  // The first call removes old row 1. The second removes the blank row that had moved up into its
  // place.
  p.g.RemoveItem(1);
  p.g.RemoveItem(1);
  EXPECT_EQ(p.g.Rows(), 4);
  EXPECT_EQ(p.Row(1), (std::vector<std::string>{"2", "b", ""}));
  EXPECT_EQ(p.Row(2), (std::vector<std::string>{"3", "c", ""}));
}

TEST(FlexGrid, CellTextsAreKeptAsTypedAndBounded) {
  PointGrid p(3, 3);
  p.g.setTextMatrix(1, 1, "  1,250.5 ");
  // Texts are stored as typed, with no trimming or number formatting.
  EXPECT_EQ(p.g.TextMatrix(1, 1), "  1,250.5 ");
  p.g.setTextMatrix(1, 2, std::string(FlexGrid::kMaxCellText + 10, 'x'));
  // Longer texts are cut to kMaxCellText characters.
  EXPECT_EQ(p.g.TextMatrix(1, 2).size(), FlexGrid::kMaxCellText);
}

TEST(FlexGrid, ImplementsTextGrid) {
  PointGrid p(3, 3);
  // Code written against rt::TextGrid reaches the same cells through this base reference.
  rt::TextGrid& t = p.g;
  t.setTextMatrix(2, 2, "9");
  EXPECT_EQ(t.Rows(), 3);
  EXPECT_EQ(t.Cols(), 3);
  EXPECT_EQ(t.TextMatrix(2, 2), "9");
}

struct EditingGrid : PointGrid {
  std::vector<int> keyDowns;
  EditingGrid() {
    g.setEditable(true);
    g.show();
    // The letter filter of the point grids: E..Z and e..z are dropped.
    QObject::connect(&g, &FlexGrid::KeyPressEdit, [](long, long, int& k) {
      if ((k >= 69 && k <= 90) || (k >= 97 && k <= 122)) k = 0;
    });
  }
};

TEST(FlexGrid, KeyPressEditDropsCharacters) {
  EditingGrid e;
  e.g.Select(1, 1);
  // The first accepted character opens the editor. The e is dropped, so 1.5e3 becomes 1.53.
  QTest::keyClicks(&e.g, "1.5e3");
  EXPECT_TRUE(e.g.IsEditing());
  EXPECT_EQ(e.g.EditText(), "1.53");
  // Return commits the editor text to the cell.
  QTest::keyClick(&e.g, Qt::Key_Return);
  EXPECT_FALSE(e.g.IsEditing());
  EXPECT_EQ(e.g.TextMatrix(1, 1), "1.53");
}

TEST(FlexGrid, ADroppedFirstCharacterOpensNoEditAndKeepsTheCell) {
  EditingGrid e;
  e.g.setTextMatrix(1, 1, "12");
  e.g.Select(1, 1);
  // When the key that would open an edit is dropped, no editor opens and the cell keeps its text.
  QTest::keyClick(&e.g, Qt::Key_X);
  EXPECT_FALSE(e.g.IsEditing());
  EXPECT_EQ(e.g.TextMatrix(1, 1), "12");
}

TEST(FlexGrid, ValidateEditCancelKeepsTheEditorOpen) {
  EditingGrid e;
  e.g.setTextMatrix(1, 1, "old");
  std::string seen;
  QObject::connect(&e.g, &FlexGrid::ValidateEdit, [&](long row, long col, bool& cancel) {
    seen = e.g.EditText();
    // The handler sees the editor's text before it is committed. Setting cancel refuses the commit
    // for that exact text.
    cancel = row == 1 && col == 1 && seen == "1..2";
  });
  e.g.Select(1, 1);
  QTest::keyClicks(&e.g, "1..2");
  QTest::keyClick(&e.g, Qt::Key_Return);
  EXPECT_EQ(seen, "1..2");
  // After a cancel the editor stays open with the text unchanged, and the cell keeps its old
  // value.
  EXPECT_TRUE(e.g.IsEditing());
  EXPECT_EQ(e.g.EditText(), "1..2");
  EXPECT_EQ(e.g.TextMatrix(1, 1), "old");
  // Fixing the text lets the edit end.
  QTest::keyClick(&e.g, Qt::Key_Backspace);
  QTest::keyClick(&e.g, Qt::Key_Backspace);
  QTest::keyClick(&e.g, Qt::Key_Return);
  EXPECT_FALSE(e.g.IsEditing());
  EXPECT_EQ(e.g.TextMatrix(1, 1), "1.");
  // Escape drops an edit.
  QTest::keyClicks(&e.g, "9");
  QTest::keyClick(&e.g, Qt::Key_Escape);
  EXPECT_EQ(e.g.TextMatrix(1, 1), "1.");
}

TEST(FlexGrid, FixedCellsAndReadOnlyGridsAreNotEdited) {
  EditingGrid e;
  // Column 0 is fixed, so typing there opens no editor.
  e.g.Select(1, 0);
  QTest::keyClicks(&e.g, "5");
  EXPECT_FALSE(e.g.IsEditing());
  e.g.setEditable(false);
  e.g.Select(1, 1);
  QTest::keyClicks(&e.g, "5");
  EXPECT_FALSE(e.g.IsEditing());
  EXPECT_EQ(e.g.TextMatrix(1, 1), "");
}

TEST(FlexGrid, KeysReachKeyDownBeforeTheGridActs) {
  EditingGrid e;
  std::vector<std::pair<int, int>> downs, ups;
  // Key codes arrive as small numbers, 46 for Delete, 67 for C and 86 for V. The shift mask is 1
  // for Shift and 2 for Ctrl.
  QObject::connect(&e.g, &FlexGrid::KeyDown, [&](int& code, int shift) {
    // Shift and Ctrl send their own key events, which are skipped so only the four tested keys are
    // counted.
    if (code >= 16 && code <= 18) return;  // the modifier keys themselves
    downs.push_back({code, shift});
    // Zeroing the code cancels Delete, Ctrl+C and Ctrl+V. Shift+Delete passes through, yet the
    // cell still keeps its text.
    if (code == 46 || (code == 67 && shift == 2) || (code == 86 && shift == 2)) code = 0;
  });
  QObject::connect(&e.g, &FlexGrid::KeyUp, [&](int& code, int shift) {
    if (code < 16 || code > 18) ups.push_back({code, shift});
  });
  e.g.setTextMatrix(1, 1, "keep");
  e.g.Select(1, 1);
  QTest::keyClick(&e.g, Qt::Key_Delete);
  QTest::keyClick(&e.g, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(&e.g, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(&e.g, Qt::Key_Delete, Qt::ShiftModifier);
  ASSERT_EQ(downs.size(), 4u);
  EXPECT_EQ(downs[0], (std::pair<int, int>{46, 0}));
  EXPECT_EQ(downs[1], (std::pair<int, int>{67, 2}));
  EXPECT_EQ(downs[2], (std::pair<int, int>{86, 2}));
  EXPECT_EQ(downs[3], (std::pair<int, int>{46, 1}));
  // KeyUp is raised for all four keys, including those whose KeyDown code was zeroed.
  EXPECT_EQ(ups.size(), 4u);
  EXPECT_EQ(e.g.TextMatrix(1, 1), "keep") << "the grid has no delete of its own";
  EXPECT_FALSE(e.g.IsEditing());
}

TEST(FlexGrid, AFailureInAHandlerIsShownAndGoesNoFurther) {
  TestServices services;
  // Messages go to the test services while scope lives, so a shown failure can be read back.
  ScopedServices scope(services);
  EditingGrid e;
  QObject::connect(&e.g, &FlexGrid::KeyDown, [](int& code, int) {
    // A failure thrown from a signal handler must not escape the key event.
    if (code == 67) throw rt::RuntimeFailure(521, "Can't open Clipboard");
  });
  e.g.Select(1, 1);
  QTest::keyClick(&e.g, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(services.messages.size(), 1u);
  // The grid catches the failure and shows one message made of the description, a comma and the
  // number.
  EXPECT_EQ(services.messages[0].text, "Can't open Clipboard, 521");
  EXPECT_EQ(services.messages[0].title, "Zelo Bridge Backwater V2");
}

TEST(FlexGrid, MouseDownCarriesButtonShiftAndPosition) {
  EditingGrid e;
  std::vector<int> buttons, shifts;
  // Buttons arrive as 1 for left and 2 for right, with the same shift mask as KeyDown.
  QObject::connect(&e.g, &FlexGrid::MouseDown, [&](int b, int s, double x, double y) {
    buttons.push_back(b);
    shifts.push_back(s);
    EXPECT_GT(x, 0);
    EXPECT_GT(y, 0);
  });
  int clicks = 0;
  QObject::connect(&e.g, &FlexGrid::Click, [&] { ++clicks; });
  e.g.Select(1, 1);
  const QPoint at = e.g.CellRect(3, 2).center();
  QTest::mouseClick(e.g.viewport(), Qt::RightButton, Qt::ShiftModifier, at);
  // A right click reports MouseDown but leaves the current cell where it was.
  EXPECT_EQ(e.g.Row(), 1) << "the right button keeps the selection for the context menu";
  QTest::mouseClick(e.g.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
  EXPECT_EQ(buttons, (std::vector<int>{2, 1}));
  EXPECT_EQ(shifts, (std::vector<int>{1, 2}));
  EXPECT_EQ(e.g.Row(), 3);
  EXPECT_EQ(e.g.Col(), 2);
  // Only one of the two clicks raises Click.
  EXPECT_EQ(clicks, 1);
}

TEST(FlexGrid, FixedAndFrozenRowsStayInViewWhenScrolling) {
  FlexGrid g;
  g.setCols(3);
  g.setRows(200);
  g.setFixedRows(1);
  // Row 0 is fixed and rows 1 and 2 are frozen, so all three stay on screen whatever the top row.
  g.setFrozenRows(2);
  g.resize(300, 200);
  g.show();
  g.setTopRow(150);
  EXPECT_FALSE(g.CellRect(0, 1).isEmpty());
  EXPECT_FALSE(g.CellRect(1, 1).isEmpty());
  EXPECT_FALSE(g.CellRect(2, 1).isEmpty());
  // Row 3 is scrolled out of view, and an out-of-view cell has an empty rectangle.
  EXPECT_TRUE(g.CellRect(3, 1).isEmpty());
  EXPECT_FALSE(g.CellRect(150, 1).isEmpty());
  EXPECT_LT(g.CellRect(2, 1).top(), g.CellRect(150, 1).top());
  g.setTopRow(10000);  // clamped to the last row that fills the view
  EXPECT_FALSE(g.CellRect(199, 1).isEmpty());
  g.setTopRow(0);
  // The top row can't go above the first scrolling row, which here is 3: one fixed row plus two
  // frozen rows.
  EXPECT_EQ(g.TopRow(), 3);
}

TEST(FlexGrid, ScrollBarsShowOnlyWhileThereIsSomewhereToScroll) {
  PointGrid p(6, 4);
  p.g.show();
  QApplication::processEvents();
  EXPECT_FALSE(p.g.verticalScrollBar()->isVisible());
  EXPECT_FALSE(p.g.horizontalScrollBar()->isVisible());
  const int roomWithoutBars = p.g.viewport()->width();
  p.g.setRows(200);
  QApplication::processEvents();
  EXPECT_TRUE(p.g.verticalScrollBar()->isVisible());
  EXPECT_FALSE(p.g.horizontalScrollBar()->isVisible());
  p.g.setRows(6);
  QApplication::processEvents();
  EXPECT_FALSE(p.g.verticalScrollBar()->isVisible());
  // When the vertical bar goes away, the viewport regains exactly the width it had before the bar
  // appeared.
  EXPECT_EQ(p.g.viewport()->width(), roomWithoutBars) << "the cells get the bar's room back";
}

// Grown from a size that needed both bars to one its cells just fit, the grid
// drops both: each bar alone would keep the other needed.
TEST(FlexGrid, BothBarsGoWhenTheCellsFitTheWholeInside) {
  PointGrid p(20, 4);
  p.g.show();
  int w = 0, h = 0;
  for (long c = 0; c < p.g.Cols(); ++c) w += Twips::ToPixelsX(p.g.ColWidth(c));
  for (long r = 0; r < p.g.Rows(); ++r) h += Twips::ToPixelsY(p.g.RowHeight(r));
  // The frame is counted on both sides.
  const int border = 2 * p.g.frameWidth();
  p.g.resize(w / 2, h / 2);
  QApplication::processEvents();
  ASSERT_TRUE(p.g.verticalScrollBar()->isVisible());
  ASSERT_TRUE(p.g.horizontalScrollBar()->isVisible());
  p.g.resize(w + border, h + border);
  QApplication::processEvents();
  EXPECT_FALSE(p.g.verticalScrollBar()->isVisible());
  EXPECT_FALSE(p.g.horizontalScrollBar()->isVisible());
  // At this size the viewport matches the summed cell sizes exactly.
  EXPECT_EQ(p.g.viewport()->width(), w);
  EXPECT_EQ(p.g.viewport()->height(), h);
  // One pixel short in height: the vertical bar, and then the horizontal one for its room.
  p.g.resize(w + border, h + border - 1);
  QApplication::processEvents();
  EXPECT_TRUE(p.g.verticalScrollBar()->isVisible());
}

// With redraw off a bulk load grows the grid without laying it out; turning
// redraw on lays it out once, as after each change.
TEST(FlexGrid, RedrawOffLaysOutOnceWhenTurnedOn) {
  PointGrid p(6, 4);
  p.g.show();
  QApplication::processEvents();
  p.g.setRedraw(false);
  for (long r = 6; r <= 200; ++r) p.g.setRows(r + 1);
  EXPECT_EQ(p.g.Rows(), 201);
  // While redraw is off, no layout runs, so the scroll range is still empty after 195 row
  // additions.
  EXPECT_EQ(p.g.verticalScrollBar()->maximum(), 0);
  p.g.setRedraw(true);
  QApplication::processEvents();
  EXPECT_TRUE(p.g.verticalScrollBar()->isVisible());
  const int laidOut = p.g.verticalScrollBar()->maximum();
  EXPECT_GT(laidOut, 150);
  p.g.setRows(200);
  p.g.setRows(201);
  // Shrinking and regrowing by one row with redraw on gives the same range that the single layout
  // produced.
  EXPECT_EQ(p.g.verticalScrollBar()->maximum(), laidOut) << "the same as laid out change by change";
}

TEST(FlexGrid, KeyboardMovesAndKeepsTheCurrentCellInView) {
  FlexGrid g;
  g.setCols(4);
  g.setRows(FlexGrid::kMaxRows);
  g.resize(300, 200);
  g.show();
  g.Select(1, 1);
  // Ctrl+End moves to the last row and column and scrolls that cell into view.
  QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(g.Row(), FlexGrid::kMaxRows - 1);
  EXPECT_EQ(g.Col(), 3);
  EXPECT_FALSE(g.CellRect(g.Row(), g.Col()).isEmpty());
  QTest::keyClick(&g, Qt::Key_Up, Qt::ShiftModifier);
  QTest::keyClick(&g, Qt::Key_Left, Qt::ShiftModifier);
  long r1, c1, r2, c2;
  g.GetSelection(r1, c1, r2, c2);
  // Shift with the arrows extends the selection from the last cell, which stays as one corner.
  EXPECT_EQ((std::vector<long>{r1, c1, r2, c2}), (std::vector<long>{FlexGrid::kMaxRows - 2, 2, FlexGrid::kMaxRows - 1, 3}));
  QTest::keyClick(&g, Qt::Key_Home, Qt::ControlModifier);
  // Ctrl+Home returns to row 1 and scrolls back to it.
  EXPECT_EQ(g.Row(), 1);
  EXPECT_FALSE(g.CellRect(1, 1).isEmpty());
}

TEST(FlexGrid, HeadingWithLineBreakNeedsTwoLines) {
  FlexGrid g;
  g.setCols(2);
  g.setRows(2);
  const double oneLine = g.RowHeight(0);
  g.setTextMatrix(0, 1, "Station\r\n(ft)");
  // A CR LF in a heading grows only the heading row, to fit two lines.
  EXPECT_GT(g.RowHeight(0), 1.6 * oneLine) << "the heading row shows both lines";
  EXPECT_DOUBLE_EQ(g.RowHeight(1), oneLine);
  // A height set explicitly replaces the grown one.
  g.setRowHeight(0, 3 * oneLine);
  EXPECT_DOUBLE_EQ(g.RowHeight(0), 3 * oneLine);
  g.AutoSize(1);
  const double w = g.ColWidth(1);
  g.setTextMatrix(0, 1, "Station(ft)");
  g.AutoSize(1);
  // The same text on one line is wider than its widest line, so AutoSize must be measuring line by
  // line.
  EXPECT_LT(w, g.ColWidth(1)) << "the widest line counts, not the whole text";
}

TEST(FlexGrid, AutoSizeWorksInTwips) {
  FlexGrid g;
  g.setCols(3);
  g.setRows(3);
  g.setTextMatrix(1, 1, "W");
  g.setTextMatrix(2, 2, "WWWWWWWWWW");
  g.AutoSize(1, 2);
  const double narrow = g.ColWidth(1), wide = g.ColWidth(2);
  EXPECT_LT(narrow, wide);
  const double textTwips = Twips::FromPixelsX(QFontMetrics(g.font()).horizontalAdvance("WWWWWWWWWW"));
  EXPECT_GE(wide, textTwips);
  // Each column's width is measured in twips. It is at least the text's width and less than 200
  // twips more.
  EXPECT_LT(wide, textTwips + 200);
  // A fourth argument adds that many twips to each measured width.
  g.AutoSize(1, 2, false, 50);
  EXPECT_DOUBLE_EQ(g.ColWidth(1), narrow + 50);
  // With the third argument true, every column in the range takes the widest column's width.
  g.AutoSize(1, 2, true);
  EXPECT_DOUBLE_EQ(g.ColWidth(1), wide);
}

TEST(FlexGrid, RowNumbersAndHeadingsSelectWholeRowsAndColumns) {
  PointGrid p(8, 4);
  p.g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.g, kWindowSystemWaitMs));
  long r1, c1, r2, c2;
  // Clicking a row-number cell selects that whole row across data columns 1 to 3. A shift-click on
  // another row number extends the selection to the rows between.
  QTest::mouseClick(p.g.viewport(), Qt::LeftButton, {}, p.g.CellRect(5, 0).center());
  QTest::mouseClick(p.g.viewport(), Qt::LeftButton, Qt::ShiftModifier, p.g.CellRect(3, 0).center());
  p.g.GetSelection(r1, c1, r2, c2);
  EXPECT_EQ((std::vector<long>{r1, c1, r2, c2}), (std::vector<long>{3, 1, 5, 3}));
  // Clicking a heading selects its column across all data rows, 1 to 7.
  QTest::mouseClick(p.g.viewport(), Qt::LeftButton, {}, p.g.CellRect(0, 2).center());
  p.g.GetSelection(r1, c1, r2, c2);
  EXPECT_EQ((std::vector<long>{r1, c1, r2, c2}), (std::vector<long>{1, 2, 7, 2}));
}

TEST(FlexGrid, WholeRowSelection) {
  PointGrid p;
  p.g.setSelectionMode(FlexGrid::flexSelectionByRow);
  // In row mode the selection spans whole rows. SelectedRows counts rows 2 to 4, and Col and
  // ColSel cover every data column.
  p.g.Select(4, 2, 2, 2);
  EXPECT_EQ(p.g.SelectedRows(), 3);
  EXPECT_EQ(p.g.SelectedRow(0), 2);
  EXPECT_EQ(p.g.Col(), 1);
  EXPECT_EQ(p.g.ColSel(), 3);
}

}  // namespace
