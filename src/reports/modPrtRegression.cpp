/*
 * Prints the regression flood-frequency report on one portrait page in twips. The report holds a
 * title, a site line, a ruled drainage-area table ending in a Total row, the optional watershed
 * characteristics, and a ruled results table taken from the grid. Each section takes its start y
 * and returns its bottom through a float reference, yet the caller begins the next section from
 * CurrentY plus 200 twips. Any exception raised while printing is caught and shown in the error
 * box, so callers return normally.
 */
#include "reports/modPrtRegression.h"

#include <algorithm>

#include "app/ErrorBox.h"
#include "platform/Surface.h"
#include "reports/modReportTable.h"
#include "runtime/NumText.h"
#include "runtime/Text.h"
#include "runtime/TextGrid.h"

namespace modPrtRegression {

namespace {
constexpr float kLeft = 1440;
// The characteristics lines are indented to 500 twips right of kLeft.
constexpr float kNoteX = 1940;

using Cells = std::vector<std::vector<std::string>>;  // rows 0 and 1 the headings

void Down(Surface& p, double twips) { p.setCurrentY(p.CurrentY() + twips); }

// Centres row[c] between edges[c] and edges[c + 1]; row must hold at least edges.size() - 1 cells.
void CentredLine(Surface& p, const std::vector<float>& edges, const std::vector<std::string>& row) {
  for (size_t c = 0; c + 1 < edges.size(); ++c) {
    p.setCurrentX((edges[c] + edges[c + 1]) / 2 - p.TextWidth(row[c]) / 2);
    p.Print(row[c], false);
  }
  p.Print();
}

// Heading, 50 twips, the bold heading block, then the body rows; y gives the
// start and takes back the table's bottom.
void PrintRuledSection(Surface& p, float& y, const std::string& heading, const Cells& cells) {
  p.setCurrentY(y);
  p.setCurrentX(kLeft);
  p.setFontBold(true);
  p.Print(heading);
  Down(p, 50);
  // cells must hold both heading rows, and every row must have at least as many cells as the first
  // one.
  const size_t cols = cells.front().size();
  std::vector<float> edges{kLeft};
  for (size_t c = 0; c < cols; ++c) {
    double w = 0;
    for (const auto& row : cells) w = std::max(w, p.TextWidth(row[c]));
    // Each column is its widest cell, raised to at least 1000 twips, plus 300 twips of padding; a
    // widest cell of 600 gives 1300, and 1500 gives 1800.
    if (w < 1000) w = 1000;
    edges.push_back(static_cast<float>(edges.back() + w + 300));
  }
  const auto rule = [&] { p.Line(edges.front(), p.CurrentY(), edges.back(), p.CurrentY()); };
  const auto verticals = [&](double top, double bottom) {
    for (float e : edges) p.Line(e, top, e, bottom);
  };
  double top = p.CurrentY();
  rule();
  Down(p, 30);
  // Rows 0 and 1 are the two bold heading lines, which share one rule above and one below.
  for (size_t r = 0; r < 2; ++r) {
    CentredLine(p, edges, cells[r]);
    Down(p, 30);
  }
  rule();
  verticals(top, p.CurrentY());
  p.setFontBold(false);
  top = p.CurrentY();
  // Each body row ends with its own rule; the verticals for the body run from the heading's bottom
  // rule to the last row's rule, so no body rows draws only heading verticals.
  for (size_t r = 2; r < cells.size(); ++r) {
    Down(p, 30);
    CentredLine(p, edges, cells[r]);
    Down(p, 30);
    rule();
  }
  const double bottom = p.CurrentY();
  verticals(top, bottom);
  y = static_cast<float>(bottom);
}

void PrintCharacteristics(Surface& p, float& y, const Characteristics& ch) {
  p.setCurrentY(y);
  // Print() with no text finishes the line in progress before the heading starts.
  p.Print();
  p.setCurrentX(kLeft);
  p.setFontBold(true);
  p.Print("WATERSHED CHARACTERISTICS (Optional)");
  p.setFontBold(false);
  Down(p, 30);
  const std::string m = rt::Trim(ch.mainChannelSlope), d = rt::Trim(ch.dmlArea);
  // The value slot is the wider value plus 300 twips, but never under 1000, and it starts after
  // the wider of the two labels.
  double w = std::max(p.TextWidth(m), p.TextWidth(d)) + 300;
  if (w < 1000) w = 1000;
  const double a = kNoteX + std::max(p.TextWidth("MCS:"), p.TextWidth("DML:"));
  const double b = a + w;
  const auto valueLine = [&](const std::string& label, const std::string& value) {
    p.setCurrentX(kNoteX);
    p.Print(label, false);
    p.setCurrentX((a + b) / 2 - p.TextWidth(value) / 2);
    p.Print(value, false);
    p.setCurrentX(b);
  };
  valueLine("MCL: ", m);
  p.Print("feet per mile");
  Down(p, 30);
  p.Line(a, p.CurrentY(), b, p.CurrentY());
  Down(p, 30);
  valueLine("DML: ", d);
  p.Print("square miles", false);
  p.setCurrentX(p.CurrentX() + 200);
  p.Print("DML fraction: " + rt::Trim(ch.dmlFraction));
  Down(p, 30);
  p.Line(a, p.CurrentY(), b, p.CurrentY());
  Down(p, 60);
  p.setCurrentX(kNoteX);
  p.Print("MCS: Main Channel Slope of the Watershed.");
  Down(p, 30);
  p.setCurrentX(kNoteX);
  p.Print("DML: Drainage area of the watershed in the Des Moines Lobe landform region.");
  Down(p, 30);
  p.Print();
  y = static_cast<float>(p.CurrentY());
}

void PrintReport(Surface& p, const RegressionTexts& texts, const modSiteID::SiteIDValues& site) {
  p.setScaleMode(Surface::kTwips);
  p.setOrientation(Surface::kPortrait);
  p.setFontName("Times New Roman");
  p.setFontSize(11);
  p.setFontBold(false);

  p.setCurrentY(1440);
  p.setCurrentX(kLeft);
  p.setFontBold(true);
  p.Print(texts.title);
  p.setFontBold(false);
  modReportTable::PrintSiteLine(p, site, kLeft);

  Cells areas{{" ", "Drainage Area"}, {"Region", "(square miles)"}};
  // Regions are numbered from 1 in the order given; even with no areas, the Total row is still
  // printed.
  for (size_t i = 0; i < texts.drainageAreas.size(); ++i)
    areas.push_back({rt::FormatInt(static_cast<long long>(i) + 1), rt::Trim(texts.drainageAreas[i])});
  areas.push_back({"Total", rt::Trim(texts.totalArea)});
  // The drainage table starts 200 twips under the site line.
  float y = static_cast<float>(p.CurrentY() + 200);
  PrintRuledSection(p, y, "WATERSHED DRAINAGE AREA", areas);

  // Without characteristics, the block is left out and the results table follows straight after
  // the areas.
  if (texts.characteristics) {
    y = static_cast<float>(p.CurrentY() + 200);
    PrintCharacteristics(p, y, *texts.characteristics);
  }

  Cells results{{"Return Period", "Q"}, {"(years)", "(ft^3/s)"}};
  if (texts.results) {
    const rt::TextGrid& g = *texts.results;
    // Grid row 0 is a heading and is skipped, and only columns 0 and 1 are read; a null results
    // pointer prints the heading rows alone.
    for (long r = 1; r < g.Rows(); ++r) results.push_back({rt::Trim(g.TextMatrix(r, 0)), rt::Trim(g.TextMatrix(r, 1))});
  }
  y = static_cast<float>(p.CurrentY() + 200);
  PrintRuledSection(p, y, "RESULTS", results);
  p.EndDoc();
}
}  // namespace

void PrintRegressionReport(Surface& p, const RegressionTexts& texts, const modSiteID::SiteIDValues& site) {
  try {
    // The guard is made inside the try, so it is destroyed during unwinding before the error box
    // is shown.
    AbandonOnFailure guard(p);
    PrintReport(p, texts, site);
  } catch (...) {
    app::ShowCurrentError(app::ErrorStyle::kNumberFirst);
  }
}

}  // namespace modPrtRegression
