#pragma once
// The road grade overflow profile report (left overbank profile only): title,
// the six site items, the flow skew, and the ruled table of the points.
#include <string>

#include "model/modSiteID.h"

class Surface;
namespace rt {
class TextGrid;
}

namespace modPrtOverflowProfile {

inline constexpr const char* kTitle = "ROAD GRADE OVERFLOW PROFILE";

// grid: the road grade point grid (point numbers, station, elevation);
// flowSkew: the flow skew box's text.
void PrintRoadGradeProfileData(Surface& p, const rt::TextGrid& grid, const std::string& flowSkew,
                               const modSiteID::SiteIDValues& site);

}  // namespace modPrtOverflowProfile
