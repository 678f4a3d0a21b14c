/*
 * Prints the bridge cross-section report. It builds the ground-point table from the grid first,
 * then prints the title, the site items and a small ruled deck table of both abutments. The low
 * structure elevation and abutment type follow, and then the point table. The table rows get the
 * page-break threshold and a callback that reprints the title and returns the y to resume at, 100
 * twips under it.
 */
#include "reports/modPrtBridgeXSec.h"

#include "platform/Surface.h"
#include "reports/modReportTable.h"
#include "runtime/Text.h"

namespace modPrtBridgeXSec {

namespace {
constexpr float kLeft = 1440;
// The deck table's fixed column edges.
constexpr float kDeckEdges[] = {1440, 3640, 5640, 7640};

void PrintBridgeXSecTitle(Surface& p) { modReportTable::PrintPageTitle(p, kTitle, kLeft, 11); }

// A full-width rule from the first to the last deck edge at the current y.
void DeckRule(Surface& p) { p.Line(kDeckEdges[0], p.CurrentY(), kDeckEdges[3], p.CurrentY()); }

void PrintBridgeDeckData(Surface& p, const BridgeDeck& deck) {
  p.setCurrentX(kLeft);
  p.Print("Bridge Deck Bottom Location");
  p.setCurrentY(p.CurrentY() + 30);
  DeckRule(p);
  // top and bottom bound the vertical rules, which are drawn once after all three rows so that
  // they end at the last row's rule.
  const double top = p.CurrentY();
  p.setCurrentY(p.CurrentY() + 30);
  const std::array<std::array<std::string, 3>, 3> rows{{
      {"", "Station", "Elevation"},
      {"Left Abutment", rt::Trim(deck.abutStation[0]), rt::Trim(deck.abutElev[0])},
      {"Right Abutment", rt::Trim(deck.abutStation[1]), rt::Trim(deck.abutElev[1])},
  }};
  double bottom = top;
  for (const auto& row : rows) {
    // Row labels end 100 twips left of the first value column; the heading row's blank label
    // leaves that slot empty.
    p.setCurrentX(kDeckEdges[1] - p.TextWidth(row[0]) - 100);
    p.Print(row[0], false);
    for (int c = 1; c <= 2; ++c) {
      // Each value is centred between its two edges, so column 1 centres on 4640 and column 2 on
      // 6640.
      p.setCurrentX((kDeckEdges[c] + kDeckEdges[c + 1]) / 2 - p.TextWidth(row[static_cast<size_t>(c)]) / 2);
      p.Print(row[static_cast<size_t>(c)], false);
    }
    p.Print();
    p.setCurrentY(p.CurrentY() + 30);
    DeckRule(p);
    bottom = p.CurrentY();
    p.setCurrentY(p.CurrentY() + 30);
  }
  for (float e : kDeckEdges) p.Line(e, top, e, bottom);
  p.setCurrentY(p.CurrentY() + 100);
  p.setCurrentX(kLeft);
  p.Print("Low Bridge Structure Elevation: " + rt::Trim(deck.lowStructureElevation));
  p.setCurrentY(p.CurrentY() + 100);
  p.setCurrentX(kLeft);
  p.Print("Bridge Abutment Type: " + rt::Trim(deck.abutmentType));
  p.setCurrentY(p.CurrentY() + 50);
}
}  // namespace

void PrintBridgeXSectionData(Surface& p, const rt::TextGrid& grid, const BridgeDeck& deck,
                             const modSiteID::SiteIDValues& site) {
  using namespace modReportTable;
  AbandonOnFailure guard(p);
  PageSetUp(p);
  // The right limit is 200 twips inside a right margin equal to kLeft; threshold is the y passed
  // to PrintTableRows as its page-break line, 1000 twips above the bottom.
  const float rightLimit = static_cast<float>(p.ScaleWidth() - kLeft - 200);
  const float threshold = static_cast<float>(p.ScaleHeight() - 1000);
  // The table is built from the grid before the title or any other output is printed.
  const ReportTable t =
      BuildReportTable(p, grid, {"", "Station", "Elevation"}, {"Point", "(feet)", "(feet)"}, kLeft, true, 1);
  PrintBridgeXSecTitle(p);
  // The last argument lies one four-space text width left of kLeft.
  PrintSiteIDItems(p, site, kLeft, 11, rightLimit, static_cast<float>(kLeft - p.TextWidth("    ")));
  p.setCurrentY(p.CurrentY() + 100);
  PrintBridgeDeckData(p, deck);
  float y = static_cast<float>(p.CurrentY() + 150);
  PrintTableHeadings(p, y, t);
  PrintTableRows(p, y, t, threshold, [&p] {
    PrintBridgeXSecTitle(p);
    return static_cast<float>(p.CurrentY() + 100);
  });
  p.EndDoc();
}

}  // namespace modPrtBridgeXSec
