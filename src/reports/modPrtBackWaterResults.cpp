/*
 * Prints the backwater results without overtopping. It fills a default results layout with the
 * report's 30 captions and hands the layout, the title, the step-100 after-title choice, the
 * columns and the site to the shared results report printer.
 */
#include "reports/modPrtBackWaterResults.h"

#include "platform/Surface.h"

namespace modPrtBackWaterResults {

// Built once on first use and returned by reference on every later call.
const std::vector<std::string>& Captions() {
  static const std::vector<std::string> captions{
      "Return Period", "Design Q", "Backwater (h*)", "Free Board", "Valley Stage", "Valley Depth",
      "Bridge Stage", "An2", "Projected An2", "Vn2", "Bridge b-Width Elev.", "Bridge b-Width Left Station",
      "Bridge b-Width Right Station", "Valley b-Width Left Station", "Valley b-Width Right Station", "b-Width",
      "Qa", "Qb", "Qc", "Q-chk", "M", "Kb", "e", "Ke", "A-Piers", "J", "Kp", "Skew(Deg)", "Ks", "K*"};
  return captions;
}

void PrintBackWaterResults(Surface& p, const modPrtResultsTable::ResultColumns& columns,
                           const modSiteID::SiteIDValues& site) {
  modPrtResultsTable::Layout layout;
  layout.captions = Captions();
  modPrtResultsTable::PrintResultsReport(p, layout, kTitle, modPrtResultsTable::AfterTitle::kStep100, columns, site);
}

}  // namespace modPrtBackWaterResults
