/*
 * Prints one road grade overflow profile: title, site items, the trimmed flow skew and the ruled
 * point table. The same function serves both overbanks and only the title differs; that title is
 * also reprinted by the continuation callback handed to PrintTableRows.
 */
#include "reports/modPrtOverflowProfile.h"

#include "platform/Surface.h"
#include "reports/modReportTable.h"
#include "runtime/Text.h"

namespace modPrtOverflowProfile {

namespace {
constexpr float kLeft = 1440;
}

void PrintRoadGradeProfileData(Surface& p, const rt::TextGrid& grid, const std::string& flowSkew,
                               const modSiteID::SiteIDValues& site, const std::string& title) {
  using namespace modReportTable;
  AbandonOnFailure guard(p);
  PageSetUp(p);
  // The table is built from the grid before the title is printed or the page limits are read.
  const ReportTable t =
      BuildReportTable(p, grid, {"", "Station", "Elevation"}, {"Point", "(feet)", "(feet)"}, kLeft, true, 1);
  const float rightLimit = static_cast<float>(p.ScaleWidth() - kLeft - 200);
  const float threshold = static_cast<float>(p.ScaleHeight() - 1000);
  PrintPageTitle(p, title, kLeft, 11);
  PrintSiteIDItems(p, site, kLeft, 11, rightLimit, static_cast<float>(kLeft - p.TextWidth("    ")));
  p.setCurrentY(p.CurrentY() + 50);
  p.setCurrentX(kLeft);
  p.Print("FLOW SKEW (degrees): " + rt::Trim(flowSkew));
  p.setCurrentY(p.CurrentY() + 100);
  float y = static_cast<float>(p.CurrentY());
  PrintTableHeadings(p, y, t);
  // title is captured by reference; it stays valid because PrintTableRows runs before this
  // function returns.
  PrintTableRows(p, y, t, threshold, [&p, &title] {
    PrintPageTitle(p, title, kLeft, 11);
    return static_cast<float>(p.CurrentY() + 100);
  });
  p.EndDoc();
}

}  // namespace modPrtOverflowProfile
