#pragma once
// The road grade overflow profile report of one overbank's road: title, the
// six site items, the flow skew, and the ruled table of the points.
#include <string>

#include "model/modSiteID.h"

class Surface;
namespace rt {
class TextGrid;
}

namespace modPrtOverflowProfile {

// The left overbank's report keeps the title it always had; the right one's
// says which road it is.
inline constexpr const char* kTitle = "ROAD GRADE OVERFLOW PROFILE";
inline constexpr const char* kTitleRight = "ROAD GRADE OVERFLOW PROFILE (RIGHT OVERBANK)";

// grid: the road grade point grid (point numbers, station, elevation);
// flowSkew: the flow skew box's text; title: printed on every page.
void PrintRoadGradeProfileData(Surface& p, const rt::TextGrid& grid, const std::string& flowSkew,
                               const modSiteID::SiteIDValues& site, const std::string& title = kTitle);

}  // namespace modPrtOverflowProfile
