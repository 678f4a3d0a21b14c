// The regional flood-frequency reports: their ruled tables, the watershed
// characteristics of the Eash report, and their own failure handling.
#include <gtest/gtest.h>

#include "ReportFixtures.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "reports/modPrtEash2001.h"
#include "reports/modPrtLara1987.h"
#include "runtime/RuntimeFailure.h"

namespace {
using namespace reports_test;

// Builds a two-column results grid with row 0 left empty. Each row r from 1 on gets the r-th
// return period and r*1000 with grouping, so row 3 holds "10" and "3,000". Because rps has eight
// entries, rows may be at most 9.
rt::MemoryGrid Qs(long rows) {
  rt::MemoryGrid g(rows, 2);
  const char* rps[] = {"2", "5", "10", "25", "50", "100", "200", "500"};
  for (long r = 1; r < rows; ++r) {
    g.setTextMatrix(r, 0, rps[r - 1]);
    g.setTextMatrix(r, 1, rt::FormatFixed(1000.0 * static_cast<double>(r), 0, true));
  }
  return g;
}

class RegressionReports : public ::testing::Test {
 protected:
  // Installing the notifier before each test routes a report's failure message into
  // services.messages, which the failure test reads.
  void SetUp() override { Messages::InstallAsNotifier(); }
  TestServices services;
  // Declared after services, so services is built before the scope and outlives it.
  ScopedServices scope{services};
};

TEST_F(RegressionReports, LaraTablesEveryRowAndTheMinimumColumnWidth) {
  RecordingSurface p = Paper();
  rt::MemoryGrid g = Qs(7);
  // Blanks the flow of the 10-year row; the expected tail shows "10" followed directly by "25".
  g.setTextMatrix(3, 1, "");
  // Only region 1 has an area, and the total is passed separately as "15.5", so it need not equal
  // the sum.
  modPrtLara1987::PrintLara1987Report(p, {"12.5", "", "3", "", ""}, "15.5", g, Site());
  const auto* title = FindText(p, "USGS FLOOD FREQUENCY, LARA - 1987   Zelo Bridge Backwater Hydraulics");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, 1440);
  EXPECT_EQ(title->y1, 1440);
  EXPECT_TRUE(title->fontBold);
  EXPECT_EQ(FindText(p, "6/15/2024, 12, STORY, Squaw Creek")->y1, 1440 + 264);
  const auto* areas = FindText(p, "WATERSHED DRAINAGE AREA");
  // The areas heading sits two lines plus a 200-twip gap below the title.
  EXPECT_EQ(areas->y1, 1440 + 2 * 264 + 200);
  EXPECT_TRUE(areas->fontBold);
  EXPECT_TRUE(FindText(p, "(square miles)")->fontBold);
  EXPECT_FALSE(FindText(p, "Total")->fontBold);
  // Texts 0 to 2 are the title, the site line and the areas heading, so the table starts at index
  // 3.
  const auto texts = p.Texts();
    // (An empty cell draws no text.)
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 3, texts.begin() + 18),
            (std::vector<std::string>{" ", "Drainage Area", "Region", "(square miles)", "1", "12.5", "2", "3", "3",
                                      "4", "5", "Total", "15.5", "RESULTS", "Return Period"}));
  // The last eleven texts are the results table; the blanked 3,000 cell is absent.
  EXPECT_EQ(std::vector<std::string>(texts.end() - 11, texts.end()),
            (std::vector<std::string>{"2", "1,000", "5", "2,000", "10", "25", "4,000", "50", "5,000", "100",
                                      "6,000"}));
  // Region column at its floor of 1000 + 300; the area column its widest text + 300.
  const auto xs = VerticalXs(p);
  // The second rule is at 1440 + 1300, the region column's floor. The third adds the width of
  // "(square miles)" (14 * 110 = 1540) plus 300, giving 4580.
  EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 3), (std::vector<double>{1440, 2740, 2740 + 14 * 110 + 300}));
  // Heading block: rule, 30, two lines 30 apart, 30, rule; body rows 30 + line + 30.
  const double top = areas->y1 + 264 + 50;
  EXPECT_EQ(FindText(p, "Drainage Area")->y1, top + 30);
  EXPECT_EQ(FindText(p, "(square miles)")->y1, top + 30 + 264 + 30);
  // The first body text is below two heading lines of 264 + 30 each, the closing 30, and the row's
  // own 30 padding.
  EXPECT_EQ(FindText(p, "12.5")->y1, top + 2 * 294 + 30 + 30);
  EXPECT_EQ(p.EndDocs(), 1);
  EXPECT_TRUE(p.CallsOf("NewPage").empty());
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(RegressionReports, EashCharacteristicsBlock) {
  RecordingSurface p = Paper();
  // Qs(9) fills all eight return periods, so the last text drawn is "8,000".
  modPrtEash2001::PrintEash2001Report(p, {"10", "20", "30"}, "60", "4.5", "15", "0.250", Qs(9), Site());
  EXPECT_NE(FindText(p, "USGS FLOOD FREQUENCY, EASH - 2001   Zelo Bridge Backwater Hydraulics"), nullptr);
  const auto* heading = FindText(p, "WATERSHED CHARACTERISTICS (Optional)");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->x1, 1440);
  EXPECT_TRUE(heading->fontBold);
  const auto* mcl = FindText(p, "MCL: ");
  ASSERT_NE(mcl, nullptr);
  // The characteristic labels are indented 500 twips from the margin.
  EXPECT_EQ(mcl->x1, 1940);
  EXPECT_EQ(mcl->y1, heading->y1 + 264 + 30);
  // The value box: measured on "MCS:", 1000 at least once 300 is added.
  const double a = 1940 + 4 * 110, b = a + 1000;
  EXPECT_EQ(FindText(p, "4.5")->x1, (a + b) / 2 - 3 * 110 / 2.0);
  EXPECT_EQ(FindText(p, "feet per mile")->x1, b);
  EXPECT_NE(FindText(p, "DML fraction: 0.250"), nullptr);
  EXPECT_NE(FindText(p, "MCS: Main Channel Slope of the Watershed."), nullptr);
  EXPECT_NE(FindText(p, "DML: Drainage area of the watershed in the Des Moines Lobe landform region."), nullptr);
  int underlines = 0;
  for (const auto& c : p.CallsOf("Line"))
    if (c.y1 == c.y2 && c.x1 == a && c.x2 == b) ++underlines;
  EXPECT_EQ(underlines, 2);
  const auto texts = p.Texts();
  EXPECT_EQ(texts.back(), "8,000");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Total"), 1);
}

// A printer that refuses the document at its first rule.
class FailingPaper : public RecordingSurface {
 public:
  // Same Letter size and flag as Paper().
  FailingPaper() : RecordingSurface(11520, 15120, true) {}

 protected:
  // Every line draw throws failure 482, so the report stops at its first rule.
  void DrawLine(double, double, double, double, long) override { throw rt::RuntimeFailure(482, "Printer error"); }
};

TEST_F(RegressionReports, AFailureIsShownByTheReportWhichAbandonsItsDocument) {
  FailingPaper p;
  // The report catches its own failure. Nothing escapes, no EndDoc is recorded, the document is
  // abandoned once, and one ERROR message is shown.
  EXPECT_NO_THROW(modPrtLara1987::PrintLara1987Report(p, {"1", "", "", "", ""}, "1", Qs(7), Site()));
  EXPECT_EQ(p.EndDocs(), 0);
  EXPECT_EQ(p.CallsOf("Abandon").size(), 1u);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "Error Number: 482, Printer error");
  EXPECT_EQ(services.messages[0].title, "ERROR");
}

}  // namespace
