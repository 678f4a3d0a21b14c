/*
 * Prints the valley stage calculations as a ruled table of the stage grid's rows with text. A page
 * header repeats on every page. The heading block starts 200 twips under that header, on the first
 * page as on later ones.
 */
#include "reports/modPrtValleyStageCalcs.h"

#include "platform/Surface.h"
#include "reports/modReportTable.h"

namespace modPrtValleyStageCalcs {

namespace {
constexpr float kLeft = 1400;
}

void PrintValleyStageCalcs(Surface& p, const rt::TextGrid& grid, const modSiteID::SiteIDValues& site) {
  using namespace modReportTable;
  AbandonOnFailure guard(p);
  PageSetUp(p);
  const float threshold = static_cast<float>(p.ScaleHeight() - 1000);
  const ReportTable t = BuildReportTable(p, grid, {"Return Period", "Q", "Stage", "Depth"},
                                         {"(Years)", "(ft^3/s)", "(feet)", "(feet)"}, kLeft, false, 0);
  float y = PrintPageHeader(p, kTitle, kLeft, 1000, site) + 200;
  PrintTableHeadings(p, y, t);
  PrintTableRows(p, y, t, threshold, [&] { return PrintPageHeader(p, kTitle, kLeft, 1000, site) + 200; });
  p.EndDoc();
}

}  // namespace modPrtValleyStageCalcs
