// The piers report (the pier set in station order in fixed columns, continued
// on new pages when long) and the bridge-river-valley report (labelled blocks,
// the underlined skew and the sketch box).
#include <gtest/gtest.h>

#include "ReportFixtures.h"
#include "model/cPiers.h"
#include "model/modIBCPiers.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "reports/modPrtBRV.h"
#include "reports/modPrtPiers.h"

namespace {
using namespace reports_test;

class PiersReport : public ::testing::Test {
 protected:
  void SetUp() override { modIBCPiers::InitPierCurves(); }
};

TEST_F(PiersReport, ActivePiersInStationOrderWithTheirTypeNames) {
  cPiers piers;
  piers.AddAPier(300, 110, 1, 3, 20);
  piers.AddAPier(100, 100.50, 8, 100.50, 0);
  piers.AddAPier(200, 105, 2, 2, 10);
  piers.DeleteAPier(3);
  RecordingSurface p = Paper();
  modPrtPiers::PrintPiersData(p, piers, "15", Site());

  const auto* title = FindText(p, "PIERS");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->fontSize, 12);
  EXPECT_TRUE(title->fontBold);
  const auto* date = FindText(p, "Date: 6/15/2024");
  EXPECT_EQ(date->fontSize, 10);
  EXPECT_EQ(date->y1, 1000 + 288);
  const auto* angle = FindText(p, "Angle of Attack (degrees): 15");
  ASSERT_NE(angle, nullptr);
  EXPECT_EQ(angle->fontSize, 11);
  // The items wrap before "Over" (size 10, right limit 11320), to the left edge.
  EXPECT_EQ(FindText(p, "    Over: Squaw Creek")->x1, 1440);
  EXPECT_EQ(angle->y1, 1288 + 2 * 240 + 150 + 50);
  const auto texts = p.Texts();
  const auto at = std::find(texts.begin(), texts.end(), "Pier #");
  ASSERT_NE(at, texts.end());
  EXPECT_EQ(std::vector<std::string>(at, texts.end()),
            (std::vector<std::string>{"Pier #", "Station", "Top Elevation", "Pier Type", "Width", "Length",
                                      "1", "100", "100.5", "T Pier", "100.5", "0",
                                      "2", "300", "110", "Single Round Column", "3", "20"}));
  // Fixed columns from 1440 to 10040; each row closed by its own bottom rule only.
  const double top = angle->y1 + 264 + 150;
  const auto lines = p.CallsOf("Line");
  int rules = 0;
  for (const auto& c : lines)
    if (c.y1 == c.y2) {
      EXPECT_EQ(c.x1, 1440);
      EXPECT_EQ(c.x2, 10040);
      EXPECT_EQ(c.y1, top + (rules == 0 ? 0 : 324 * rules));
      ++rules;
    }
  EXPECT_EQ(rules, 4);
  const auto xs = VerticalXs(p);
  EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 7),
            (std::vector<double>{1440, 2440, 3940, 5440, 8040, 9040, 10040}));
  EXPECT_EQ(FindText(p, "T Pier")->x1, (5440 + 8040) / 2 - 6 * 110 / 2);
  EXPECT_EQ(p.EndDocs(), 1);
}

TEST_F(PiersReport, ALongCountyWrapsToTheLeftEdge) {
  cPiers piers;
  auto site = Site();
  site.county = std::string(90, 'C');
  RecordingSurface p = Paper();
  modPrtPiers::PrintPiersData(p, piers, "0", site);
  const auto* county = FindText(p, "    County: " + site.county);
  ASSERT_NE(county, nullptr);
  EXPECT_EQ(county->x1, 1440);
  EXPECT_EQ(county->y1, 1288 + 240);
  // No pier: the heading row alone.
  EXPECT_EQ(p.Texts().back(), "Length");
}

TEST_F(PiersReport, ALongSetContinuesUnderTheTitleAndHeadingRow) {
  // Under two lines of site items 36 rows fill the first page.
  for (const long n : {36L, 37L}) {
    cPiers piers;
    for (long i = 1; i <= n; ++i) piers.AddAPier(i * 10.0, 100, 1, 2, 10);
    RecordingSurface p = Paper();
    modPrtPiers::PrintPiersData(p, piers, "0", Site());
    if (n == 36) {
      EXPECT_TRUE(p.CallsOf("NewPage").empty());
      continue;
    }
    ASSERT_EQ(p.CallsOf("NewPage").size(), 1u);
    EXPECT_EQ(TextsOnPage(p, 2), (std::vector<std::string>{"PIERS", "Pier #", "Station", "Top Elevation",
                                                           "Pier Type", "Width", "Length", "37", "370", "100",
                                                           "Single Round Column", "2", "10"}));
    const auto* title = FindText(p, "PIERS", 2);
    EXPECT_EQ(title->fontSize, 12);
    EXPECT_EQ(FindText(p, "Pier #", 2)->fontSize, 11);
    EXPECT_EQ(FindText(p, "Pier #", 2)->y1, 1000 + 288 + 100 + 30);
    EXPECT_EQ(FindText(p, "Date: 6/15/2024", 2), nullptr);
    EXPECT_EQ(p.EndDocs(), 1);
  }
}

modPrtBRV::BRVTexts BRV(const std::string& skew) {
  modPrtBRV::BRVTexts t;
  t.bridgeStation = "50";
  t.valleyStation = " 150 ";
  t.channelSlope = "0.0012";
  t.valleyToBridgeDistance = "100";
  t.elevationDifference = "0.12";
  t.skew = skew;
  return t;
}

class BRVReport : public ::testing::Test {
 protected:
  void SetUp() override { Messages::InstallAsNotifier(); }
  TestServices services;
  ScopedServices scope{services};
};

TEST_F(BRVReport, BlocksWithHorizontalRulesAndTheSketchBelow) {
  RecordingSurface p = Paper();
  modPrtBRV::PrintBRVData(p, BRV("15"), Site());
  EXPECT_TRUE(services.messages.empty());
  EXPECT_EQ(FindText(p, "BRIDGE - RIVER - VALLEY")->fontSize, 12);
  const auto* site = FindText(p, "6/15/2024, 12, STORY, Squaw Creek");
  EXPECT_EQ(site->fontSize, 10);
  EXPECT_EQ(site->y1, 1000 + 288 + 50);
  const auto* stationing = FindText(p, "STATIONING");
  ASSERT_NE(stationing, nullptr);
  EXPECT_EQ(stationing->y1, site->y1 + 240 + 150);
  EXPECT_EQ(stationing->fontSize, 11);
  // Labels flush right at the widest label, values flush right at the widest line.
  const double lw = 37 * 110, w = 40 * 110;
  EXPECT_EQ(FindText(p, " A Bridge station of:    ")->x1, 1440 + lw - 25 * 110);
  EXPECT_EQ(FindText(p, "150")->x1, 1440 + w - 3 * 110);
  EXPECT_NE(FindText(p, "DATUMS"), nullptr);
  EXPECT_NE(FindText(p, " A Bridge elevation of:    "), nullptr);
  const auto* skew = FindText(p, "Bridge Skew:  15");
  ASSERT_NE(skew, nullptr);
  // The skew line is underlined to 50 twips past its end.
  const auto box = modPrtBRV::SketchBox();
  EXPECT_EQ(box.left, 1440);
  EXPECT_EQ(box.right, 11520 - 1000);
  EXPECT_EQ(box.top, skew->y1 + 264 + 30 + 30 + 500);
  EXPECT_EQ(box.bottom, 15120 - 2000);
  // The sketch is drawn inside its box.
  bool sketched = false;
  for (const auto& c : p.calls)
    if (c.op == "Line" && c.y1 >= box.top) sketched = true;
  EXPECT_TRUE(sketched);
  EXPECT_EQ(p.EndDocs(), 1);
}

TEST_F(BRVReport, AnUnusableSkewShowsItsMessageAndTheBlocksStillPrint) {
  RecordingSurface p = Paper();
  modPrtBRV::PrintBRVData(p, BRV("95"), Site());
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "The Bridge Skew Angle must be between -90 and 90 degrees.");
  const auto* skew = FindText(p, "Bridge Skew:  95");
  ASSERT_NE(skew, nullptr);
  // Horizontal rules only: the three blocks (two each) and the underline.
  const auto lines = p.CallsOf("Line");
  ASSERT_EQ(lines.size(), 7u);
  for (const auto& c : lines) EXPECT_EQ(c.y1, c.y2);
  EXPECT_EQ(lines.back().x1, 1440);
  EXPECT_EQ(lines.back().x2, 1440 + 16 * 110 + 50);
  EXPECT_EQ(lines.back().y1, skew->y1 + 264 + 30);
  // The elevation-difference rules run the width of their heading.
  EXPECT_EQ(lines[4].x2, 1440 + 39 * 110);
  // Empty datums still print their block, labels alone.
  EXPECT_NE(FindText(p, " is equal to a Valley elevation of:    "), nullptr);
  EXPECT_EQ(p.EndDocs(), 1);
}

}  // namespace
