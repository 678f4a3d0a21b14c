// The grid-table reports on the recording surface: the page design (title,
// site identification, ruled table with its column edges), the page breaks of
// long tables and each report's own lines.
#include <gtest/gtest.h>

#include "ReportFixtures.h"
#include "reports/modPrtBridgeXSec.h"
#include "reports/modPrtOverflowProfile.h"
#include "reports/modPrtValleyRatingCurveTable.h"
#include "reports/modPrtValleyStageCalcs.h"
#include "reports/modPrtValleyXSec.h"

namespace {
using namespace reports_test;

// Collects the y of every horizontal Line call on one page in call order, so rule positions and
// counts can be compared.
std::vector<double> HorizontalRuleYs(const RecordingSurface& s, int page) {
  std::vector<double> ys;
  for (const auto& c : s.CallsOf("Line"))
    if (c.y1 == c.y2 && c.page == page) ys.push_back(c.y1);
  return ys;
}

// The padded slope checks that input values are trimmed before printing.
void PrintValley(RecordingSurface& p, const rt::TextGrid& g) {
  modPrtValleyXSec::PrintValleyXSectionData(p, g, {" 0.0012 ", "100", "200"}, Site());
}

// Point i has station i * 10, elevation 100 + i and n 0.035. The grid gets n + 1 rows but never
// fewer than 51.
rt::MemoryGrid ValleyPoints(long n) {
  std::vector<std::vector<std::string>> pts;
  for (long i = 1; i <= n; ++i) pts.push_back({rt::FormatInt(i * 10), rt::FormatInt(100 + i), "0.035"});
  return PointGrid(std::max(51L, n + 1), 4, pts);
}

TEST(ValleyReport, FirstPageLayout) {
  RecordingSurface p = Paper();
  rt::MemoryGrid g = PointGrid(51, 4, {{"0", "110", "0.06"}, {"100", "102", ""}});
  PrintValley(p, g);

  // Valley report page design: title at x 1440 and y 1000, the site line one line height of 264
  // lower at 1264.
  const auto* title = FindText(p, "VALLEY CROSS-SECTION");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, 1440);
  EXPECT_EQ(title->y1, 1000);
  EXPECT_TRUE(title->fontBold);
  EXPECT_EQ(title->fontName, "Times New Roman");
  EXPECT_EQ(title->fontSize, 11);
  const auto* site = FindText(p, "6/15/2024, 12, STORY, Squaw Creek");
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->y1, 1264);
  EXPECT_FALSE(site->fontBold);
  // Three lines 30 twips apart, from 200 under the site line.
  EXPECT_EQ(FindText(p, "Channel Slope (ft/ft):  0.0012")->y1, 1728);
  EXPECT_EQ(FindText(p, "Left Overbank Station:  100")->y1, 2022);
  EXPECT_EQ(FindText(p, "Right Overbank Station:  200")->y1, 2316);

  // Short texts: every column 1000 + 300 wide.
  const std::vector<double> edges{1440, 2740, 4040, 5340, 6640};
  // 2316 for the last input line, plus 264 and 30, gives 2610 for the top of the table.
  const double y = 2610;
  // The heading block is two rows of 324 (648). Each data row is 324 high and draws its own top
  // and bottom rule, so rules at shared edges appear twice.
  const auto rules = HorizontalRuleYs(p, 1);
  // The heading block's two rules, then a top and a bottom rule per row.
  EXPECT_EQ(rules, (std::vector<double>{y, y + 648, y + 648, y + 972, y + 972, y + 1296}));
  // Every horizontal rule runs the full table width, from the left edge to the last column edge.
  for (const auto& c : p.CallsOf("Line"))
    if (c.y1 == c.y2) {
      EXPECT_EQ(c.x1, 1440);
      EXPECT_EQ(c.x2, 6640);
    }
  const std::vector<double> xs = VerticalXs(p);
  // The first five vertical x values are the column edges. Short texts leave each column at its
  // minimum of 1000 plus 300.
  EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 5), edges);
  // Heading lines at Y + 30 and Y + 354, centred in their columns.
  const auto* station = FindText(p, "Station");
  EXPECT_EQ(station->y1, y + 30);
  // The recording surface measures 110 per character. "Station" is centred in column 1: 3390 - 385
  // = 3005.
  EXPECT_EQ(station->x1, (2740 + 4040) / 2 - 7 * 110 / 2);
  EXPECT_EQ(FindText(p, "Point")->y1, y + 354);
  EXPECT_EQ(FindText(p, "(feet)")->y1, y + 354);
  EXPECT_EQ(FindText(p, "n")->y1, y + 354);
  EXPECT_EQ(FindText(p, "Manning")->y1, y + 30);
  // The first data row's text sits 30 under the row's top.
  EXPECT_EQ(FindText(p, "110")->y1, y + 648 + 30);
  EXPECT_EQ(p.EndDocs(), 1);
  EXPECT_TRUE(p.CallsOf("NewPage").empty());
}

TEST(ValleyReport, RowsTakenByTheirPointColumnsAndNumberedByTheGrid) {
  rt::MemoryGrid g = PointGrid(51, 4, {});
  // Grid column 0 holds the row number and columns 1 to 3 the point. A row is printed when any
  // point column has text.
  g.SetRow(3, {"10", "100", ""});
  g.SetRow(5, {"", "", "0.04"});  // an n alone is a row
  g.SetRow(7, {" 20 ", "101", "0.05"});
  g.setTextMatrix(9, 0, "9");     // a row number alone is no row
  RecordingSurface p = Paper();
  PrintValley(p, g);
  auto texts = p.Texts();
  const auto at = std::find(texts.begin(), texts.end(), "n");
  ASSERT_NE(at, texts.end());
  // The printed row number is the grid's row index, not a running count. Empty cells print nothing
  // and " 20 " is trimmed.
  EXPECT_EQ(std::vector<std::string>(at + 1, texts.end()),
            (std::vector<std::string>{"3", "10", "100", "5", "0.04", "7", "20", "101", "0.05"}));

  // No point at all: the title, the site line, the three lines and the heading block.
  RecordingSurface empty = Paper();
  // With no rows, the last text is the heading's "n", only the heading block's two rules are
  // drawn, and no page break occurs.
  PrintValley(empty, PointGrid(51, 4, {}));
  EXPECT_EQ(empty.Texts().back(), "n");
  EXPECT_EQ(HorizontalRuleYs(empty, 1).size(), 2u);
  EXPECT_EQ(Pages(empty), 1);
  EXPECT_EQ(empty.EndDocs(), 1);
}

TEST(ValleyReport, WideTextsWidenTheirColumns) {
  rt::MemoryGrid g = PointGrid(51, 4, {{"123456789012.5", "1", "0.035"}});
  RecordingSurface p = Paper();
  PrintValley(p, g);
  const std::vector<double> xs = VerticalXs(p);
  EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 5),
            (std::vector<double>{1440, 2740, 2740 + 14 * 110 + 300, 4580 + 1300, 5880 + 1300}));
}

TEST(ValleyReport, ThirtyFourPointsFillOnePageThirtyFiveMakeTwo) {
  RecordingSurface one = Paper();
  PrintValley(one, ValleyPoints(34));
  EXPECT_TRUE(one.CallsOf("NewPage").empty());

  RecordingSurface two = Paper();
  PrintValley(two, ValleyPoints(35));
  ASSERT_EQ(two.CallsOf("NewPage").size(), 1u);
  // A continuation page repeats only the title and the heading block, not the site line or the
  // three input lines.
  EXPECT_EQ(TextsOnPage(two, 2), (std::vector<std::string>{"VALLEY CROSS-SECTION", "Station", "Elevation",
                                                           "Manning", "Point", "(feet)", "(feet)", "n", "35", "350",
                                                           "135", "0.035"}));
  EXPECT_EQ(FindText(two, "VALLEY CROSS-SECTION", 2)->y1, 1000);
  // On a later page the heading block starts 364 under the title (1000 + 264 + 100).
  EXPECT_EQ(HorizontalRuleYs(two, 2).front(), 1364);
  EXPECT_EQ(FindText(two, "35", 2)->y1, 1364 + 648 + 30);
  EXPECT_EQ(two.EndDocs(), 1);
}

// Every page of a long table starts with its header and both heading lines,
// ends on a data row, and the rows run once each, in order.
void ExpectPagesOfTable(const RecordingSurface& p, const std::vector<std::string>& header,
                        const std::vector<std::string>& headingLines, const std::vector<std::string>& rows,
                        int minPages) {
  // Each page must begin with header, so page count alone cannot pass the check.
  ASSERT_GE(Pages(p), minPages);
  std::vector<std::string> body;
  for (int page = 1; page <= Pages(p); ++page) {
    const auto texts = TextsOnPage(p, page);
    ASSERT_GE(texts.size(), header.size()) << page;
    EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + static_cast<long>(header.size())), header)
        << page;
    // Finds the first run of the heading lines on the page. Everything after it is taken as data
    // rows.
    const auto at = std::search(texts.begin(), texts.end(), headingLines.begin(), headingLines.end());
    ASSERT_NE(at, texts.end()) << page;
    const auto first = at + static_cast<long>(headingLines.size());
    // A page that ends on its heading block would place a heading with no row under it.
    ASSERT_NE(first, texts.end()) << "page " << page << " ends on its heading block";
    body.insert(body.end(), first, texts.end());
  }
  // Joining every page's rows must equal the full row list, so no row is lost, repeated or
  // reordered across a break.
  EXPECT_EQ(body, rows);
}

TEST(ValleyReport, TwoHundredPointsRunOverPagesWithTitleAndHeadings) {
  RecordingSurface p = Paper();
  PrintValley(p, ValleyPoints(200));
  std::vector<std::string> rows;
  for (long i = 1; i <= 200; ++i)
    for (const auto& s : {rt::FormatInt(i), rt::FormatInt(i * 10), rt::FormatInt(100 + i), std::string("0.035")})
      rows.push_back(s);
  ExpectPagesOfTable(p, {"VALLEY CROSS-SECTION"},
                     {"Station", "Elevation", "Manning", "Point", "(feet)", "(feet)", "n"}, rows, 5);
  EXPECT_EQ(p.EndDocs(), 1);
}

TEST(RatingCurveReport, EmptyTableHeaderInputsAndEdges) {
  RecordingSurface p = Paper();
  rt::MemoryGrid g(5, 6);
  modPrtValleyRatingCurveTable::PrintRatingCurveTable(p, g, {"100", " 110.5 ", ""}, Site());
  // This report uses a left margin of 1400 instead of the valley report's 1440.
  const auto* title = FindText(p, "ZELO BRIDGE BACKWATER: VALLEY RATING CURVE TABLE");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, 1400);
  EXPECT_EQ(title->y1, 1000);
  EXPECT_TRUE(title->fontBold);
  EXPECT_EQ(FindText(p, "6/15/2024, 12, STORY, Squaw Creek")->y1, 1000 + 264 + 30);
  // Labels right-aligned at 1400 + the widest label, values at + the widest value.
  const double wL = 21 * 110, wV = 5 * 110;
  const auto* start = FindText(p, "Starting Elevation:  ");
  EXPECT_EQ(start->x1, 1400);
  EXPECT_EQ(start->y1, 1000 + 264 + 30 + 264 + 50 + 100);
  EXPECT_EQ(FindText(p, "Increment:  ")->x1, 1400 + wL - 12 * 110);
  EXPECT_EQ(FindText(p, "100")->x1, 1400 + wL + wV - 3 * 110);
  // " 110.5 " is trimmed. At five characters it is the widest value, so it starts right at 1400 +
  // wL. The empty third value prints nothing.
  EXPECT_EQ(FindText(p, "110.5")->x1, 1400 + wL);
  // No minimum width: every column its widest heading + 300.
  EXPECT_EQ(VerticalXs(p), (std::vector<double>{1400, 2690, 3650, 5160, 6340, 7300, 8700}));
  const auto rules = HorizontalRuleYs(p, 1);
  ASSERT_EQ(rules.size(), 2u);
  // Three input lines of 294 each, plus 30, place the heading block. With an empty grid only its
  // two rules are drawn.
  EXPECT_EQ(rules[0], start->y1 + 3 * 294 + 30);
  EXPECT_EQ(p.EndDocs(), 1);
}

TEST(RatingCurveReport, TenThousandRowsContinueUnderTheHeader) {
  rt::MemoryGrid g(10001, 6);
  std::vector<std::string> rows;
  for (long r = 1; r <= 10000; ++r) {
    const std::vector<std::string> cells{rt::FormatFixed(100 + r * 0.01, 2), rt::FormatFixed(r * 0.01, 2),
                                         rt::FormatInt(r * 7), "1.5", rt::FormatInt(r), rt::FormatInt(r * 99)};
    // Cells fill from column 0, and the expected rows carry no row number: this report prints the
    // six cells alone.
    g.SetRow(r, cells, 0);
    rows.insert(rows.end(), cells.begin(), cells.end());
  }
  RecordingSurface p = Paper();
  modPrtValleyRatingCurveTable::PrintRatingCurveTable(p, g, {"100", "200", "0.01"}, Site());
  ExpectPagesOfTable(p, {"ZELO BRIDGE BACKWATER: VALLEY RATING CURVE TABLE", "6/15/2024, 12, STORY, Squaw Creek"},
                     {"Elevation", "Depth", "Flowrate(Q)", "Velocity", "Area", "Conveyance", "(feet)", "(feet)",
                      "(ft^3/s)", "(ft/s)", "(ft^2)", "(ft^3/s)"},
                     rows, 200);
  // The heading block of a later page starts 200 under its header.
  EXPECT_EQ(HorizontalRuleYs(p, 2).front(), 1000 + 264 + 30 + 264 + 50 + 200);
  EXPECT_EQ(p.EndDocs(), 1);
}

// Row 2 has a return period only and is still printed. Its empty cells print nothing.
TEST(StageReport, RowsWithAnyTextInOrderAndNoMinimumWidth) {
  rt::MemoryGrid g(11, 4);
  g.SetRow(2, {"100", "", "", ""}, 0);  // a return period alone is printed
  g.SetRow(5, {"10", "5,000", "101.25", "3.25"}, 0);
  RecordingSurface p = Paper();
  modPrtValleyStageCalcs::PrintValleyStageCalcs(p, g, Site());
  EXPECT_EQ(p.Texts(), (std::vector<std::string>{"VALLEY STAGE CALCULATIONS", "6/15/2024, 12, STORY, Squaw Creek",
                                                 "Return Period", "Q", "Stage", "Depth", "(Years)", "(ft^3/s)",
                                                 "(feet)", "(feet)", "100", "10", "5,000", "101.25",
                                                 "3.25"}));
  EXPECT_EQ(FindText(p, "VALLEY STAGE CALCULATIONS")->x1, 1400);
  EXPECT_EQ(HorizontalRuleYs(p, 1).front(), 1000 + 264 + 30 + 264 + 50 + 200);
  const std::vector<double> xs = VerticalXs(p);
  // "Return Period" sets column 1 at 13 * 110 + 300 = 1730. The others take their widest text plus
  // 300, with no 1000 minimum.
  EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 5),
            (std::vector<double>{1400, 1400 + 13 * 110 + 300, 3130 + 8 * 110 + 300, 4310 + 6 * 110 + 300,
                                 5270 + 6 * 110 + 300}));
}

// The right abutment has no elevation, and the low-structure elevation is padded to check
// trimming.
modPrtBridgeXSec::BridgeDeck Deck() {
  modPrtBridgeXSec::BridgeDeck d;
  d.abutStation = {"10", "90"};
  d.abutElev = {"111", ""};
  d.lowStructureElevation = " 110.5 ";
  return d;
}

TEST(BridgeReport, SiteItemsDeckTableAndLines) {
  RecordingSurface p = Paper();
  rt::MemoryGrid g = PointGrid(51, 3, {{"0", "108"}, {"100", "108"}});
  modPrtBridgeXSec::PrintBridgeXSectionData(p, g, Deck(), Site());
  EXPECT_TRUE(FindText(p, "BRIDGE CROSS-SECTION")->fontBold);
  // The site items run along one line: the date item at the margin, and the county right after the
  // date item's 15 characters.
  const auto* date = FindText(p, "Date: 6/15/2024");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->x1, 1440);
  EXPECT_EQ(date->y1, 1264);
  const auto* county = FindText(p, "    County: STORY");
  EXPECT_EQ(county->x1, 1440 + 15 * 110);
  EXPECT_EQ(county->y1, 1264);
  EXPECT_NE(FindText(p, "    Over: Squaw Creek"), nullptr);

  const auto* deckTitle = FindText(p, "Bridge Deck Bottom Location");
  ASSERT_NE(deckTitle, nullptr);
  // The deck table starts 264 + 30 under its title. It has three rows of 324: a heading and the
  // two abutments.
  const double top = deckTitle->y1 + 264 + 30;
  // Deck rules across 1440-7640, verticals at the fixed edges from top to bottom.
  int deckRules = 0;
  for (const auto& c : p.CallsOf("Line"))
    if (c.y1 == c.y2 && c.x2 == 7640) {
      EXPECT_EQ(c.x1, 1440);
      ++deckRules;
    }
  EXPECT_EQ(deckRules, 4);
  const double bottom = top + 3 * 324;
  std::vector<double> deckVerticals;
  for (const auto& c : p.CallsOf("Line"))
    if (c.x1 == c.x2 && c.y1 == top) {
      EXPECT_EQ(c.y2, bottom);
      deckVerticals.push_back(c.x1);
    }
  // The deck's column edges are fixed and do not depend on text width.
  EXPECT_EQ(deckVerticals, (std::vector<double>{1440, 3640, 5640, 7640}));
  const auto* left = FindText(p, "Left Abutment");
  // "Left Abutment" is right-aligned 100 short of its column's right edge at 3640.
  EXPECT_EQ(left->x1 + 13 * 110, 3540);
  EXPECT_EQ(left->y1, top + 324 + 30);
  EXPECT_EQ(FindText(p, "111")->x1, (5640 + 7640) / 2 - 3 * 110 / 2);
  const auto* low = FindText(p, "Low Bridge Structure Elevation: 110.5");
  ASSERT_NE(low, nullptr);
  // The low-structure line is 100 under the deck table and shows the trimmed value.
  EXPECT_EQ(low->y1, bottom + 100);
  const auto* type = FindText(p, "Bridge Abutment Type: ");  // none chosen: the label alone
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->y1, low->y1 + 264 + 100);
  // The point table's heading block 50 + 150 under the type line.
  const double tableTop = type->y1 + 264 + 50 + 150;
  bool found = false;
  for (const auto& c : p.CallsOf("Line"))
    found = found || (c.y1 == tableTop && c.y2 == tableTop && c.x1 == 1440 && c.x2 == 1440 + 3 * 1300);
  EXPECT_TRUE(found);
  EXPECT_EQ(p.EndDocs(), 1);
}

TEST(BridgeReport, ALongCountyWrapsWithItsLabelUnderDate) {
  auto site = Site();
  site.county = std::string(60, 'C');
  RecordingSurface p = Paper();
  modPrtBridgeXSec::PrintBridgeXSectionData(p, PointGrid(51, 3, {}), Deck(), site);
  // A county too long for the rest of the line moves to the next line together with its label.
  const auto* county = FindText(p, "    County: " + site.county);
  ASSERT_NE(county, nullptr);
  EXPECT_EQ(county->x1, 1000);  // 1440 less the four blanks
  EXPECT_EQ(county->y1, 1264 + 264);
  // An item wider than the whole line still goes after a line end, and runs on.
  site.county = std::string(100, 'C');
  RecordingSurface wide = Paper();
  // An item wider than the whole line still starts on a fresh line and is not cut. The next item
  // then takes a line of its own.
  modPrtBridgeXSec::PrintBridgeXSectionData(wide, PointGrid(51, 3, {}), Deck(), site);
  EXPECT_EQ(FindText(wide, "    County: " + site.county)->x1, 1000);
  EXPECT_EQ(FindText(wide, "    Design No.: D-7")->x1, 1000);
  // Paper so narrow that even "Date: " does not fit: an empty line comes first.
  RecordingSurface narrow(3000, 15120, true);
  modPrtBridgeXSec::PrintBridgeXSectionData(narrow, PointGrid(51, 3, {}), Deck(), Site());
  const auto* date = FindText(narrow, "Date: 6/15/2024");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->x1, 1000);
  EXPECT_EQ(date->y1, 1264 + 264);
}

TEST(RoadGradeReport, FlowSkewLineAndPoints) {
  // The blank second row is skipped. The third is printed as row 3 with only its elevation.
  rt::MemoryGrid g = PointGrid(51, 3, {{"0", "112"}, {"", ""}, {"", "113"}});
  RecordingSurface p = Paper();
  modPrtOverflowProfile::PrintRoadGradeProfileData(p, g, " 0 ", Site());
  const auto texts = p.Texts();
  // " 0 " is trimmed before printing.
  const auto* skew = FindText(p, "FLOW SKEW (degrees): 0");
  ASSERT_NE(skew, nullptr);
  EXPECT_EQ(skew->x1, 1440);
  EXPECT_EQ(skew->y1, 1264 + 2 * 264 + 50);  // the items wrap before "By"
  // The point table's rules begin 264 + 100 under the skew line.
  EXPECT_EQ(HorizontalRuleYs(p, 1).front(), skew->y1 + 264 + 100);
  EXPECT_EQ(std::vector<std::string>(texts.end() - 6, texts.end()),
            (std::vector<std::string>{"(feet)", "1", "0", "112", "3", "113"}));
  // Three columns of 1300: the fourth edge is 1440 + 3900.
  EXPECT_EQ(VerticalXs(p)[3], 1440 + 3 * 1300);
}

// The right overbank's road: its own title heads every page of a long profile.
TEST(RoadGradeReport, TheRightRoadsTitleHeadsEveryPage) {
  std::vector<std::vector<std::string>> pts;
  std::vector<std::string> rows;
  for (long i = 1; i <= 120; ++i) {
    pts.push_back({rt::FormatInt(i * 5), "104"});
    for (const auto& s : {rt::FormatInt(i), rt::FormatInt(i * 5), std::string("104")}) rows.push_back(s);
  }
  RecordingSurface p = Paper();
  // kTitleRight swaps the title. 120 points need at least three pages, each headed by that title.
  modPrtOverflowProfile::PrintRoadGradeProfileData(p, PointGrid(121, 3, pts), "15", Site(),
                                                   modPrtOverflowProfile::kTitleRight);
  ExpectPagesOfTable(p, {"ROAD GRADE OVERFLOW PROFILE (RIGHT OVERBANK)"},
                     {"Station", "Elevation", "Point", "(feet)", "(feet)"}, rows, 3);
  EXPECT_NE(FindText(p, "FLOW SKEW (degrees): 15"), nullptr);
  EXPECT_EQ(p.EndDocs(), 1);
}

}  // namespace
