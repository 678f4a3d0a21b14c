// The captioned results reports: backwater without and with overtopping and
// the floodway, on the recording surface.
#include <gtest/gtest.h>

#include "ReportFixtures.h"
#include "reports/PrtFloodwayResults.h"
#include "reports/modPrtBackWaterResults.h"
#include "reports/modPrtBackWaterResultsOT.h"
#include "runtime/RuntimeFailure.h"

namespace {
using namespace reports_test;
using Columns = modPrtResultsTable::ResultColumns;

// n columns of `rows` texts: "c<k>r<r>", with the design Q in row 1.
Columns Results(size_t n, size_t rows) {
  // Column k holds (k+1)*1000 with grouping in row 1 and "c<k>r<r>" elsewhere, so column 2 has
  // "3,000" and "c2r7".
  Columns cols(n);
  for (size_t k = 0; k < n; ++k)
    for (size_t r = 0; r < rows; ++r)
      cols[k].push_back(r == 1 ? rt::FormatFixed(1000.0 * static_cast<double>(k + 1), 0, true)
                               : "c" + std::to_string(k) + "r" + std::to_string(r));
  return cols;
}

TEST(BackwaterResultsReport, OneColumnPage) {
  RecordingSurface p = Paper();
  Columns cols = Results(1, 30);
  // Row 1 of the single column is set to "12,500", and row 5 is blanked to test an empty cell.
  cols[0][1] = "12,500";
  cols[0][5] = "";
  modPrtBackWaterResults::PrintBackWaterResults(p, cols, Site());
  const auto* title = FindText(p, "ZELO BRIDGE BACKWATER RESULTS (No Overtopping)");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, 1000);
  EXPECT_EQ(title->y1, 1000);
  EXPECT_EQ(title->fontSize, 12);
  EXPECT_TRUE(title->fontBold);
  const auto* site = FindText(p, "6/15/2024, 12, STORY, Squaw Creek");
  EXPECT_EQ(site->x1, 1000);
  // The site line is below the title's 288-twip line plus a 100-twip gap.
  EXPECT_EQ(site->y1, 1000 + 288 + 100);
  EXPECT_EQ(site->fontSize, 11);
  // The table's top rule is two 264-twip lines below the site line.
  const double y0 = site->y1 + 2 * 264;
  // Captions and values right-aligned 100 twips inside their cells, in size 10.
  const auto* rp = FindText(p, "Return Period");
  // The caption column ends at 3600. "Return Period" is 13 characters at 100 twips each in size
  // 10, right-aligned 100 inside, giving 2200.
  EXPECT_EQ(rp->x1, 3600 - 13 * 100 - 100);
  EXPECT_EQ(rp->y1, y0 + 25);
  EXPECT_EQ(rp->fontSize, 10);
  // The value column ends at 4600; "12,500" is 6 * 100 wide.
  EXPECT_EQ(FindText(p, "12,500")->x1, 4600 - 600 - 100);
  // Rows are 290 twips tall, so row 1 sits one row below the captions.
  EXPECT_EQ(FindText(p, "12,500")->y1, y0 + 25 + 290);
  for (const char* caption : {"Backwater (h*)", "Q-chk", "Skew(Deg)", "K*"}) EXPECT_NE(FindText(p, caption), nullptr);
  // This report spells "Q-chk"; the floodway report uses "Q-Chk".
  EXPECT_EQ(FindText(p, "Q-Chk"), nullptr);
  // An empty cell prints as an empty text and is still ruled.
  EXPECT_EQ(p.Texts().size(), 2 + 30 * 2 - 1);
  const auto xs = VerticalXs(p);
  // Rules: the margin, the caption column's right edge and one 1000-wide value column.
  EXPECT_EQ(xs, (std::vector<double>{1000, 3600, 4600}));
  const double yLast = y0 + 30 * 290;
  // Verticals run from the table's top to its bottom, and every horizontal ends at the last
  // column's edge.
  for (const auto& c : p.CallsOf("Line")) {
    if (c.x1 == c.x2) {
      EXPECT_EQ(c.y1, y0);
      EXPECT_EQ(c.y2, yLast);
    } else {
      EXPECT_EQ(c.x2, 4600);
    }
  }
  // 31 horizontals for 30 rows, plus 3 verticals.
  EXPECT_EQ(p.CallsOf("Line").size(), 31u + 3u);
  EXPECT_EQ(p.EndDocs(), 1);
}

TEST(BackwaterResultsReport, EightColumnsRunToTheLastStop) {
  RecordingSurface p = Paper();
  modPrtBackWaterResults::PrintBackWaterResults(p, Results(8, 30), Site());
  // Each added value column is 1000 wide, and all eight stay on one page.
  EXPECT_EQ(VerticalXs(p),
            (std::vector<double>{1000, 3600, 4600, 5600, 6600, 7600, 8600, 9600, 10600, 11600}));
  EXPECT_TRUE(p.CallsOf("NewPage").empty());
}

TEST(BackwaterResultsReport, AMatrixOutsideTheLayoutFailsBeforePrinting) {
  struct Case {
    const char* name;
    Columns columns;
    bool overtopping;
  };
  // Each case exceeds the layout with nine value columns or the wrong row count: 29 rows where 30
  // are laid out, or 30 rows for the 37-row overtopping form.
  const Case cases[] = {{"nine columns", Results(9, 30), false},
                        {"29 rows", Results(2, 29), false},
                        {"30 rows with overtopping", Results(1, 30), true},
                        {"nine columns with overtopping", Results(9, 37), true}};
  for (const auto& c : cases) {
    RecordingSurface p = Paper();
    try {
      if (c.overtopping) modPrtBackWaterResultsOT::PrintBackWaterResultsOT(p, c.columns, Site());
      else modPrtBackWaterResults::PrintBackWaterResults(p, c.columns, Site());
      ADD_FAILURE() << c.name << ": no failure";
    } catch (const rt::RuntimeFailure& e) {
      EXPECT_EQ(e.number, 9) << c.name;
    }
    // No recorded call means the matrix is checked before anything is drawn.
    EXPECT_TRUE(p.calls.empty()) << c.name;
  }
}

TEST(BackwaterResultsReport, WithOvertoppingAnEmptyTitleSizedLineAndThirtySevenCaptions) {
  RecordingSurface p = Paper();
  Columns cols = Results(2, 37);
  // A non-empty "N/A" keeps three texts per row, so caption r stays at index 2 + 3r.
  cols[1][8] = "N/A";
  modPrtBackWaterResultsOT::PrintBackWaterResultsOT(p, cols, Site());
  EXPECT_NE(FindText(p, "ZELO BRIDGE BACKWATER RESULTS (With Overtopping)"), nullptr);
  // Two 288-twip lines below the title: an empty title-sized line sits between them.
  EXPECT_EQ(FindText(p, "6/15/2024, 12, STORY, Squaw Creek")->y1, 1000 + 288 + 288);
  const auto texts = p.Texts();
  std::vector<std::string> captions;
  for (size_t r = 0; r < 37; ++r) captions.push_back(texts[2 + 3 * r]);
  EXPECT_EQ(captions, modPrtBackWaterResultsOT::Captions());
  EXPECT_EQ(captions[5], "Backwater (h*)");
  EXPECT_EQ(captions[8], "Max. OT Depth-Left");
  const auto* na = FindText(p, "N/A");
  ASSERT_NE(na, nullptr);
  // Right-aligned in the second value column, which ends at 5600; 3 * 100 wide, 100 inside.
  EXPECT_EQ(na->x1, 5600 - 300 - 100);
  EXPECT_EQ(VerticalXs(p), (std::vector<double>{1000, 3600, 4600, 5600}));
}

TEST(FloodwayResultsReport, LandscapePageWithOptionsLineTableAndNote) {
  RecordingSurface p = Paper();
  Columns cols = Results(1, 26);
  cols[0][20] = "120.5 (end)";
  const PrtFloodwayResults::Options options{"Automatic", "1.0", "N/A", "N/A"};
  // The CRLF splits the note into two texts, each at the margin.
  PrtFloodwayResults::PrintFloodwayResults(p, cols, options, "(end): the search stopped\r\nat the valley's end.",
                                           Site());
  EXPECT_EQ(p.Orientation(), Surface::kLandscape);
  const auto* title = FindText(p, "ZELO FLOODWAY RESULTS");
  // In landscape the margin is 1500.
  EXPECT_EQ(title->x1, 1500);
  const auto* site = FindText(p, "6/15/2024, 12, STORY, Squaw Creek");
  EXPECT_EQ(site->x1, 1500);
  // Unlike the backwater reports, there is no extra gap under the title.
  EXPECT_EQ(site->y1, 1000 + 288);
  const auto* line = FindText(p,
                              "Mode: Automatic,  Allowable Rise: 1.0,   Manual Left Encroachment Station: N/A,   "
                              "Manual Right Encroachment Station: N/A");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->x1, 1500);
  EXPECT_EQ(line->y1, site->y1 + 2 * 264);
  const double y0 = line->y1 + 264 + 50;
  const auto* rp = FindText(p, "Return Period");
  EXPECT_EQ(rp->fontSize, 11);
  EXPECT_EQ(rp->y1, y0 + 25);
  // This table uses size 11 at 110 per character. The caption column ends at 4000, so 4000 - 1430
  // - 100 = 2470.
  EXPECT_EQ(rp->x1, 4000 - 13 * 110 - 100);
  EXPECT_NE(FindText(p, "Q-Chk"), nullptr);
  // Value columns are 1200 wide; the first ends at 5200.
  EXPECT_EQ(FindText(p, "120.5 (end)")->x1, 5200 - 11 * 110 - 100);
  EXPECT_EQ(VerticalXs(p), (std::vector<double>{1500, 4000, 5200}));
  // Each of the 26 rows is 25 + 264 + 25 = 314 tall.
  const double yLast = y0 + 26 * (25 + 264 + 25);
  const auto* note = FindText(p, "(end): the search stopped");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->x1, 1500);
  EXPECT_EQ(note->y1, yLast + 100);
  EXPECT_EQ(FindText(p, "at the valley's end.")->x1, 1500);
  EXPECT_EQ(p.EndDocs(), 1);

  RecordingSurface eight = Paper();
  // Eight columns reach 4000 + 8 * 1200 = 13600, giving ten verticals. The empty note draws
  // nothing, so the last text is the last cell.
  PrtFloodwayResults::PrintFloodwayResults(eight, Results(8, 26), {"Manual", "0.5", "100", "900"}, "", Site());
  const auto xs = VerticalXs(eight);
  EXPECT_EQ(xs.front(), 1500);
  EXPECT_EQ(xs.back(), 13600);
  EXPECT_EQ(xs.size(), 10u);
  EXPECT_EQ(eight.Texts().back(), "c7r25");  // no note
}

}  // namespace
