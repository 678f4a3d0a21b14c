#include "windows/backwater/GridFit.h"

#include <QCoreApplication>
#include <QResizeEvent>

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
  return Twips::Width(&grid) - grid.ClientWidth();
}

double BorderHeight(FlexGrid& grid) {
  Settle(grid);
  return Twips::Height(&grid) - grid.ClientHeight();
}

}  // namespace GridFit
