/*
 * Builds and prints the ruled tables of the valley reports. BuildReportTable turns a grid into
 * trimmed texts and column edges measured on the surface, so PageSetUp has to run first. The
 * heading and row printers draw from a Y passed by reference and leave it on their bottom rule.
 * PrintTableRows chains them and breaks pages through the caller's header callback. ReportPrinter
 * chooses the surface a report draws on.
 */
#include "reports/modReportTable.h"

#include <algorithm>

#include "platform/PrinterSurface.h"
#include "platform/Surface.h"
#include "runtime/Text.h"
#include "runtime/TextGrid.h"

namespace modReportTable {

namespace {
// When set, ReportPrinter hands out this surface instead of the program's printer; nullptr
// restores the printer.
PrinterSurface* gRedirect = nullptr;

void Down(Surface& p, double twips) { p.setCurrentY(p.CurrentY() + twips); }

void Rule(Surface& p, const ReportTable& t, double y) { p.Line(t.edges.front(), y, t.edges.back(), y); }

// One line of centred cells, with a line end.
void CentredLine(Surface& p, const ReportTable& t, long r) {
  const auto& row = t.cells[static_cast<size_t>(r)];
  for (long k = 0; k < t.Cols(); ++k) {
    const std::string& text = row[static_cast<size_t>(k)];
    // Centred between the column's edges: edges 1400 and 2700 give 2050, so a text 500 wide starts
    // at 1800.
    const float mid = (t.edges[static_cast<size_t>(k)] + t.edges[static_cast<size_t>(k) + 1]) / 2;
    p.setCurrentX(mid - p.TextWidth(text) / 2);
    p.Print(text, false);
  }
  p.Print();
}

void Verticals(Surface& p, const ReportTable& t, double top, double bottom) {
  for (float e : t.edges) p.Line(e, top, e, bottom);
}
}  // namespace

void PageSetUp(Surface& p) {
  p.setScaleMode(Surface::kTwips);
  p.setOrientation(Surface::kPortrait);
  p.setFontName("Times New Roman");
  p.setFontSize(11);
  p.setFontBold(false);
}

ReportTable BuildReportTable(const Surface& p, const rt::TextGrid& grid, const std::vector<std::string>& heading0,
                             const std::vector<std::string>& heading1, float leftEdge, bool withMinimum,
                             long firstTestedCol) {
  const long rows = grid.Rows(), cols = grid.Cols();
  ReportTable t;
  const auto heading = [cols](const std::vector<std::string>& h) {
    // Headings are padded with empty texts or cut to the grid's column count, so every row has
    // exactly cols cells.
    std::vector<std::string> row(static_cast<size_t>(std::max(0L, cols)));
    for (size_t k = 0; k < row.size() && k < h.size(); ++k) row[k] = h[k];
    return row;
  };
  t.cells.push_back(heading(heading0));
  t.cells.push_back(heading(heading1));
  // Grid row 0 is never read. A row is kept as soon as one cell from firstTestedCol on has text
  // after trimming.
  for (long r = 1; r < rows; ++r) {
    bool taken = false;
    for (long c = firstTestedCol; c < cols && !taken; ++c) taken = !rt::Trim(grid.TextMatrix(r, c)).empty();
    if (!taken) continue;
    std::vector<std::string> row;
    row.reserve(static_cast<size_t>(cols));
    for (long c = 0; c < cols; ++c) row.push_back(rt::Trim(grid.TextMatrix(r, c)));
    t.cells.push_back(std::move(row));
  }
  t.edges.push_back(leftEdge);
  for (long k = 0; k < cols; ++k) {
    double w = 0;
    for (const auto& row : t.cells) w = std::max(w, p.TextWidth(row[static_cast<size_t>(k)]));
    // With a widest text of 820, the floor gives 1000 + 300 = 1300; without the floor the width is
    // 820 + 300 = 1120.
    if (withMinimum && w < 1000) w = 1000;
    t.edges.push_back(static_cast<float>(t.edges.back() + w + 300));
  }
  return t;
}

void PrintTableHeadings(Surface& p, float& y, const ReportTable& t) {
  p.setCurrentY(y);
  const float y0 = y;
  Rule(p, t, y0);
  // Each heading line has 30 twips above and below it, inside one ruled block.
  for (long r = 0; r <= 1; ++r) {
    Down(p, 30);
    CentredLine(p, t, r);
    Down(p, 30);
  }
  const float y1 = static_cast<float>(p.CurrentY());
  Rule(p, t, y1);
  Verticals(p, t, y0, y1);
  y = y1;
}

void PrintTableRow(Surface& p, float& y, long r, const ReportTable& t) {
  p.setCurrentY(y);
  const float y0 = y;
  Rule(p, t, y0);
  Down(p, 30);
  CentredLine(p, t, r);
  Down(p, 30);
  const float y1 = static_cast<float>(p.CurrentY());
  Rule(p, t, y1);
  Verticals(p, t, y0, y1);
  y = y1;
}

void PrintTableRows(Surface& p, float& y, const ReportTable& t, float threshold,
                    const std::function<float()>& pageHeader) {
  const long last = t.LastRow();
  for (long r = 2; r <= last; ++r) {
    PrintTableRow(p, y, r, t);
    // The test comes after the row is printed, so a page ends with the row that first passes
    // threshold. The last row never opens a page, so no page holds only a header.
    if (y > threshold && r < last) {
      p.NewPage();
      y = pageHeader();
      PrintTableHeadings(p, y, t);
    }
  }
}

void PrintPageTitle(Surface& p, const std::string& title, float left, double size) {
  p.setFontSize(size);
  p.setFontBold(true);
  p.setCurrentX(left);
  p.setCurrentY(1000);
  p.Print(title);
  p.setFontBold(false);
}

std::array<std::string, 6> SiteIDItems(const modSiteID::SiteIDValues& site) {
  using namespace modSiteID;
  return {"Date: " + DateText(site),
          "    County: " + site.county,
          "    Design No.: " + rt::Trim(site.texts[kDesignNumber]),
          "    Project: " + rt::Trim(site.texts[kProjectNumber]),
          "    By: " + rt::Trim(site.texts[kDesigner]),
          "    Over: " + rt::Trim(site.texts[kOver])};
}

void PrintSiteIDItems(Surface& p, const modSiteID::SiteIDValues& site, float left, double size, float rightLimit,
                      float wrapStart) {
  p.setFontSize(size);
  p.setCurrentX(left);
  for (const std::string& item : SiteIDItems(site)) {
    // The first item is tested too, so an item too wide for the room from left takes a line end
    // first and starts at wrapStart.
    if (p.CurrentX() + p.TextWidth(item) > rightLimit) {
      p.Print();
      p.setCurrentX(wrapStart);
    }
    p.Print(item, false);
  }
  p.Print();
}

void PrintSiteLine(Surface& p, const modSiteID::SiteIDValues& site, float left) {
  p.setCurrentX(left);
  p.Print(modSiteID::GetSiteIDLine(site));
}

float PrintPageHeader(Surface& p, const std::string& title, float left, float y, const modSiteID::SiteIDValues& site) {
  p.setCurrentY(y);
  p.setCurrentX(left);
  p.setFontBold(true);
  p.Print(title);
  p.setFontBold(false);
  Down(p, 30);
  PrintSiteLine(p, site, left);
  Down(p, 50);
  return static_cast<float>(p.CurrentY());
}

PrinterSurface& ReportPrinter(const std::string& title) {
  PrinterSurface& printer = gRedirect ? *gRedirect : Printer();
  // A job that is already printing keeps its name; only a new job takes the title.
  if (!printer.Printing()) printer.setDocName(title);
  return printer;
}

void RedirectForTests(PrinterSurface* printer) { gRedirect = printer; }

}  // namespace modReportTable
