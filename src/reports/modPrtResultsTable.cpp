/*
 * Prints a portrait results page: CheckColumns checks the columns, then the title and site line go
 * at the top, and a ruled grid follows with one caption row per quantity and one column per design
 * discharge. Stops fixes the column stops from the layout, so every rule and every right-aligned
 * text lines up.
 */
#include "reports/modPrtResultsTable.h"

#include "platform/Surface.h"
#include "reports/modReportTable.h"
#include "runtime/RuntimeFailure.h"

namespace modPrtResultsTable {

void CheckColumns(const Layout& layout, const ResultColumns& columns) {
  // Eight columns need stops 0 .. 9, the most Stops provides, so a ninth column would have no
  // right stop.
  if (columns.size() > kMaxColumns) rt::Fail(rt::kSubscriptOutOfRange);
  for (const auto& column : columns)
    if (column.size() < layout.captions.size()) rt::Fail(rt::kSubscriptOutOfRange);
}

void PrintReportTop(Surface& p, int orientation, const std::string& title, float margin, AfterTitle after,
                    const modSiteID::SiteIDValues& site) {
  p.setOrientation(orientation);
  p.setFontName("Times New Roman");
  p.setCurrentY(1000);
  p.setFontSize(12);
  p.setFontBold(true);
  p.setCurrentX(margin);
  p.Print(title);
  p.setFontBold(false);
  if (after == AfterTitle::kStep100) p.setCurrentY(p.CurrentY() + 100);
  if (after == AfterTitle::kEmptyLine) p.Print();  // in the title's size
  p.setFontSize(11);
  modReportTable::PrintSiteLine(p, site, margin);
  p.Print();
}

std::vector<float> Stops(const Layout& layout) {
  std::vector<float> stops{layout.margin, layout.margin + layout.captionWidth};
  while (stops.size() < kMaxColumns + 2) stops.push_back(stops.back() + layout.columnWidth);
  return stops;
}

void PrintResultsTable(Surface& p, const Layout& layout, const ResultColumns& columns) {
  const std::vector<float> stops = Stops(layout);
  const size_t n = columns.size();
  // Rules end at the right stop of the last column; with three columns that is stops[4], 6600 by
  // default.
  const auto rule = [&](double y) { p.Line(stops[0], y, stops[n + 1], y); };
  p.setFontSize(layout.fontSize);
  const double y0 = p.CurrentY();
  rule(y0);
  p.setCurrentY(p.CurrentY() + 25);
  double yLast = y0;
  for (size_t i = 0; i < layout.captions.size(); ++i) {
    const std::string& caption = layout.captions[i];
    p.setCurrentX(stops[1] - p.TextWidth(caption) - 100);
    p.Print(caption, false);
    for (size_t k = 0; k < n; ++k) {
      const std::string& cell = columns[k][i];
      // Column k's text ends 100 twips inside stop k + 2; columns[k][i] is in range only once
      // CheckColumns has passed.
      p.setCurrentX(stops[k + 2] - p.TextWidth(cell) - 100);
      p.Print(cell, false);
    }
    p.Print();
    p.setCurrentY(p.CurrentY() + 25);
    yLast = p.CurrentY();
    rule(yLast);
    p.setCurrentY(p.CurrentY() + 25);
  }
  for (size_t s = 0; s <= n + 1; ++s) p.Line(stops[s], y0, stops[s], yLast);
}

void PrintResultsReport(Surface& p, const Layout& layout, const std::string& title, AfterTitle after,
                        const ResultColumns& columns, const modSiteID::SiteIDValues& site) {
  // Checked before the guard and the top, so a bad column set fails with nothing drawn.
  CheckColumns(layout, columns);
  AbandonOnFailure guard(p);
  PrintReportTop(p, Surface::kPortrait, title, layout.margin, after, site);
  PrintResultsTable(p, layout, columns);
  p.EndDoc();
}

}  // namespace modPrtResultsTable
