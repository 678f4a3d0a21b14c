#pragma once
// The printed backwater results with roadway overtopping: title, site line
// and the captioned results table of 37 rows, one page.
#include "model/modSiteID.h"
#include "reports/modPrtResultsTable.h"

class Surface;

namespace modPrtBackWaterResultsOT {

inline constexpr const char* kTitle = "ZELO BRIDGE BACKWATER RESULTS (With Overtopping)";

const std::vector<std::string>& Captions();

// As modPrtBackWaterResults::PrintBackWaterResults, with 37 rows.
void PrintBackWaterResultsOT(Surface& p, const modPrtResultsTable::ResultColumns& columns,
                             const modSiteID::SiteIDValues& site);

}  // namespace modPrtBackWaterResultsOT
