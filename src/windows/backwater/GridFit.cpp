#include "windows/backwater/GridFit.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollBar>

#include "platform/FlexGrid.h"
#include "platform/Twips.h"

namespace {
// A hidden widget keeps its resize event until it is shown; the grid's inner
// area is laid out only then. Deliver it now.
void Settle(FlexGrid& g) {
  if (!g.testAttribute(Qt::WA_PendingResizeEvent)) return;
  QResizeEvent e(g.size(), QSize());
  QCoreApplication::sendEvent(&g, &e);
  g.setAttribute(Qt::WA_PendingResizeEvent, false);
}
}  // namespace

namespace GridFit {

double BorderWidth(FlexGrid& grid) {
  Settle(grid);
  double border = Twips::Width(&grid) - grid.ClientWidth();
  // A scroll bar shown now goes once the grid fits its cells: its room is not border.
  if (const QScrollBar* bar = grid.verticalScrollBar(); bar->isVisibleTo(&grid)) border -= Twips::FromPixelsX(bar->width());
  return border;
}

double BorderHeight(FlexGrid& grid) {
  Settle(grid);
  double border = Twips::Height(&grid) - grid.ClientHeight();
  if (const QScrollBar* bar = grid.horizontalScrollBar(); bar->isVisibleTo(&grid)) border -= Twips::FromPixelsY(bar->height());
  return border;
}

}  // namespace GridFit
