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
