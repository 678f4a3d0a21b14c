/*
 * Prints the Lara 1987 report through the shared regression printer with five regional areas, the
 * total and the results grid; characteristics stay unset, so that block is skipped.
 */
#include "reports/modPrtLara1987.h"

#include "reports/modPrtRegression.h"

namespace modPrtLara1987 {

void PrintLara1987Report(Surface& p, const std::array<std::string, 5>& drainageAreas, const std::string& totalArea,
                         const rt::TextGrid& results, const modSiteID::SiteIDValues& site) {
  modPrtRegression::RegressionTexts texts;
  texts.title = kTitle;
  texts.drainageAreas.assign(drainageAreas.begin(), drainageAreas.end());
  texts.totalArea = totalArea;
  texts.results = &results;
  modPrtRegression::PrintRegressionReport(p, texts, site);
}

}  // namespace modPrtLara1987
