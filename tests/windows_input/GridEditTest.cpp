// The editing behaviour shared by the point grids.
#include "InputWindowsFixture.h"
#include "windows/input/InputGridEdit.h"

namespace {

using GridEdit = InputWindows;

// The 'E' keystroke is dropped while the digits and point pass, so "1.5E3" becomes "1.53". That
// text still reads as a number, so FinishEdit accepts it and writes it to the cell.
TEST_F(GridEdit, LettersFromEAreDroppedWhileTyping) {
  FlexGrid& g = *valley->grdXSection;
  g.show();
  Type(g, 1, 1, "1.5E3");
  EXPECT_EQ(g.EditText(), "1.53");
  EXPECT_TRUE(g.FinishEdit());
  EXPECT_EQ(g.TextMatrix(1, 1), "1.53");
  // "A" to "D" pass the filter (D is an exponent letter).
  Type(g, 2, 1, "1D2aBcz");
  // Of "1D2aBcz", '1', 'D', '2' and 'B' pass, while 'a', 'c' and 'z' are dropped. Every lowercase
  // letter is filtered, but uppercase "A" to "D" are not.
  EXPECT_EQ(g.EditText(), "1D2B");
  // The edit is cancelled rather than finished, so "1D2B" is never checked or stored.
  g.CancelEdit();
}

TEST_F(GridEdit, TheLetterFilterTable) {
  // Every 7-bit code is checked. Only "E" to "Z" and "e" to "z" are filtered, so digits,
  // punctuation, control codes and "A" to "D" pass. For example, k = 68 ('D') gives false and k =
  // 69 ('E') gives true.
  for (int k = 0; k < 128; ++k) {
    const bool letterFromE = (k >= 'E' && k <= 'Z') || (k >= 'a' && k <= 'z');
    EXPECT_EQ(InputGridEdit::IsFilteredLetter(k), letterFromE) << k;
  }
}

TEST_F(GridEdit, AFinishedEditMustBeANumberOrBlank) {
  FlexGrid& g = *valley->grdXSection;
  g.show();
  // The cell is seeded with "100" so the test can show that a refused edit leaves the stored value
  // untouched.
  g.setTextMatrix(1, 2, "100");
  Type(g, 1, 2, "1..2");
  // "1..2" is not a number. FinishEdit returns false, shows the message, keeps the grid editing
  // with the typed text, and leaves the cell at "100".
  EXPECT_FALSE(g.FinishEdit());
  EXPECT_EQ(LastMessage(), "Value entered can not be evaluated as a number. Please re-enter.");
  // The message box has no title of its own, so it carries the program title.
  EXPECT_EQ(services.messages.back().title, "Zelo Bridge Backwater V2") << "a box without a title of its own";
  EXPECT_TRUE(g.IsEditing());
  EXPECT_EQ(g.EditText(), "1..2");
  EXPECT_EQ(g.TextMatrix(1, 2), "100");
  g.CancelEdit();

  // The messages are cleared so that the check below covers only the blank and comma entries.
  services.messages.clear();
  // Whitespace alone counts as blank. It is accepted and stored exactly as typed, not trimmed.
  Type(g, 1, 2, "   ");
  EXPECT_TRUE(g.FinishEdit());
  EXPECT_EQ(g.TextMatrix(1, 2), "   ");
  // Surrounding spaces and a thousands comma are accepted, and the text is stored as typed.
  Type(g, 1, 3, " 1,000.5 ");
  EXPECT_TRUE(g.FinishEdit());
  EXPECT_EQ(g.TextMatrix(1, 3), " 1,000.5 ");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(GridEdit, CtrlCCopiesTheBlockAndOnlyCtrlAlone) {
  FlexGrid& g = *valley->grdXSection;
  g.show();
  SetRow(g, 1, {"0", "110", "0.05"});
  SetRow(g, 2, {"50", "100", ""});
  // The clipboard is preset so a key combination that wrote nothing can be told from one that
  // wrote.
  services.clipboard = "earlier";
  g.Select(1, 1, 2, 3);
  // Ctrl+Shift+C and Ctrl+Alt+C leave the clipboard alone. Only Ctrl with no other modifier
  // copies.
  QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(services.clipboard, "earlier");
  QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(services.clipboard, "earlier");
  QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
  // Cells are joined by tabs and rows by CRLF, with no separator after the last row. Row 2's empty
  // third cell leaves that row ending in a tab.
  EXPECT_EQ(services.clipboard, "0\t110\t0.05\r\n50\t100\t");
  // An empty cell still replaces what the clipboard held.
  g.Select(5, 2);
  QTest::keyClick(&g, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(services.clipboard, "");
}

TEST_F(GridEdit, ShiftDeleteBlanksTheBlockButNeverTheRowNumbers) {
  FlexGrid& g = *valley->grdXSection;
  g.show();
  SetRow(g, 1, {"0", "110", "0.05"});
  SetRow(g, 2, {"50", "100", "0.04"});
  SetRow(g, 3, {"100", "110", ""});
  // The block starts in column 0, which holds the row numbers, and runs to column 2.
  g.Select(1, 0, 2, 2);
  QTest::keyClick(&g, Qt::Key_Delete, Qt::ShiftModifier);
  // Column 0 keeps its numbers 1 and 2, while columns 1 and 2 of the block are blanked.
  EXPECT_EQ(g.TextMatrix(1, 0), "1");
  EXPECT_EQ(g.TextMatrix(2, 0), "2");
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  EXPECT_EQ(g.TextMatrix(2, 2), "");
  EXPECT_EQ(g.TextMatrix(1, 3), "0.05") << "outside the block";
  EXPECT_EQ(g.TextMatrix(3, 1), "100");
}

TEST_F(GridEdit, PastedLettersAreTakenAndTheSectionCheckNamesTheRow) {
  FillValley();
  FlexGrid& g = *valley->grdXSection;
  g.show();
  // The clipboard holds one row of two tab-separated cells.
  services.clipboard = "abc\t105";
  g.Select(2, 1);
  QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  // After FillValley, row 2 column 1 holds "50", so an unchanged "50" shows that Ctrl+Shift+V did
  // nothing.
  EXPECT_EQ(g.TextMatrix(2, 1), "50") << "Ctrl+Shift+V does nothing";
  QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
  // The paste starts at the selected cell and fills rightward. Letters are not filtered on paste,
  // and no message appears yet.
  EXPECT_EQ(g.TextMatrix(2, 1), "abc");
  EXPECT_EQ(g.TextMatrix(2, 2), "105");
  EXPECT_TRUE(services.messages.empty());
  // The plot command runs the section check, which reports the pasted letters once. The report
  // names Point 2 and opens directly with "The value entered for".
  valley->cmdPlotXSection_Click();
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_NE(LastMessage().find("for Point 2"), std::string::npos) << LastMessage();
  EXPECT_EQ(LastMessage().rfind("The value entered for", 0), 0u) << "no prefix in the window's own plot";
}

TEST_F(GridEdit, AClipboardFailureIsReportedAndTheProgramGoesOn) {
  FlexGrid& g = *valley->grdXSection;
  g.show();
  // The test double's clipboard is made to fail. The paste reports the failure as a message, and
  // the test then carries on.
  services.clipboardFails = true;
  g.Select(1, 1);
  QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(LastMessage(), "Can't open Clipboard, 521");
}

TEST_F(GridEdit, KeyUpRepeatsCopyOnlyOnTheValleyGrid) {
  int copies = 0;
  // The Counting double counts each clipboard write, then forwards it, so the clipboard is still
  // updated.
  struct Counting : TestServices {
    int* n;
    void SetClipboardText(const std::string& t) override {
      ++*n;
      TestServices::SetClipboardText(t);
    }
  } counting;
  counting.n = &copies;
  ScopedServices use(counting);
  valley->grdXSection->show();
  bridge->grdBridgeXSection->show();
  valley->grdXSection->Select(1, 1);
  QTest::keyClick(valley->grdXSection, Qt::Key_C, Qt::ControlModifier);
  // The valley grid writes the clipboard on both key press and key release, while the bridge grid
  // writes it once.
  EXPECT_EQ(copies, 2) << "key down and key up";
  copies = 0;
  bridge->grdBridgeXSection->Select(1, 1);
  QTest::keyClick(bridge->grdBridgeXSection, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(copies, 1);
}

TEST_F(GridEdit, OnlyTheRightButtonOpensTheEditMenuWithRenumbering) {
  std::vector<std::pair<FlexGrid*, bool>> opened;
  // The opener is replaced by a lambda that records the grid and the renumber flag, ignoring the
  // row and column.
  InputGridEdit::setContextMenuOpener([&](FlexGrid* g, bool renumber, int, int) { opened.emplace_back(g, renumber); });
  FlexGrid& g = *bridge->grdBridgeXSection;
  g.show();
  // The click point is the centre of cell (2, 1), so every click lands on a data cell.
  const QPoint p = g.CellRect(2, 1).center();
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, p);
  QTest::mouseClick(g.viewport(), Qt::MiddleButton, {}, p);
  // Left and middle clicks open nothing.
  EXPECT_TRUE(opened.empty());
  QTest::mouseClick(g.viewport(), Qt::RightButton, {}, p);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, &g);
  // The bridge grid asks for row renumbering.
  EXPECT_TRUE(opened[0].second);
  // The opener is reset because the lambda captures the local vector by reference, which would
  // dangle after this test.
  InputGridEdit::setContextMenuOpener(nullptr);
}

}  // namespace
