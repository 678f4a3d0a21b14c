#pragma once
// The one page design of the printed table reports: the page set-up, a bold
// title, the site identification under it, and a ruled table whose columns
// take the width of their widest text. A long table continues on new pages
// with the report's page header and the heading block printed again.
//
// Every report draws on a Surface and is handed the texts it prints; it reads
// no window. The print buttons gather the texts and call the report with
// ReportPrinter(title).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/modSiteID.h"
#include "platform/PrinterSurface.h"

class Surface;

namespace rt {
class TextGrid;
}

namespace modReportTable {

// Rows 0 and 1 are the two heading lines of each column, rows 2 .. n + 1 the
// taken grid rows; edges[0] is the left edge, edges[k + 1] the right edge of column k.
struct ReportTable {
  std::vector<std::vector<std::string>> cells;
  std::vector<float> edges;
  long LastRow() const { return static_cast<long>(cells.size()) - 1; }
  long Cols() const { return static_cast<long>(edges.size()) - 1; }
};

// Twips, portrait, "Times New Roman" 11, not bold: before anything is measured.
void PageSetUp(Surface& p);

// The table of a window's grid: the rows 1 .. Rows - 1 with text in a column
// from firstTestedCol on, every cell trimmed; columns as wide as their widest
// text (headings included), floored at 1000 when withMinimum, plus 300.
// Missing heading texts are empty.
ReportTable BuildReportTable(const Surface& p, const rt::TextGrid& grid, const std::vector<std::string>& heading0,
                             const std::vector<std::string>& heading1, float leftEdge, bool withMinimum,
                             long firstTestedCol);

// The ruled heading block from y (its top rule); y becomes its bottom rule.
void PrintTableHeadings(Surface& p, float& y, const ReportTable& t);
// One ruled body row from y; y becomes its bottom rule.
void PrintTableRow(Surface& p, float& y, long r, const ReportTable& t);
// Rows 2 .. LastRow. After a row whose bottom rule lies below threshold, when
// more rows follow: a new page, pageHeader() (which prints the page header and
// gives back the Y where the heading block starts) and the heading block.
void PrintTableRows(Surface& p, float& y, const ReportTable& t, float threshold, const std::function<float()>& pageHeader);

// The title in bold at (left, 1000), a line end, bold off; the size stays.
void PrintPageTitle(Surface& p, const std::string& title, float left, double size);
// The six site items, wrapped before an item that would pass rightLimit
// (a wrapped line starts at wrapStart), then a line end.
void PrintSiteIDItems(Surface& p, const modSiteID::SiteIDValues& site, float left, double size, float rightLimit,
                      float wrapStart);
std::array<std::string, 6> SiteIDItems(const modSiteID::SiteIDValues& site);
// The site line at the left edge, with a line end.
void PrintSiteLine(Surface& p, const modSiteID::SiteIDValues& site, float left);
// The page header of the valley table reports, repeated on every page: the
// bold title at (left, y), 30 twips, the site line, 50 twips; gives back the Y under it.
float PrintPageHeader(Surface& p, const std::string& title, float left, float y, const modSiteID::SiteIDValues& site);

// The program's printer with the next job named after the report's title
// (the PDF file name proposed), or the surface a test put in its place.
PrinterSurface& ReportPrinter(const std::string& title);
void RedirectForTests(PrinterSurface* printer);

}  // namespace modReportTable
