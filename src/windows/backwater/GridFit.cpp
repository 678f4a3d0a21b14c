/*
 * Measures a grid's cells and frame in twips and sizes the grid to them within its container. Each
 * row and column is converted to whole pixels, as the grid draws it, before summing, and the total
 * is turned back into twips; hidden columns add nothing.
 */
#include "windows/backwater/GridFit.h"

#include <algorithm>

#include "platform/FlexGrid.h"
#include "platform/Twips.h"

namespace GridFit {

double CellsWidth(const FlexGrid& grid) {
  int pixels = 0;
  for (long c = 0; c < grid.Cols(); ++c)
    if (!grid.ColHidden(c)) pixels += Twips::ToPixelsX(grid.ColWidth(c));
  return Twips::FromPixelsX(pixels);
}

double CellsHeight(const FlexGrid& grid) {
  int pixels = 0;
  for (long r = 0; r < grid.Rows(); ++r) pixels += Twips::ToPixelsY(grid.RowHeight(r));
  return Twips::FromPixelsY(pixels);
}

double BorderWidth(const FlexGrid& grid) { return Twips::FromPixelsX(2 * grid.frameWidth()); }

double BorderHeight(const FlexGrid& grid) { return Twips::FromPixelsY(2 * grid.frameWidth()); }

void Resize(FlexGrid& grid, double width, double height) {
  // Setting a size 50 pixels larger first lets any scroll bars go before the exact size is
  // applied.
  const double room = 50 * Twips::PerPixelX();
  Twips::Resize(&grid, width + room, height + room);
  Twips::Resize(&grid, width, height);
}

void FitInside(FlexGrid& grid, const QWidget& container) {
  const float cellsW = static_cast<float>(CellsWidth(grid));
  const float cellsH = static_cast<float>(CellsHeight(grid));
  double w = BorderWidth(grid) + cellsW + 25;
  double h = BorderHeight(grid) + cellsH + 25;
  const double left = Twips::Left(&grid), top = Twips::Top(&grid);
  // The size is the cells plus 25 twips, cut back when needed so the grid stays 100 twips inside
  // the container's right and bottom edges.
  if (left + w + 100 > Twips::Width(&container)) w = Twips::Width(&container) - left - 100;
  if (top + h + 100 > Twips::Height(&container)) h = Twips::Height(&container) - top - 100;
  Resize(grid, std::max(0.0, w), std::max(0.0, h));
}

}  // namespace GridFit
