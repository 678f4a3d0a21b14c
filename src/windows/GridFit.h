#pragma once
// Fitting a grid to its cells. The cells take the room the grid draws them in
// (each row and column a whole number of pixels); beyond them a fitted grid
// needs its outer size less its inner (client) size: the border, and the room
// of each scroll bar it will show at its new size. Everything is measured from
// the grid's layout, frame and bars, so a grid in a window that has not been
// shown yet (start-up lays the grids out in hidden windows) measures what the
// user will see.
#include <limits>

class FlexGrid;
class QWidget;

namespace GridFit {

// Twips.
double CellsWidth(const FlexGrid& grid);
double CellsHeight(const FlexGrid& grid);
double BorderWidth(const FlexGrid& grid);
double BorderHeight(const FlexGrid& grid);

// Gives the grid its new outer size (twips). A grid that showed scroll bars
// keeps them when it is made exactly as large as its cells (the bars take the
// room the cells need), so it passes through a larger size on the way, at
// which the bars go.
void Resize(FlexGrid& grid, double width, double height);

// A results grid fitted to its cells with 25 twips to spare, its width and
// height each kept within the limit given (twips). Cut off one way, the grid
// scrolls that way and its bar takes room across: that room is added to the
// other way, so a grid too tall for its place but narrow enough for it shows
// a vertical bar and every column, not both bars.
void FitWithin(FlexGrid& grid, double maxWidth = std::numeric_limits<double>::infinity(),
               double maxHeight = std::numeric_limits<double>::infinity());

// FitWithin, kept 100 twips inside the right and bottom edges of the container
// the grid sits in.
void FitInside(FlexGrid& grid, const QWidget& container);

}  // namespace GridFit
