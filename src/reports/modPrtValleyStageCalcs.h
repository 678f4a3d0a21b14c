#pragma once
// The valley stage calculations report: the page header (title and site
// line) on every page and the ruled table of the window's rows with text.
#include "model/modSiteID.h"

class Surface;
namespace rt {
class TextGrid;
}

namespace modPrtValleyStageCalcs {

inline constexpr const char* kTitle = "VALLEY STAGE CALCULATIONS";

// grid: the stage grid (return period, Q, stage, depth).
void PrintValleyStageCalcs(Surface& p, const rt::TextGrid& grid, const modSiteID::SiteIDValues& site);

}  // namespace modPrtValleyStageCalcs
