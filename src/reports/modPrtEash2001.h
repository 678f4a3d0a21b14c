#pragma once
// The printed Eash (2001) flood-frequency report, with the optional
// watershed characteristics.
#include <array>
#include <string>

#include "model/modSiteID.h"

class Surface;
namespace rt {
class TextGrid;
}

namespace modPrtEash2001 {

inline constexpr const char* kTitle = "USGS FLOOD FREQUENCY, EASH - 2001   Zelo Bridge Backwater Hydraulics";

// As modPrtLara1987::PrintLara1987Report for regions 1 to 3, with the main
// channel slope and DML area boxes and the DML fraction label as shown.
void PrintEash2001Report(Surface& p, const std::array<std::string, 3>& drainageAreas, const std::string& totalArea,
                         const std::string& mainChannelSlope, const std::string& dmlArea,
                         const std::string& dmlFraction, const rt::TextGrid& results,
                         const modSiteID::SiteIDValues& site);

}  // namespace modPrtEash2001
