/*
 * Prints the piers report. The active piers are sorted by station and formatted into six-cell
 * rows. These are printed as a ruled table of centred cells under the title, the site items and
 * the whole-number angle of attack. When a row ends past 1000 twips above the page bottom and more
 * rows remain, a new page repeats the title and the heading row.
 */
#include "reports/modPrtPiers.h"

#include <array>
#include <vector>

#include "model/cPiers.h"
#include "model/modIBCPiers.h"
#include "platform/Surface.h"
#include "reports/modReportTable.h"
#include "runtime/NumText.h"
#include "runtime/Text.h"

namespace modPrtPiers {

namespace {
constexpr float kLeft = 1440;
constexpr int kCols = 6;
// Column edges in twips; cell c is centred between kEdges[c] and kEdges[c + 1], so the widest slot
// is the 2600-twip Pier Type column.
constexpr std::array<float, kCols + 1> kEdges{1440, 2440, 3940, 5440, 8040, 9040, 10040};
const std::array<std::string, kCols> kHeadings{"Pier #", "Station", "Top Elevation", "Pier Type", "Width", "Length"};

using Row = std::array<std::string, kCols>;

std::vector<Row> BuildPierTable(cPiers& piers) {
  // Sorting first makes SortedIndex(i) give the i-th pier by station, counted from 1; the printed
  // pier number is that rank, not the set's own index.
  piers.SortAscending();
  std::vector<Row> rows;
  const long n = piers.NumActivePiers();
  for (long i = 1; i <= n; ++i) {
    const long k = piers.SortedIndex(i);
    rows.push_back({rt::FormatInt(i), rt::FormatGeneral(piers.PierStation(k)), rt::FormatGeneral(piers.PierTOP(k)),
                    modIBCPiers::PierTypeName(piers.PierType(k)), rt::FormatGeneral(piers.PierWidth(k)),
                    rt::FormatGeneral(piers.PierLength(k))});
  }
  return rows;
}

// One ruled row at the current position: the top rule only for the heading row.
void PrintPierRow(Surface& p, const Row& cells, bool topRule) {
  // y1 is the row's top; each row draws its own verticals from y1 to y2, while body rows rely on
  // the bottom rule of the row above instead of a top rule.
  const double y1 = p.CurrentY();
  if (topRule) p.Line(kEdges.front(), y1, kEdges.back(), y1);
  p.setCurrentY(p.CurrentY() + 30);
  for (int c = 0; c < kCols; ++c) {
    p.setCurrentX((kEdges[static_cast<size_t>(c)] + kEdges[static_cast<size_t>(c) + 1]) / 2 -
                  p.TextWidth(cells[static_cast<size_t>(c)]) / 2);
    p.Print(cells[static_cast<size_t>(c)], false);
  }
  p.Print();
  p.setCurrentY(p.CurrentY() + 30);
  const double y2 = p.CurrentY();
  p.Line(kEdges.front(), y2, kEdges.back(), y2);
  for (float e : kEdges) p.Line(e, y1, e, y2);
}

void PrintPiersTitle(Surface& p) { modReportTable::PrintPageTitle(p, kTitle, kLeft, 12); }
}  // namespace

void PrintPiersData(Surface& p, cPiers& piers, const std::string& angleOfAttack, const modSiteID::SiteIDValues& site) {
  AbandonOnFailure guard(p);
  const std::vector<Row> rows = BuildPierTable(piers);
  modReportTable::PageSetUp(p);
  const float rightLimit = static_cast<float>(p.ScaleWidth() - 200);
  const float threshold = static_cast<float>(p.ScaleHeight() - 1000);
  PrintPiersTitle(p);
  modReportTable::PrintSiteIDItems(p, site, kLeft, 10, rightLimit, kLeft);
  p.setFontSize(11);
  p.setCurrentY(p.CurrentY() + 150);
  p.setCurrentY(p.CurrentY() + 50);
  p.setCurrentX(kLeft);
  // The angle is trimmed, read as a double and then converted to a whole number, so "30" prints
  // 30.
  p.Print("Angle of Attack (degrees): " + rt::FormatInt(rt::ToLong(rt::ToDouble(rt::Trim(angleOfAttack)))));
  p.setCurrentY(p.CurrentY() + 150);
  PrintPierRow(p, kHeadings, true);
  for (size_t i = 0; i < rows.size(); ++i) {
    PrintPierRow(p, rows[i], false);
    // A long set continues on a new page under the title and the heading row.
    if (p.CurrentY() > threshold && i + 1 < rows.size()) {
      p.NewPage();
      PrintPiersTitle(p);
      p.setFontSize(11);
      p.setCurrentY(p.CurrentY() + 100);
      PrintPierRow(p, kHeadings, true);
    }
  }
  p.EndDoc();
}

}  // namespace modPrtPiers
