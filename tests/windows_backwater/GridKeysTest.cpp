// Keys as a user presses them, into every kind of grid of the main road: the
// valley point grid, the design-discharge grid, the backwater results grid and
// the piers grid, each with a cell being edited and without. Every event goes
// to the widget that has the focus at that moment (the cell editor while one
// is open), modifier keys going down first, as a keyboard sends them.
#include <QMdiSubWindow>

#include "BackwaterFixture.h"
#include "support/Waits.h"

namespace {

class GridKeys : public BackwaterTest {
 protected:
  void SetUp() override {
    BackwaterTest::SetUp();
    area->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(area, kWindowSystemWaitMs));
  }

  // Brings the grid's window to the front and gives the grid the focus, with
  // no edit open and the current cell at (row, col).
  void FocusGrid(FlexGrid& g, long row, long col) {
    g.CancelEdit();
    for (QWidget* w = &g; w; w = w->parentWidget())
      if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
        sub->show();
        area->setActiveSubWindow(sub);
      }
    g.setFocus(Qt::OtherFocusReason);
    g.Select(std::min(row, g.Rows() - 1), std::min(col, g.Cols() - 1));
  }

  // One key press and release, each sent to the focus widget of that moment.
  static void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* down = QApplication::focusWidget();
    ASSERT_NE(down, nullptr);
    QTest::keyPress(down, key, mods);
    QWidget* up = QApplication::focusWidget();
    ASSERT_NE(up, nullptr);
    QTest::keyRelease(up, key, mods);
  }
};

TEST_F(GridKeys, NoKeyOrCombinationEndsTheProgramInAnyGrid) {
  std::vector<Qt::Key> keys;
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) keys.push_back(static_cast<Qt::Key>(k));
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) keys.push_back(static_cast<Qt::Key>(k));
  for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k) keys.push_back(static_cast<Qt::Key>(k));
  for (Qt::Key k : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End,
                    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return,
                    Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Insert,
                    Qt::Key_Space, Qt::Key_Period, Qt::Key_Comma})
    keys.push_back(k);
  const Qt::KeyboardModifiers mods[] = {
      Qt::NoModifier,
      Qt::ShiftModifier,
      Qt::ControlModifier,
      Qt::AltModifier,
      Qt::ControlModifier | Qt::ShiftModifier,
      Qt::ControlModifier | Qt::AltModifier,
      Qt::ShiftModifier | Qt::AltModifier,
  };
  services.clipboard = "7\t8";
  bw->Display();
  piers->Display();
  struct Target {
    const char* name;
    FlexGrid* grid;
  };
  const Target grids[] = {{"valley", valley->grdXSection},
                          {"design Q", bw->grdDesignQs},
                          {"results", bw->grdBackWaterCols},
                          {"piers", piers->grdPiers}};
  for (const Target& t : grids) {
    FlexGrid& g = *t.grid;
    for (bool editing : {false, true}) {
      for (Qt::Key key : keys) {
        for (Qt::KeyboardModifiers m : mods) {
          FocusGrid(g, 1, 1);
          if (editing) g.EditCell();
          Press(key, m);
          if (HasFatalFailure()) return;
          ASSERT_GE(g.Rows(), 1) << t.name;
        }
      }
      g.CancelEdit();
    }
  }
  // Every grid still works: the valley grid takes a typed number.
  FocusGrid(*valley->grdXSection, 2, 1);
  Press(Qt::Key_4);
  Press(Qt::Key_Return);
  EXPECT_EQ(valley->grdXSection->TextMatrix(2, 1), "4");
}

struct KeyCase {
  const char* name;
  std::string before;  // the cell's text first
  bool edit;           // an edit holding the cell's text is open first (as F2 opens it)
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  std::string after;   // the cell's text after the keys and a final Escape
  long colAfter;       // the current column afterwards
};

TEST_F(GridKeys, KeysThatChangeTheCellText) {
  const auto none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
  const std::vector<KeyCase> cases = {
      {"typed digits and Return", "5", false, {{Qt::Key_1, none}, {Qt::Key_2, none}, {Qt::Key_Return, none}}, "12", 2},
      {"a refused letter opens no edit", "5", false, {{Qt::Key_E, none}, {Qt::Key_E, shift}}, "5", 2},
      {"a refused letter inside an edit", "5", true, {{Qt::Key_X, shift}, {Qt::Key_Return, none}}, "5", 2},
      {"Alt never types a letter past the filter", "5", true, {{Qt::Key_E, alt}, {Qt::Key_Return, none}}, "5", 2},
      {"Delete blanks", "5", false, {{Qt::Key_Delete, none}}, "", 2},
      {"Ctrl+Shift+Delete blanks too", "5", false, {{Qt::Key_Delete, ctrl | shift}}, "", 2},
      {"Ctrl+V pastes", "5", false, {{Qt::Key_V, ctrl}}, "42", 2},
      {"Ctrl+Shift+V does not", "5", false, {{Qt::Key_V, ctrl | shift}}, "5", 2},
      {"Escape restores the old text", "5", false, {{Qt::Key_9, none}, {Qt::Key_Escape, none}}, "5", 2},
      {"Shift+Tab keeps the text and moves back", "", false, {{Qt::Key_1, none}, {Qt::Key_Tab, shift}}, "1", 1},
      {"Backtab likewise", "", false, {{Qt::Key_1, none}, {Qt::Key_Backtab, shift}}, "1", 1},
      {"Tab moves on", "", false, {{Qt::Key_1, none}, {Qt::Key_Tab, none}}, "1", 3},
      {"Shift+Home selects inside the cell", "123", true,
       {{Qt::Key_Left, none}, {Qt::Key_Home, shift}, {Qt::Key_9, none}, {Qt::Key_Return, none}}, "93", 2},
      {"Ctrl+A selects the cell text", "123", true, {{Qt::Key_A, ctrl}, {Qt::Key_7, none}, {Qt::Key_Return, none}}, "7", 2},
      {"Ctrl+Z undoes inside the cell", "", false,
       {{Qt::Key_1, none}, {Qt::Key_A, ctrl}, {Qt::Key_2, none}, {Qt::Key_Z, ctrl}, {Qt::Key_Return, none}}, "1", 2},
      {"Ctrl+Left stays inside the cell", "12", true,
       {{Qt::Key_Left, ctrl}, {Qt::Key_3, none}, {Qt::Key_Return, none}}, "312", 2},
      {"unused keys are dropped inside an edit", "5", true,
       {{Qt::Key_F5, none}, {Qt::Key_PageDown, ctrl}, {Qt::Key_Insert, none}, {Qt::Key_1, none}, {Qt::Key_Return, none}},
       "51", 2},
  };
  FlexGrid& g = *valley->grdXSection;
  for (const KeyCase& c : cases) {
    services.clipboard = "42";
    g.setTextMatrix(3, 2, c.before);
    FocusGrid(g, 3, 2);
    if (c.edit) Press(Qt::Key_F2);
    for (const auto& [key, mods] : c.keys) Press(key, mods);
    Press(Qt::Key_Escape);
    EXPECT_EQ(g.TextMatrix(3, 2), c.after) << c.name;
    EXPECT_EQ(g.Col(), c.colAfter) << c.name;
    EXPECT_EQ(g.Row(), 3) << c.name;
    EXPECT_FALSE(g.IsEditing()) << c.name;
  }
}

// A table typed row by row with Tab: past a row's last column the next cell
// is the first column of the next row, in a grid with a number column and in
// one without; Shift+Tab goes back over the row break, and Tab stays in the
// grid's last cell.
TEST_F(GridKeys, TabCarriesTypingOnToTheNextRow) {
  bw->Display();
  struct Case {
    const char* name;
    FlexGrid* grid;
    long row;
    std::vector<std::string> typed;  // cell texts, Tab between them, Return after the last
  };
  const Case cases[] = {{"valley points", valley->grdXSection, 18, {"1100", "912", "0.05", "1200", "915", "0.06"}},
                        {"design discharges", bw->grdDesignQs, 1, {"200", "9000", "300", "9500"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlexGrid& g = *c.grid;
    const long first = g.FixedCols(), width = g.Cols() - first;
    FocusGrid(g, c.row, first);
    for (size_t i = 0; i < c.typed.size(); ++i) {
      for (const QChar ch : QString::fromStdString(c.typed[i])) Press(static_cast<Qt::Key>(ch.unicode()));
      Press(i + 1 < c.typed.size() ? Qt::Key_Tab : Qt::Key_Return);
    }
    for (size_t i = 0; i < c.typed.size(); ++i)
      EXPECT_EQ(g.TextMatrix(c.row + long(i) / width, first + long(i) % width), c.typed[i]) << i;
    EXPECT_EQ(g.Row(), c.row + 1);
    // Back over the row break, with an edit open and without.
    FocusGrid(g, c.row + 1, first);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(c.row, g.Cols() - 1));
    Press(Qt::Key_Tab);
    Press(Qt::Key_7);
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(c.row, g.Cols() - 1));
    EXPECT_EQ(g.TextMatrix(c.row + 1, first), "7");
    // The last cell keeps the cursor.
    FocusGrid(g, g.Rows() - 1, g.Cols() - 1);
    Press(Qt::Key_Tab);
    EXPECT_EQ(std::pair(g.Row(), g.Col()), std::pair(g.Rows() - 1, g.Cols() - 1));
  }
}

}  // namespace
