/*
 * Prints the valley rating curve table. It builds and measures the table first, then prints the
 * page header, the three inputs and the ruled rows. The rows continue on new pages under a
 * repeated header. The inputs appear on the first page only; later pages start the heading block
 * 200 twips under the header.
 */
#include "reports/modPrtValleyRatingCurveTable.h"

#include <algorithm>
#include <array>

#include "platform/Surface.h"
#include "reports/modReportTable.h"
#include "runtime/Text.h"

namespace modPrtValleyRatingCurveTable {

namespace {
constexpr float kLeft = 1400;

// Labels and values in two right-aligned columns; the block ends 60 twips
// under its last line.
void PrintRatingCurveInputs(Surface& p, float& y, const RatingInputs& inputs) {
  const std::array<std::string, 3> labels{"Starting Elevation:  ", "Ending Elevation:  ", "Increment:  "};
  const std::array<std::string, 3> values{rt::Trim(inputs.startElev), rt::Trim(inputs.endElev),
                                          rt::Trim(inputs.increment)};
  // wL and wV are the widest label and the widest value, so every label ends at kLeft + wL and
  // every value at kLeft + wL + wV.
  double wL = 0, wV = 0;
  for (size_t i = 0; i < 3; ++i) {
    wL = std::max(wL, p.TextWidth(labels[i]));
    wV = std::max(wV, p.TextWidth(values[i]));
  }
  p.setCurrentY(y);
  for (size_t i = 0; i < 3; ++i) {
    p.setCurrentX(kLeft + wL - p.TextWidth(labels[i]));
    p.Print(labels[i], false);
    p.setCurrentX(kLeft + wL + wV - p.TextWidth(values[i]));
    p.Print(values[i]);
    p.setCurrentY(p.CurrentY() + 30);
  }
  p.setCurrentY(p.CurrentY() + 30);
  y = static_cast<float>(p.CurrentY());
}
}  // namespace

void PrintRatingCurveTable(Surface& p, const rt::TextGrid& grid, const RatingInputs& inputs,
                           const modSiteID::SiteIDValues& site) {
  using namespace modReportTable;
  AbandonOnFailure guard(p);
  PageSetUp(p);
  // A new page follows once a row's bottom rule passes 1000 twips above the foot; for a page 15840
  // twips tall that is 14840.
  const float threshold = static_cast<float>(p.ScaleHeight() - 1000);
  // Built after PageSetUp, so the widths are measured in the font the rows print in.
  const ReportTable t = BuildReportTable(
      p, grid, {"Elevation", "Depth", "Flowrate(Q)", "Velocity", "Area", "Conveyance"},
      {"(feet)", "(feet)", "(ft^3/s)", "(ft/s)", "(ft^2)", "(ft^3/s)"}, kLeft, false, 0);
  PrintPageHeader(p, kTitle, kLeft, 1000, site);
  float y = static_cast<float>(p.CurrentY() + 100);
  PrintRatingCurveInputs(p, y, inputs);
  PrintTableHeadings(p, y, t);
  PrintTableRows(p, y, t, threshold, [&] { return PrintPageHeader(p, kTitle, kLeft, 1000, site) + 200; });
  p.EndDoc();
}

}  // namespace modPrtValleyRatingCurveTable
