#pragma once
// The printed floodway results: one landscape page with the title, the site
// line, the computation options of the last compute, the captioned results
// table and, when the window hands one over, its note under the table.
#include <array>
#include <string>

#include "model/modSiteID.h"
#include "reports/modPrtResultsTable.h"

class Surface;

namespace PrtFloodwayResults {

inline constexpr const char* kTitle = "ZELO FLOODWAY RESULTS";

const std::vector<std::string>& Captions();

// The "Computation Option Used" labels as they hold them: mode, allowable
// rise, manual left and right encroachment stations.
using Options = std::array<std::string, 4>;

std::string OptionsLine(const Options& options);

// columns: as the backwater reports, 26 rows. note: printed 100 twips under
// the table when not empty (the window's explanation of marked cells).
void PrintFloodwayResults(Surface& p, const modPrtResultsTable::ResultColumns& columns, const Options& options,
                          const std::string& note, const modSiteID::SiteIDValues& site);

}  // namespace PrtFloodwayResults
