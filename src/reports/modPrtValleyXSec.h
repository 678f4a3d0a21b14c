#pragma once
// The valley cross-section report: title, site line, the channel slope and
// the two overbank stations, and the ruled table of the points as typed.
#include <string>

#include "model/modSiteID.h"

class Surface;
namespace rt {
class TextGrid;
}

namespace modPrtValleyXSec {

inline constexpr const char* kTitle = "VALLEY CROSS-SECTION";

struct ValleyInfo {
  std::string channelSlope, leftOverbank, rightOverbank;  // the boxes' texts
};

// grid: the valley point grid (row numbers, station, elevation, Manning n).
void PrintValleyXSectionData(Surface& p, const rt::TextGrid& grid, const ValleyInfo& info,
                             const modSiteID::SiteIDValues& site);

}  // namespace modPrtValleyXSec
