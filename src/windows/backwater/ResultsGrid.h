#pragma once
// The transposed results grids of the analysis windows: one row per quantity
// with its caption in the fixed column 0, one column per design discharge
// (columns 1 to 8), no fixed row, formatted text in every cell.
#include <string>
#include <vector>

class FlexGrid;
class QFont;

namespace ResultsGrid {

// Lays the grid out once: the captions in column 0 of as many rows, `cols`
// columns, one fixed column, `frozenRows` rows kept in view, every column
// right-aligned, and column 0 as wide as its widest caption in `font` plus 100
// twips (whole twips).
void Layout(FlexGrid& g, const std::vector<std::string>& captions, long cols, long frozenRows, const QFont& font);

// Blanks every value cell (the captions stay) in one fill, makes (1, 1) the
// current cell and auto-sizes every column with 50 twips to spare.
void Clear(FlexGrid& g);

// The columns whose row-1 text (the design discharge) is a number, each as
// its texts of every row exactly as shown: what "Print the Data" prints.
std::vector<std::vector<std::string>> NumericColumns(const FlexGrid& g);

}  // namespace ResultsGrid
