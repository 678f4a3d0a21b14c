#pragma once
// The printed Lara (1987) flood-frequency report.
#include <array>
#include <string>

#include "model/modSiteID.h"

class Surface;
namespace rt {
class TextGrid;
}

namespace modPrtLara1987 {

inline constexpr const char* kTitle = "USGS FLOOD FREQUENCY, LARA - 1987   Zelo Bridge Backwater Hydraulics";

// drainageAreas: regions 1 to 5 as typed; totalArea: the total label;
// results: the window's return period and discharge grid. Catches its own
// failures (an "ERROR" box) and returns normally.
void PrintLara1987Report(Surface& p, const std::array<std::string, 5>& drainageAreas, const std::string& totalArea,
                         const rt::TextGrid& results, const modSiteID::SiteIDValues& site);

}  // namespace modPrtLara1987
