#pragma once
// The printed backwater results without roadway overtopping: title, site line
// and the captioned results table, one page.
#include "model/modSiteID.h"
#include "reports/modPrtResultsTable.h"

class Surface;

namespace modPrtBackWaterResults {

inline constexpr const char* kTitle = "ZELO BRIDGE BACKWATER RESULTS (No Overtopping)";

// The 30 printed captions (the report's own, not the grid's).
const std::vector<std::string>& Captions();

// columns: the results columns whose "Design Q" is a number, 1 to 8 of them,
// each with at least 30 texts (else Subscript out of range before printing).
void PrintBackWaterResults(Surface& p, const modPrtResultsTable::ResultColumns& columns,
                           const modSiteID::SiteIDValues& site);

}  // namespace modPrtBackWaterResults
