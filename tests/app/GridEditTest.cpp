/*
 * Drives the modGridEdit menu handlers against a FlexGrid and a TestServices double that records
 * message boxes and hands out scripted answers. SetUp makes a fresh 51-row point grid the active
 * grid with renumbering on. Each test then selects cells, queues answers or a modal-runner script,
 * and calls one handler. Insert Rows goes through the frmInsertRows dialog, which
 * ScopedModalRunner fills in and clicks instead of blocking. Results are read back cell by cell,
 * and ExpectNumbered checks that column 0 was rewritten.
 */
#include <QDialog>
#include <gtest/gtest.h>

#include "app/Modal.h"
#include "app/frmInsertRows.h"
#include "app/modGridEdit.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Services.h"

namespace {

class GridEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages::InstallAsNotifier();
    // 51 rows are the heading plus data rows 1 to 50, the same count the delete tests expect the
    // grid to come back to.
    PointGrid(grid, 51);
    modGridEdit::setActiveGrid(&grid);
    modGridEdit::setRenumberRows(true);
  }
  // A point grid: heading row, data rows numbered 1.. in column 0, "s<row>" and "e<row>" in columns 1 and 2.
  static void PointGrid(FlexGrid& g, long rows) {
    g.setRows(rows);
    g.setCols(4);
    g.setFixedRows(1);
    g.setFixedCols(1);
    for (long r = 1; r < rows; ++r) {
      // Numbers are written without the leading space that renumbering adds, so ExpectNumbered
      // passes only on rows the handler renumbered.
      g.setTextMatrix(r, 0, std::to_string(r));
      g.setTextMatrix(r, 1, "s" + std::to_string(r));
      g.setTextMatrix(r, 2, "e" + std::to_string(r));
    }
  }
  // Runs Insert Rows with the dialog answering as given; returns whether the dialog closed.
  bool Insert(const std::string& count, bool after) {
    bool closed = false;
    // Runs in place of the modal loop. The dialog is shown first so that isVisible afterwards
    // tells whether Go hid it; option 0 inserts before the current row, option 1 after it.
    app::ScopedModalRunner runner([&](QDialog& d) {
      auto& dlg = dynamic_cast<frmInsertRows&>(d);
      dlg.show();
      dlg.txtNumRows->setText(QString::fromStdString(count));
      dlg.optInsertPoint[after ? 1 : 0]->setChecked(true);
      dlg.cmdGo[0]->click();
      closed = !dlg.isVisible();
      dlg.hide();
    });
    modGridEdit::mnuEditInsertRows_Click();
    return closed;
  }
  void ExpectNumbered(const FlexGrid& g) {
    // Expects the renumbered form, a space and then the row index, so row 7 must read " 7".
    for (long r = 1; r < g.Rows(); ++r) ASSERT_EQ(g.TextMatrix(r, 0), " " + std::to_string(r)) << r;
  }
  TestServices services;
  ScopedServices scope{services};
  FlexGrid grid;
};

TEST_F(GridEditTest, DeleteKeepsFiftyOneRowsRenumbered) {
  grid.Select(7, 2, 3, 1);  // dragged upwards: rows 3 to 7
  // The first answer is No, so the question is asked but nothing is removed, and row 3 still holds
  // s3.
  services.answers = {MsgResult::No};
  modGridEdit::mnuEditDeleteRows_Click();
  EXPECT_EQ(grid.TextMatrix(3, 1), "s3");
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Are you sure you want to delete the selected rows?");
  EXPECT_EQ(services.messages[0].title, "Confirm Deletion");
  EXPECT_EQ(services.messages[0].buttons, MsgButtons::YesNo);

  services.answers = {MsgResult::Yes};
  modGridEdit::mnuEditDeleteRows_Click();
  // Yes removes rows 3 to 7, five rows, and blank rows are appended to restore 51. Former row 8
  // moves to row 3, row 50 moves to row 45, and rows 46 to 50 are empty.
  ASSERT_EQ(grid.Rows(), 51);
  ExpectNumbered(grid);
  EXPECT_EQ(grid.TextMatrix(2, 1), "s2");
  EXPECT_EQ(grid.TextMatrix(3, 1), "s8");
  EXPECT_EQ(grid.TextMatrix(45, 2), "e50");
  for (long r = 46; r <= 50; ++r) EXPECT_EQ(grid.TextMatrix(r, 1), "") << r;
  EXPECT_EQ(grid.TextMatrix(0, 1), "");  // the heading stays where it was
}

TEST_F(GridEditTest, DeletingEveryDataRowRefillsBlankRows) {
  // With all 50 data rows selected, the grid still comes back with 51 rows, every data row blank
  // but numbered.
  grid.Select(1, 1, 50, 3);
  services.answers = {MsgResult::Yes};
  modGridEdit::mnuEditDeleteRows_Click();
  ASSERT_EQ(grid.Rows(), 51);
  ExpectNumbered(grid);
  for (long r = 1; r <= 50; ++r) EXPECT_EQ(grid.TextMatrix(r, 1), "");
}

TEST_F(GridEditTest, StageGridIsRaisedToFiftyOneRowsAndNotRenumbered) {
  FlexGrid stage;
  PointGrid(stage, 11);
  // Custom labels in column 0 show that with renumbering off, moved rows keep their labels and
  // appended rows get none.
  stage.setTextMatrix(1, 0, "100");
  stage.setTextMatrix(4, 0, "500");
  modGridEdit::setActiveGrid(&stage);
  modGridEdit::setRenumberRows(false);
  stage.Select(2, 1, 3, 1);
  services.answers = {MsgResult::Yes};
  // The 11-row grid loses rows 2 and 3, leaving 9, and is then padded up to 51 rows; former row 4
  // ("500") is now row 2.
  modGridEdit::mnuEditDeleteRows_Click();
  ASSERT_EQ(stage.Rows(), 51);
  EXPECT_EQ(stage.TextMatrix(1, 0), "100");
  EXPECT_EQ(stage.TextMatrix(2, 0), "500");
  EXPECT_EQ(stage.TextMatrix(50, 0), "");
}

TEST_F(GridEditTest, InsertBeforeOrAfterTheCurrentRow) {
  grid.Select(7, 1);
  // Three rows inserted before row 7: rows 7 to 9 are new and blank, s7 moves to row 10, and the
  // grid grows from 51 to 54 rows.
  EXPECT_TRUE(Insert("3", false));
  ASSERT_EQ(grid.Rows(), 54);
  for (long r : {7, 8, 9}) EXPECT_EQ(grid.TextMatrix(r, 1), "") << r;
  EXPECT_EQ(grid.TextMatrix(10, 1), "s7");
  ExpectNumbered(grid);

  FlexGrid other;
  PointGrid(other, 51);
  // The second grid becomes active while the renumber flag from SetUp stays on. Inserting after
  // row 7 leaves s7 in place and pushes s8 to row 11.
  modGridEdit::setActiveGrid(&other);
  other.Select(7, 1);
  EXPECT_TRUE(Insert("3", true));
  EXPECT_EQ(other.TextMatrix(7, 1), "s7");
  for (long r : {8, 9, 10}) EXPECT_EQ(other.TextMatrix(r, 1), "") << r;
  EXPECT_EQ(other.TextMatrix(11, 1), "s8");
  EXPECT_EQ(other.TextMatrix(53, 0), " 53");
}

TEST_F(GridEditTest, CountsRoundHalfToEvenAndBadCountsKeepTheDialogOpen) {
  struct Case {
    std::string count;
    long added;
    bool closed;
  };
  // Counts round half to even, so 2.5 adds 2 and 3.5 adds 4. Zero and negative counts close the
  // dialog without inserting. An empty or non-numeric count raises a type-mismatch box and leaves
  // the dialog open.
  const Case cases[] = {{"2.5", 2, true}, {"3.5", 4, true}, {"0", 0, true}, {"-2", 0, true},
                        {"", 0, false},   {"two", 0, false}};
  for (const auto& c : cases) {
    grid.Select(5, 1);
    // Rows are counted before each case because earlier cases grow the grid.
    const long before = grid.Rows();
    services.messages.clear();
    EXPECT_EQ(Insert(c.count, false), c.closed) << c.count;
    EXPECT_EQ(grid.Rows() - before, c.added) << c.count;
    if (!c.closed) {
      ASSERT_EQ(services.messages.size(), 1u) << c.count;
      EXPECT_EQ(services.messages[0].text, "Error Number: 13, Type mismatch");
      EXPECT_EQ(services.messages[0].title, "ERROR");
    }
  }
}

TEST_F(GridEditTest, InsertRefusesToGrowBeyondTenThousandRows) {
  // From 9990 rows, 11 more would pass the 10,000 limit, so the insert is refused with an error
  // box and the dialog stays open. 10 more reaches exactly 10,000 and is accepted, pushing s1 from
  // row 1 to row 11.
  grid.setRows(9990);
  grid.Select(1, 1);
  EXPECT_FALSE(Insert("11", false));
  EXPECT_EQ(grid.Rows(), 9990);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].title, "ERROR");
  EXPECT_NE(services.messages[0].text.find("10,000"), std::string::npos);
  EXPECT_TRUE(Insert("10", false));
  EXPECT_EQ(grid.Rows(), 10000);
  EXPECT_EQ(grid.TextMatrix(11, 1), "s1");
  EXPECT_EQ(grid.TextMatrix(9999, 0), " 9999");
}

TEST_F(GridEditTest, CancelInsertsNothingAndTheDialogKeepsItsText) {
  grid.Select(4, 1);
  // Cancel is cmdGo[1], clicked without showing the dialog. Nothing is inserted, and the
  // frmInsertRows instance still holds the typed "6" afterwards.
  app::ScopedModalRunner runner([](QDialog& d) {
    auto& dlg = dynamic_cast<frmInsertRows&>(d);
    dlg.txtNumRows->setText("6");
    dlg.cmdGo[1]->click();
  });
  modGridEdit::mnuEditInsertRows_Click();
  EXPECT_EQ(grid.Rows(), 51);
  EXPECT_EQ(frmInsertRows::Instance().txtNumRows->text(), "6");
}

TEST_F(GridEditTest, CopyThenPasteReproducesTheCells) {
  grid.Select(1, 1, 2, 2);
  modGridEdit::mnuEditCopy_Click();
  // Cells are joined by a tab within a row and by CRLF between rows, with no line break after the
  // last row.
  EXPECT_EQ(services.clipboard, "s1\te1\r\ns2\te2");
  grid.Select(20, 1, 21, 2);
  modGridEdit::mnuEditPaste_Click();
  EXPECT_EQ(grid.TextMatrix(20, 1), "s1");
  EXPECT_EQ(grid.TextMatrix(21, 2), "e2");
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(GridEditTest, FailuresEndInTheErrorBox) {
  // The three calls leave three boxes. The first comes from Copy's clipboard failure and the last
  // from Delete Rows on the null grid.
  services.clipboardFails = true;
  modGridEdit::mnuEditCopy_Click();
  modGridEdit::mnuEditPaste_Click();
  modGridEdit::setActiveGrid(nullptr);
  modGridEdit::mnuEditDeleteRows_Click();
  ASSERT_EQ(services.messages.size(), 3u);
  EXPECT_EQ(services.messages[0].text, "Error Number: 521, Can't open Clipboard");
  EXPECT_EQ(services.messages[0].title, "ERROR");
  EXPECT_EQ(services.messages[2].text, "Error Number: 91, Object variable or With block variable not set");
}

TEST_F(GridEditTest, RightButtonRecordsTheGrid) {
  FlexGrid stage;
  // Button 1 leaves the active grid alone. Button 2 makes stage active and takes the second
  // argument, false, as the renumber flag.
  modGridEdit::GridMouseDown(&stage, false, 1);
  EXPECT_EQ(modGridEdit::ActiveGrid(), &grid);
  modGridEdit::GridMouseDown(&stage, false, 2);
  EXPECT_EQ(modGridEdit::ActiveGrid(), &stage);
  EXPECT_FALSE(modGridEdit::RenumberRows());
}

}  // namespace
