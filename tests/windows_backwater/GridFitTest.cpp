// Fitting a results grid to its cells within its container, and the scroll
// bars it then shows.
#include <QApplication>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>

#include "BackwaterOTFixture.h"
#include "platform/FlexGrid.h"
#include "platform/Twips.h"
#include "windows/GridFit.h"

namespace {

bool Shows(const QScrollBar* bar, const QWidget* grid) { return bar->isVisibleTo(grid); }

struct FitCase {
  const char* name;
  double roomW, roomH;  // the container's room beyond what the cells and border need (twips)
  bool wideBarRoom;     // the width room counts the vertical bar's width too
  bool vBar, hBar;
};

// A grid of 5 columns x 10 rows, 150 twips in from its container's corner. Its
// fitted size is the cells and border with 25 twips to spare, plus the room of
// each bar it shows; where the container cuts it off it ends 100 twips inside.
TEST(GridFitTest, ShowsABarOnlyWhereTheContainerCutsTheCellsOff) {
  const FitCase cases[] = {
      {"roomy", 600, 600, false, false, false},
      {"short", 600, -600, false, true, false},
      {"narrow", -600, 600, false, false, true},
      {"short, wide enough for the cells and its bar", 25, -600, true, true, false},
      {"short, wide enough for the cells alone", 25, -600, false, true, true},
      {"short and narrow", -600, -600, false, true, true},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget box;
    auto* g = new FlexGrid(&box);
    g->setRows(10);
    g->setCols(5);
    g->setColWidth(-1, 1200);
    g->setRowHeight(-1, 300);
    Twips::SetGeometry(g, 150, 150, 3000, 2000);
    const double needW = GridFit::CellsWidth(*g) + GridFit::BorderWidth(*g);
    const double needH = GridFit::CellsHeight(*g) + GridFit::BorderHeight(*g);
    const double vBarW = Twips::FromPixelsX(g->verticalScrollBar()->sizeHint().width());
    const double hBarH = Twips::FromPixelsY(g->horizontalScrollBar()->sizeHint().height());
    const double boxW = 150 + needW + c.roomW + (c.wideBarRoom ? vBarW : 0) + 100;
    const double boxH = 150 + needH + c.roomH + 100;
    Twips::Resize(&box, boxW, boxH);
    box.show();

    GridFit::FitInside(*g, box);
    QApplication::processEvents();  // the scroll area shows or hides its bars after a range change

    EXPECT_EQ(Shows(g->verticalScrollBar(), g), c.vBar);
    EXPECT_EQ(Shows(g->horizontalScrollBar(), g), c.hBar);
    const double expectedW = std::min(needW + (c.vBar ? vBarW : 0) + 25, Twips::Width(&box) - 250);
    const double expectedH = std::min(needH + (c.hBar ? hBarH : 0) + 25, Twips::Height(&box) - 250);
    EXPECT_EQ(g->width(), Twips::ToPixelsX(expectedW));
    EXPECT_EQ(g->height(), Twips::ToPixelsY(expectedH));
    // Without a bar that way, every cell is in view that way.
    if (!c.hBar) {
      EXPECT_GE(Twips::FromPixelsX(g->viewport()->width()), GridFit::CellsWidth(*g));
    }
    if (!c.vBar) {
      EXPECT_GE(Twips::FromPixelsY(g->viewport()->height()), GridFit::CellsHeight(*g));
    }
  }
}

// Three discharges computed with overtopping in a wide, short window: the 37
// rows scroll, the nine columns all show, so the grid has its vertical bar only.
TEST_F(BackwaterOTTest, AShortWindowShowsTheResultsWithAVerticalBarOnly) {
  TypeCrossing();
  Fill(*roads->grdRoadGradeProfile, kRoad);
  TypeOTQs({"1500", "3000", "4500"});
  Click(ot->cmdComputeBackwaters);
  ASSERT_EQ(OT(1, 3), "4,500");
  ot->setWidth(16000);
  ot->setHeight(3000);
  QApplication::processEvents();
  const FlexGrid& g = *ot->grdBackWaterOT;
  EXPECT_NEAR(Twips::Top(&g) + Twips::Height(&g), Twips::Height(ot->fraForm) - 100, 15);
  EXPECT_TRUE(Shows(g.verticalScrollBar(), &g));
  EXPECT_FALSE(Shows(g.horizontalScrollBar(), &g));
  EXPECT_GE(Twips::FromPixelsX(g.viewport()->width()), GridFit::CellsWidth(g));
}

}  // namespace
