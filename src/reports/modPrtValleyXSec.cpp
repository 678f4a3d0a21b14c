/*
 * Prints the valley cross-section: the title, the site line and the three valley inputs on the
 * first page, then the ruled point table. Continuation pages carry only the title, with the
 * heading block 100 twips under it.
 */
#include "reports/modPrtValleyXSec.h"

#include "platform/Surface.h"
#include "reports/modReportTable.h"
#include "runtime/Text.h"

namespace modPrtValleyXSec {

namespace {
constexpr float kLeft = 1440;

void PrintValleyXSecTitle(Surface& p) { modReportTable::PrintPageTitle(p, kTitle, kLeft, 11); }

void PrintValleyXSecInfo(Surface& p, float& y, const ValleyInfo& info) {
  p.setCurrentY(y);
  const std::pair<const char*, const std::string*> lines[] = {{"Channel Slope (ft/ft):  ", &info.channelSlope},
                                                              {"Left Overbank Station:  ", &info.leftOverbank},
                                                              {"Right Overbank Station:  ", &info.rightOverbank}};
  for (const auto& [label, value] : lines) {
    p.setCurrentX(kLeft);
    // The label and its trimmed value print as one text, and the lines are spaced 30 twips apart.
    p.Print(label + rt::Trim(*value));
    p.setCurrentY(p.CurrentY() + 30);
  }
  y = static_cast<float>(p.CurrentY());
}
}  // namespace

void PrintValleyXSectionData(Surface& p, const rt::TextGrid& grid, const ValleyInfo& info,
                             const modSiteID::SiteIDValues& site) {
  using namespace modReportTable;
  AbandonOnFailure guard(p);
  PageSetUp(p);
  const float threshold = static_cast<float>(p.ScaleHeight() - 1000);
  // Column widths are floored at 1000 twips. Rows are tested from column 1, so a row holding only
  // its point number is left out.
  const ReportTable t = BuildReportTable(p, grid, {"", "Station", "Elevation", "Manning"},
                                         {"Point", "(feet)", "(feet)", "n"}, kLeft, true, 1);
  PrintValleyXSecTitle(p);
  PrintSiteLine(p, site, kLeft);
  float y = static_cast<float>(p.CurrentY() + 200);
  PrintValleyXSecInfo(p, y, info);
  PrintTableHeadings(p, y, t);
  PrintTableRows(p, y, t, threshold, [&p] {
    PrintValleyXSecTitle(p);
    return static_cast<float>(p.CurrentY() + 100);
  });
  p.EndDoc();
}

}  // namespace modPrtValleyXSec
