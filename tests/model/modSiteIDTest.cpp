/*
 * Checks the site identification labels built from a set of values, and the county name table.
 * Values fills a SiteIDValues with a fixed date and four texts. The labels come in a comma form, a
 * space form for export, and six labeled header texts. The no-argument forms read their values
 * from a source function installed with SetSource.
 */
#include "model/modSiteID.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/modCounties.h"
#include "model/modTools.h"
#include "runtime/RuntimeFailure.h"

namespace {

modSiteID::SiteIDValues Values(const std::string& county, const std::string& design, const std::string& project,
                               const std::string& designer, const std::string& over) {
  modSiteID::SiteIDValues v;
  // A fixed date keeps the date part of every label predictable.
  v.date = rt::Date{2024, 3, 7};
  v.county = county;
  v.texts[modSiteID::kDesignNumber] = design;
  v.texts[modSiteID::kProjectNumber] = project;
  v.texts[modSiteID::kDesigner] = designer;
  v.texts[modSiteID::kOver] = over;
  return v;
}

TEST(SiteLabels, EmptyValuesKeepEverySeparatorAndLabel) {
  const auto v = Values("", "", "", "", "");
  // The comma line carries date, project, county and over, in that order; design and designer
  // appear only in the header texts.
  EXPECT_EQ(modSiteID::GetSiteIDLine(v), "3/7/2024, , , ");
  EXPECT_EQ(modSiteID::GetSiteIDExportLine(v), "3/7/2024   ");
  // The vector is replaced outright, so eleven old entries become six.
  std::vector<std::string> texts(11, "old");
  modTools::GetSiteIDHeaderTexts(v, texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"Date: 3/7/2024", "  County: ", "  Design No.: ", "  Project: ",
                                             "  By: ", "  Over: "}));
}

TEST(SiteLabels, NumbersTrimmedCountyAsTypedCommasKept) {
  const auto v = Values(" Polk ", "  D-7 ", "  12  ", " J. Doe ", " Skunk River, east ");
  // The project and over texts are trimmed, the county keeps its blanks, and a comma inside a text
  // is not escaped.
  EXPECT_EQ(modSiteID::GetSiteIDLine(v), "3/7/2024, 12,  Polk , Skunk River, east");
  EXPECT_EQ(modSiteID::GetSiteIDExportLine(v), "3/7/2024 12  Polk  Skunk River, east");
  std::vector<std::string> texts;
  modTools::GetSiteIDHeaderTexts(v, texts);
  EXPECT_EQ(texts, (std::vector<std::string>{"Date: 3/7/2024", "  County:  Polk ", "  Design No.: D-7",
                                             "  Project: 12", "  By: J. Doe", "  Over: Skunk River, east"}));
}

TEST(SiteLabels, NoArgumentFormsReadTheInstalledSource) {
  modSiteID::SetSource([] { return Values("STORY", "", "7", "", "Squaw Creek"); });
  EXPECT_EQ(modSiteID::GetSiteIDLine(), "3/7/2024, 7, STORY, Squaw Creek");
  EXPECT_EQ(modSiteID::GetSiteIDExportLine(), "3/7/2024 7 STORY Squaw Creek");
  std::vector<std::string> texts;
  modTools::GetSiteIDHeaderTexts(texts);
  EXPECT_EQ(texts[1], "  County: STORY");
  modSiteID::SetSource(nullptr);
  // Without a window the labels read as after a reset: empty texts, today's date.
  EXPECT_EQ(modSiteID::GetSiteIDLine(), rt::FormatDate(modSiteID::Today()) + ", , , ");
}

TEST(Counties, NinetyNineNamesInAlphabeticalOrder) {
  modCounties::LoadCounties();
  ASSERT_EQ(modCounties::NumCounties(), 99);
  EXPECT_EQ(modCounties::CountyName(1), "Adair");
  EXPECT_EQ(modCounties::CountyName(99), "Wright");
  std::vector<std::string> names;
  for (int i = 1; i <= 99; ++i) names.push_back(rt::UCase(modCounties::CountyName(i)));
  // Upper-cased names that are sorted with no adjacent duplicates mean alphabetical order ignoring
  // case, with each county once.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  // Indexes are 1-based, so 0 and 100 throw.
  EXPECT_THROW(modCounties::CountyName(0), rt::RuntimeFailure);
  EXPECT_THROW(modCounties::CountyName(100), rt::RuntimeFailure);
  modCounties::LoadCounties();  // a second load leaves the same table
  EXPECT_EQ(modCounties::NumCounties(), 99);
  EXPECT_EQ(modCounties::CountyName(99), "Wright");
}

}  // namespace
