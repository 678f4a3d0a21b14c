#pragma once
// The valley rating curve table report: the page header (title and site
// line) on every page, the three inputs of the table on the first, and the
// ruled rating table as the window shows it.
#include <string>

#include "model/modSiteID.h"

class Surface;
namespace rt {
class TextGrid;
}

namespace modPrtValleyRatingCurveTable {

inline constexpr const char* kTitle = "ZELO BRIDGE BACKWATER: VALLEY RATING CURVE TABLE";

struct RatingInputs {
  std::string startElev, endElev, increment;  // the boxes' texts
};

// grid: the rating table (stage, depth, discharge, velocity, area, conveyance).
void PrintRatingCurveTable(Surface& p, const rt::TextGrid& grid, const RatingInputs& inputs,
                           const modSiteID::SiteIDValues& site);

}  // namespace modPrtValleyRatingCurveTable
