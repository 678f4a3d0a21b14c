// A block pasted from a spreadsheet into the point grids lands whole: the grid
// grows to hold every pasted row, up to its bound, and the compute reads it all.
// The design-discharge list keeps its nine rows and says how many it could not take.
#include <QScrollBar>

#include "BackwaterFixture.h"
#include "app/modGridEdit.h"
#include "model/cXSectionData.h"
#include "runtime/NumText.h"
#include "runtime/Text.h"

namespace {

using PasteGrowth = BackwaterTest;

// The fixture valley's ground (stations 0 to 300) sampled at 200 points 1.5 ft apart.
std::string TwoHundredValleyPoints() {
  const double xs[] = {0, 100, 150, 200, 300}, ys[] = {110, 102, 95, 102, 110};
  std::string text;
  for (int i = 0; i < 200; ++i) {
    const double x = 1.5 * i;
    int k = 0;
    while (x > xs[k + 1]) ++k;
    const double y = ys[k] + (ys[k + 1] - ys[k]) * (x - xs[k]) / (xs[k + 1] - xs[k]);
    const char* n = i == 0 ? "0.06" : i == 67 ? "0.035" : i == 134 ? "0.06" : "";
    text += rt::FormatGeneral(x) + "\t" + rt::FormatGeneral(y) + "\t" + n + "\r\n";
  }
  return text;
}

TEST_F(PasteGrowth, TwoHundredValleyPointsLandAndAreComputed) {
  FlexGrid& g = *valley->grdXSection;
  ASSERT_EQ(g.Rows(), 51);
  services.clipboard = TwoHundredValleyPoints();
  valley->Display();
  g.setFocus();
  g.Select(1, 1);
  QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);  // the key-up repeat pastes again, alike
  EXPECT_EQ(g.Row(), 1) << "the selection stays where it was";
  EXPECT_EQ(g.RowSel(), 1);
  ASSERT_EQ(g.Rows(), 201);
  g.Select(1, 1, 200, 3);
  EXPECT_EQ(g.Clip() + "\r\n", services.clipboard) << "every point in place";
  for (long r = 1; r <= 200; ++r) EXPECT_EQ(rt::Trim(g.TextMatrix(r, 0)), std::to_string(r));
  EXPECT_TRUE(services.messages.empty());

  TypeBox(valley->txtChannelSlope, "0.002");
  TypeBox(valley->txtValleyOverBanks[0], "100");
  TypeBox(valley->txtValleyOverBanks[1], "200");
  TypeBridge();
  TypeRelation();
  const auto section = valley->ReadValleyXSection(nullptr, false, false, "");
  ASSERT_TRUE(section);
  EXPECT_EQ(section->NumDataPoints(), 201) << "200 points and the right end wall";
  TypeDesignQs({{"25", "1500"}});
  Click(bw->cmdComputeBackwaters);
  EXPECT_TRUE(services.messages.empty()) << LastMessage();
  EXPECT_EQ(Cell(1, 1), "1,500");
  EXPECT_FALSE(Cell(2, 1).empty());
}

TEST_F(PasteGrowth, RowsPastTheBoundAreCountedInOneBox) {
  FlexGrid& g = *valley->grdXSection;
  std::string text;
  for (int i = 1; i <= 12000; ++i) text += std::to_string(i) + "\t1\n";
  services.clipboard = text;
  valley->Display();
  g.Select(1, 1);
  QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(g.Rows(), FlexGrid::kMaxRows);
  EXPECT_EQ(g.TextMatrix(9999, 1), "9999");
  EXPECT_EQ(rt::Trim(g.TextMatrix(9999, 0)), "9999");
  ASSERT_EQ(services.messages.size(), 1u) << "the key-up repeat shows no second box";
  EXPECT_EQ(LastMessage(), "2,001 rows were not pasted: a grid holds at most 10,000 rows.");

  // The Edit menu's Paste grows the bridge grid the same way, from a lower row.
  FlexGrid& b = *bridge->grdBridgeXSection;
  services.clipboard = "1\t2\n3\t4\n5\t6";
  b.Select(b.Rows() - 2, 1);
  const long before = b.Rows();
  modGridEdit::setActiveGrid(&b);
  modGridEdit::setRenumberRows(true);
  modGridEdit::mnuEditPaste_Click();
  ASSERT_EQ(b.Rows(), before + 1);
  EXPECT_EQ(b.TextMatrix(before, 1), "5");
  EXPECT_EQ(rt::Trim(b.TextMatrix(before, 0)), std::to_string(before));
}

// The list takes what fits below the first selected row and says how many
// rows it could not take (once: the key-up repeat of the paste stays quiet).
TEST_F(PasteGrowth, TheDesignDischargeListKeepsItsNineRowsAndCountsTheRest) {
  FlexGrid& g = *bw->grdDesignQs;
  const auto rows = [](int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += std::to_string(i) + "\t" + std::to_string(100 * i) + "\r\n";
    return text;
  };
  const struct Case {
    long at;
    int pasted;
    const char* message;  // "": none
  } cases[] = {
      {1, 20, "12 rows were not pasted: this grid holds 8 rows."},
      {7, 5, "3 rows were not pasted: this grid holds 8 rows."},
      {8, 2, "1 row was not pasted: this grid holds 8 rows."},
      {7, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    services.messages.clear();
    g.ClearRange(1, 0, 8, 1);
    services.clipboard = rows(c.pasted);
    g.Select(c.at, 0);
    QTest::keyClick(&g, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(g.Rows(), 9);
    EXPECT_EQ(g.TextMatrix(c.at, 1), "100");
    EXPECT_EQ(g.TextMatrix(8, 1), std::to_string(100 * std::min<long>(c.pasted, 9 - c.at)));
    if (*c.message) {
      ASSERT_EQ(services.messages.size(), 1u);
      EXPECT_EQ(services.messages[0].text, c.message);
    } else {
      EXPECT_TRUE(services.messages.empty()) << LastMessage();
    }
  }
  services.messages.clear();
  // A block inside a point grid still takes only what fits in it.
  FlexGrid& v = *valley->grdXSection;
  services.clipboard = "1\t2\n3\t4\n5\t6";
  v.Select(1, 1, 2, 2);
  QTest::keyClick(&v, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(v.Rows(), 51);
  EXPECT_EQ(v.TextMatrix(2, 2), "4");
  EXPECT_EQ(v.TextMatrix(3, 1), "");
}

}  // namespace
