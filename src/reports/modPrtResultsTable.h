#pragma once
// The captioned results table of the backwater, overtopping and floodway
// reports: one row per result quantity under the report's own captions, one
// column per design discharge (at most eight), each text right-aligned 100
// twips inside its cell, between fixed column stops.
#include <string>
#include <vector>

#include "model/modSiteID.h"

class Surface;

namespace modPrtResultsTable {

// The texts a results window hands over: one column per design discharge,
// each column holding the grid's texts of rows 0, 1, ... as shown.
using ResultColumns = std::vector<std::vector<std::string>>;

inline constexpr size_t kMaxColumns = 8;

struct Layout {
  float margin = 1000;         // stop 0
  float captionWidth = 2600;   // stop 1 - stop 0
  float columnWidth = 1000;    // every later stop is the one before plus this
  double fontSize = 10;
  std::vector<std::string> captions;
};

// Subscript out of range (9) for more than eight columns or a column shorter
// than the caption list: checked before anything is printed.
void CheckColumns(const Layout& layout, const ResultColumns& columns);

// What stands between the title line and the site line.
enum class AfterTitle { kStep100, kEmptyLine, kNothing };

// The top of a results page: orientation and font name (the scale mode is left
// as it is), the title 12 bold at (margin, 1000), the step after it, the site
// line in size 11 at the margin and one empty line.
void PrintReportTop(Surface& p, int orientation, const std::string& title, float margin, AfterTitle after,
                    const modSiteID::SiteIDValues& site);

// Stops 0 .. 9.
std::vector<float> Stops(const Layout& layout);

// The table from the current Y: a top rule, 25 twips, each caption row, 25
// twips, a rule, 25 twips; vertical rules at stops 0 .. N + 1.
void PrintResultsTable(Surface& p, const Layout& layout, const ResultColumns& columns);

// A whole portrait results report: the columns checked before anything is
// printed, the top, the table and the end of the document; a failure part-way
// abandons the document.
void PrintResultsReport(Surface& p, const Layout& layout, const std::string& title, AfterTitle after,
                        const ResultColumns& columns, const modSiteID::SiteIDValues& site);

}  // namespace modPrtResultsTable
