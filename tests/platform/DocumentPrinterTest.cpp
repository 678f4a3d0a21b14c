#include "platform/DocumentPrinter.h"

#include <gtest/gtest.h>

#include "platform/FlexGrid.h"
#include "platform/RecordingSurface.h"

namespace {

void FillGrid(FlexGrid& g, long rows) {
  g.setCols(3);
  g.setRows(rows);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.setTextMatrix(0, 1, "Station\n(ft)");
  g.setTextMatrix(0, 2, "Elevation");
  for (long r = 1; r < rows; ++r) {
    g.setTextMatrix(r, 0, std::to_string(r));
    g.setTextMatrix(r, 1, std::to_string(100 * r));
  }
  g.setRowHeight(-1, 300);
  g.setRowHeight(0, 600);
  g.setColWidth(-1, 1500);
}

int Count(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

TEST(DocumentPrinter, ParagraphsThenGridOnOnePage) {
  RecordingSurface paper(11520, 15120, true);
  DocumentPrinter doc(&paper);
  FlexGrid g;
  FillGrid(g, 4);
  doc.StartDoc();
  doc.Paragraph("SCOUR (NO Overtopping)");
  doc.Paragraph("   ");
  doc.RenderGrid(g);
  doc.EndDoc();
  doc.PrintDoc();
  EXPECT_EQ(doc.PageCount(), 1);
  EXPECT_EQ(paper.EndDocs(), 1);
  const auto texts = paper.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "SCOUR (NO Overtopping)");
  EXPECT_EQ(Count(texts, "Station"), 1);
  EXPECT_EQ(Count(texts, "(ft)"), 1) << "a heading line break gives two lines";
  EXPECT_EQ(Count(texts, "300"), 1);
  EXPECT_EQ(paper.CallsOf("BoxFilled").size(), 3u + 3u) << "fixed cells are shaded";
  const auto t = paper.CallsOf("Text");
  EXPECT_DOUBLE_EQ(t[0].x1, 720);
  EXPECT_DOUBLE_EQ(t[0].y1, 720);
  EXPECT_EQ(t[0].fontName, "Arial");
}

TEST(DocumentPrinter, LongGridsBreakBetweenRowsAndRepeatTheFixedRows) {
  RecordingSurface paper(11520, 15120, true);
  DocumentPrinter doc(&paper);
  FlexGrid g;
  FillGrid(g, 101);  // 600 + 100 x 300 twips: more than two pages
  doc.RenderGrid(g);
  doc.PrintDoc();
  EXPECT_EQ(doc.PageCount(), 3);
  EXPECT_EQ(Count(paper.Texts(), "Station"), 3);
  // No row is split: every data row's texts lie on one page, inside the margins.
  for (const auto& c : paper.CallsOf("Text")) {
    EXPECT_GE(c.y1, 720);
    EXPECT_LE(c.y1, 15120 - 720);
  }
  for (const auto& c : paper.CallsOf("Box")) EXPECT_LE(c.y2, 15120 - 720 + 1e-9);
  // The first text of pages 2 and 3 is a heading.
  for (int page = 2; page <= 3; ++page)
    for (const auto& c : paper.CallsOf("Text"))
      if (c.page == page) {
        EXPECT_EQ(c.text, "Station");
        break;
      }
}

// A labelled grid without fixed rows whose first two rows stay in view on
// screen: every page it continues on begins with those two rows, drawn as
// the ordinary cells they are, and each other row is printed once.
TEST(DocumentPrinter, FrozenRowsHeadEveryPageUnderTheFixedOnes) {
  struct Case {
    long fixedRows;
    std::vector<std::string> pageTop;
  };
  for (const Case& c : {Case{0, {"Return Period", "10", "Design Q", "150"}},
                        Case{1, {"Label", "Value", "Return Period", "10", "Design Q", "150"}}}) {
    SCOPED_TRACE(c.fixedRows);
    RecordingSurface paper(11520, 15120, true);
    DocumentPrinter doc(&paper);
    FlexGrid g;
    g.setCols(2);
    g.setRows(c.fixedRows + 2 + 100);
    g.setFixedRows(c.fixedRows);
    g.setFixedCols(1);
    g.setFrozenRows(2);
    if (c.fixedRows) {
      g.setTextMatrix(0, 0, "Label");
      g.setTextMatrix(0, 1, "Value");
    }
    g.setTextMatrix(c.fixedRows, 0, "Return Period");
    g.setTextMatrix(c.fixedRows, 1, "10");
    g.setTextMatrix(c.fixedRows + 1, 0, "Design Q");
    g.setTextMatrix(c.fixedRows + 1, 1, "150");
    for (long k = 0; k < 100; ++k) g.setTextMatrix(c.fixedRows + 2 + k, 0, "row " + std::to_string(k));
    g.setRowHeight(-1, 300);
    g.setColWidth(-1, 1500);
    doc.RenderGrid(g);
    doc.PrintDoc();
    ASSERT_EQ(doc.PageCount(), 3);
    std::vector<std::vector<std::string>> pages(3);
    for (const auto& t : paper.CallsOf("Text")) pages[static_cast<size_t>(t.page - 1)].push_back(t.text);
    for (const auto& page : pages) {
      ASSERT_GT(page.size(), c.pageTop.size());
      EXPECT_EQ(std::vector<std::string>(page.begin(), page.begin() + static_cast<long>(c.pageTop.size())), c.pageTop);
    }
    for (long k = 0; k < 100; ++k) EXPECT_EQ(Count(paper.Texts(), "row " + std::to_string(k)), 1);
    // Shaded: the label column, and the heading row on each page; never the frozen rows' values.
    EXPECT_EQ(paper.CallsOf("BoxFilled").size(), static_cast<size_t>(102 + 2 * 2 + c.fixedRows * 2 * 3));
  }
}

TEST(DocumentPrinter, WideGridsAreScaledToThePage) {
  RecordingSurface paper(11520, 15120, true);
  DocumentPrinter doc(&paper);
  FlexGrid g;
  FillGrid(g, 3);
  g.setColWidth(-1, 6000);  // 18000 twips on a 10080-twip line
  doc.RenderGrid(g);
  doc.PrintDoc();
  double right = 0;
  for (const auto& c : paper.CallsOf("Box")) right = std::max(right, std::max(c.x1, c.x2));
  EXPECT_NEAR(right, 11520 - 720, 1e-6);
  EXPECT_LT(paper.CallsOf("Text")[0].fontSize, g.font().pointSizeF());
}

}  // namespace
