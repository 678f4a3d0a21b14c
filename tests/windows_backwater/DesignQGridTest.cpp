// The design-discharge list: reading, compaction, messages and keys, on a
// grid of its own as any of the five windows holds it.
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "windows/backwater/DesignQGrid.h"

namespace {

using Rows = std::map<long, std::pair<std::string, std::string>>;  // grid row -> (return period, Q)

// One table row for GetQRPValues: the cells typed, the message expected, the lists read on success
// and the grid expected afterwards.
struct ReadCase {
  const char* name;
  Rows typed;
  std::string message;                   // "" when the read succeeds
  std::vector<double> qs;                // entries read
  std::vector<std::string> rps;
  Rows after;                            // the grid afterwards (rows not listed are empty)
};

class DesignQGridTest : public ::testing::Test {
 protected:
  // Installing the notifier first sends messages to the test services. The grid is shown so that
  // the key clicks in later tests reach it.
  void SetUp() override {
    Messages::InstallAsNotifier();
    grid = DesignQGrid::CreateGrid(nullptr, 0, 0, 3015, 2475);
    list = new DesignQGrid(grid, DesignQGrid::Keys::DownUpAndEdit);
    list->InitializeDesignQGrid(195);
    grid->show();
  }
  void TearDown() override { delete grid; }

  // Writes the return period to column 0 and the Q to column 1 for each listed row; rows not
  // listed are left as they are.
  void Fill(const Rows& rows) {
    for (const auto& [r, texts] : rows) {
      grid->setTextMatrix(r, 0, texts.first);
      grid->setTextMatrix(r, 1, texts.second);
    }
  }
  // Starts at row 1 to skip the heading row and keeps only rows with some text, so two grids
  // compare equal whatever their blank rows.
  Rows Snapshot() const {
    Rows out;
    for (long r = 1; r < grid->Rows(); ++r)
      if (!grid->TextMatrix(r, 0).empty() || !grid->TextMatrix(r, 1).empty())
        out[r] = {grid->TextMatrix(r, 0), grid->TextMatrix(r, 1)};
    return out;
  }

  TestServices services;
  // Declared after services so it is built after them and destroyed before them; the installed
  // services are in place for the whole test.
  ScopedServices scope{services};
  FlexGrid* grid = nullptr;
  DesignQGrid* list = nullptr;
};

// In the first case, the Q's in rows 1, 3 and 6 move up to rows 1 to 3 in order, and row 2, which
// has "5" with no Q, is dropped from both the lists and the grid.
TEST_F(DesignQGridTest, ReadsCompactsAndRefuses) {
  const std::vector<ReadCase> cases = {
      {"entries in rows 1, 3 and 6 move up; a return period without Q is dropped",
       {{1, {"2", "500"}}, {2, {"5", ""}}, {3, {"10", "800"}}, {6, {"100", "1200"}}},
       "",
       {500, 800, 1200},
       {"2", "10", "100"},
       {{1, {"2", "500"}}, {2, {"10", "800"}}, {3, {"100", "1200"}}}},
      {"grouped Q with blanks around it is read and written back trimmed, as typed",
       {{2, {"  50 ", " 1,500 "}}},
       "",
       {1500},
       {"50"},
       {{1, {"50", "1,500"}}}},
      {"a Q without return period", {{1, {"", "2.5E3"}}}, "", {2500}, {""}, {{1, {"", "2.5E3"}}}},
      {"zero in row 4", {{1, {"2", "500"}}, {4, {"25", "0"}}}, DesignQGrid::NotPositiveMessage(4), {}, {}, {}},
      {"negative in row 4", {{4, {"25", "-5"}}}, DesignQGrid::NotPositiveMessage(4), {}, {}, {}},
      {"letters pasted into row 2", {{1, {"2", "500"}}, {2, {"5", "12a"}}}, DesignQGrid::NotNumericMessage(2), {}, {}, {}},
      {"a misgrouped number in row 5 after a good row 1",
       {{1, {"2", "500"}}, {5, {"50", "1,50"}}},
       DesignQGrid::NotNumericMessage(5),
       {},
       {},
       {}},
      {"nothing but return periods", {{1, {"2", ""}}, {2, {"5", "   "}}}, DesignQGrid::kNoValuesMessage, {}, {}, {}},
      {"an empty grid", {}, DesignQGrid::kNoValuesMessage, {}, {}, {}},
  };
  EXPECT_EQ(DesignQGrid::NotPositiveMessage(4), "The \"Design Q\" value in row 4 is <=0. Q values must be > 0.");
  EXPECT_EQ(DesignQGrid::NotNumericMessage(2),
            "The \"Design Q\" value in row 2 can not be evaluated as a number. Please re-enter.");
  EXPECT_STREQ(DesignQGrid::kNoValuesMessage, "No \"Design Q\" values have been entered.");

  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing first keeps rows typed for the previous case out of this one.
    list->ClearDesignQGrid();
    Fill(c.typed);
    const Rows before = Snapshot();
    // These lists are 1-based: entries start at index 1, and index 0 keeps its default, as the
    // checks below confirm.
    rt::List1<double> qs;
    rt::List1<std::string> rps;
    bool bIsError = false;
    // Starting from "stale" shows that a successful read sets the message to the empty string
    // instead of leaving it untouched.
    std::string msg = "stale";
    list->GetQRPValues(qs, rps, bIsError, msg);
    EXPECT_EQ(msg, c.message);
    EXPECT_EQ(bIsError, !c.message.empty());
    if (bIsError) {
      // On error the grid is compared with the snapshot taken before the read, so no compaction
      // may have happened.
      EXPECT_EQ(Snapshot(), before) << "a failed read leaves the grid as it was";
      continue;
    }
    ASSERT_EQ(qs.Count(), static_cast<long>(c.qs.size()));
    EXPECT_EQ(qs[0], 0);
    EXPECT_EQ(rps[0], "");
    for (long k = 1; k <= qs.Count(); ++k) {
      EXPECT_EQ(qs[k], c.qs[k - 1]);
      EXPECT_EQ(rps[k], c.rps[k - 1]);
    }
    EXPECT_EQ(Snapshot(), c.after);
    // After a successful read the current cell is row 1, column 1.
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
  }
}

TEST_F(DesignQGridTest, LayoutFitsTheTwoLineHeadings) {
  // One heading row and eight entry rows, with no fixed column.
  EXPECT_EQ(grid->Rows(), 9);
  EXPECT_EQ(grid->Cols(), 2);
  EXPECT_EQ(grid->FixedRows(), 1);
  EXPECT_EQ(grid->FixedCols(), 0);
  EXPECT_EQ(grid->TextMatrix(0, 0), "Return Period\r\n(years)");
  EXPECT_EQ(grid->TextMatrix(0, 1), "Design Q\r\n(ft^3/s)");
  // The heading row is 440 twips high so that both lines of each heading fit.
  EXPECT_EQ(grid->RowHeight(0), 440);
  EXPECT_EQ(grid->ColWidth(0), grid->ColWidth(1));
  for (long c = 0; c < 2; ++c) EXPECT_EQ(grid->ColAlignment(c), FlexGrid::flexAlignRightCenter);
  // Every cell in view without scrolling.
  EXPECT_NEAR(grid->ClientWidth(), grid->TotalWidth(), 15);
  EXPECT_NEAR(grid->ClientHeight(), grid->TotalHeight(), 15);
}

TEST_F(DesignQGridTest, ClearKeepsTheHeadings) {
  Fill({{1, {"2", "500"}}, {8, {"500", "9000"}}});
  list->ClearDesignQGrid();
  EXPECT_TRUE(Snapshot().empty());
  EXPECT_EQ(grid->TextMatrix(0, 1), "Design Q\r\n(ft^3/s)");
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(grid->Col(), 1);
}

// Trace of "1eEy5D": the cell drops e, E and y and keeps 1, 5 and D, so the result is "15D" in
// either column.
TEST_F(DesignQGridTest, LettersFromEOnAreRefusedInBothColumns) {
  for (long col = 0; col < 2; ++col) {
    grid->Select(1, col);
    QTest::keyClicks(grid, "1eEy5D");
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(grid->TextMatrix(1, col), "15D") << "column " << col;
  }
}

TEST_F(DesignQGridTest, DeleteCopyAndPaste) {
  Fill({{1, {"2", "500"}}, {2, {"5", "700"}}});
  // Delete on return periods alone leaves them.
  grid->Select(1, 0, 2, 0);
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_EQ(grid->TextMatrix(1, 0), "2");
  // Ctrl+Shift+C does nothing; Ctrl+C copies the block.
  services.clipboard = "before";
  grid->Select(1, 0, 2, 1);
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(services.clipboard, "before");
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  // A copied block has a tab between columns and CRLF between rows, with no break after the last
  // row.
  EXPECT_EQ(services.clipboard, "2\t500\r\n5\t700");
  // A block over both columns is emptied.
  QTest::keyClick(grid, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_TRUE(Snapshot().empty());
  // Paste puts the text back from the selection's first cell.
  grid->Select(3, 0);
  // The paste is anchored at (3, 0), so the two copied rows land in rows 3 and 4.
  QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Snapshot(), (Rows{{3, {"2", "500"}}, {4, {"5", "700"}}}));
}

TEST_F(DesignQGridTest, AClipboardFailureIsReportedWithItsSource) {
  // When the test services refuse to open the clipboard, Ctrl+C reports an error through the
  // message service instead of copying.
  services.clipboardFails = true;
  grid->Select(1, 1);
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  ASSERT_FALSE(services.messages.empty());
  EXPECT_EQ(services.messages.front().text, "Error: Can't open Clipboard, 521, Zelo Bridge Backwater");
  EXPECT_EQ(services.messages.front().title, "Zelo Bridge Backwater V2");
}

}  // namespace
