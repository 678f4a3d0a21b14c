#include "windows/GridFit.h"

#include <QScrollBar>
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
  const double room = 50 * Twips::PerPixelX();
  Twips::Resize(&grid, width + room, height + room);
  Twips::Resize(&grid, width, height);
}

void FitWithin(FlexGrid& grid, double maxWidth, double maxHeight) {
  const float cellsW = static_cast<float>(CellsWidth(grid));
  const float cellsH = static_cast<float>(CellsHeight(grid));
  const Qt::ScrollBarPolicy vPolicy = grid.verticalScrollBarPolicy();
  const Qt::ScrollBarPolicy hPolicy = grid.horizontalScrollBarPolicy();
  // The bars' room as the scroll area lays them out, shown or not yet.
  const double vBarW = Twips::FromPixelsX(grid.verticalScrollBar()->sizeHint().width());
  const double hBarH = Twips::FromPixelsY(grid.horizontalScrollBar()->sizeHint().height());
  bool vBar = vPolicy == Qt::ScrollBarAlwaysOn, hBar = hPolicy == Qt::ScrollBarAlwaysOn;
  double w = 0, h = 0;
  // Each bar found needed takes room across, which may call for the other:
  // at most one more round after the last change.
  for (bool changed = true; changed;) {
    const double needW = BorderWidth(grid) + cellsW + (vBar ? vBarW : 0);
    const double needH = BorderHeight(grid) + cellsH + (hBar ? hBarH : 0);
    w = std::min(needW + 25, maxWidth);
    h = std::min(needH + 25, maxHeight);
    // Cut off by its limit (in whole pixels, as it will be laid out), the grid scrolls.
    const bool cutH = h < needH && Twips::ToPixelsY(h) < Twips::ToPixelsY(needH);
    const bool cutW = w < needW && Twips::ToPixelsX(w) < Twips::ToPixelsX(needW);
    changed = false;
    if (cutH && !vBar && vPolicy != Qt::ScrollBarAlwaysOff) vBar = changed = true;
    if (cutW && !hBar && hPolicy != Qt::ScrollBarAlwaysOff) hBar = changed = true;
  }
  Resize(grid, std::max(0.0, w), std::max(0.0, h));
}

void FitInside(FlexGrid& grid, const QWidget& container) {
  FitWithin(grid, Twips::Width(&container) - Twips::Left(&grid) - 100,
            Twips::Height(&container) - Twips::Top(&grid) - 100);
}

}  // namespace GridFit
