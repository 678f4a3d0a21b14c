/*
 * Prints the Eash 2001 report by packing the three regional drainage areas, the total, the results
 * grid and the three watershed characteristic texts into the shared regression texts, then
 * printing them with the site.
 */
#include "reports/modPrtEash2001.h"

#include "reports/modPrtRegression.h"

namespace modPrtEash2001 {

void PrintEash2001Report(Surface& p, const std::array<std::string, 3>& drainageAreas, const std::string& totalArea,
                         const std::string& mainChannelSlope, const std::string& dmlArea,
                         const std::string& dmlFraction, const rt::TextGrid& results,
                         const modSiteID::SiteIDValues& site) {
  modPrtRegression::RegressionTexts texts;
  texts.title = kTitle;
  texts.drainageAreas.assign(drainageAreas.begin(), drainageAreas.end());
  texts.totalArea = totalArea;
  // Only the grid's address is stored, which is enough here because results outlives the print
  // call below.
  texts.results = &results;
  texts.characteristics = modPrtRegression::Characteristics{mainChannelSlope, dmlArea, dmlFraction};
  modPrtRegression::PrintRegressionReport(p, texts, site);
}

}  // namespace modPrtEash2001
