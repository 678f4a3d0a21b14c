#pragma once
// The piers report: title, the six site items, the angle of attack, and the
// active piers of the pier set in order of station in a table of fixed
// columns. A set too long for one page continues on the next pages under the
// title and the heading row.
#include <string>

#include "model/modSiteID.h"

class Surface;
class cPiers;

namespace modPrtPiers {

inline constexpr const char* kTitle = "PIERS";

// angleOfAttack: the text of the selected angle ("0" .. "45"), printed as a
// whole number. Sorts the pier set's station index, as the report needs it.
void PrintPiersData(Surface& p, cPiers& piers, const std::string& angleOfAttack, const modSiteID::SiteIDValues& site);

}  // namespace modPrtPiers
