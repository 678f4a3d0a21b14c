#pragma once
// Fitting a grid to its cells: the grid's outer size less its inner (client)
// size, without the room of the scroll bars it shows now (they go once every
// cell is in view), is what a fitted grid needs beyond its cells. A grid inside a window that has not been
// shown yet has not laid out its inner area; these settle it first, so start-up
// (which lays the grids out in hidden windows) measures what the user will see.
class FlexGrid;

namespace GridFit {

double BorderWidth(FlexGrid& grid);   // twips
double BorderHeight(FlexGrid& grid);  // twips

}  // namespace GridFit
