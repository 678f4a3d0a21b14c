#pragma once
// The main road's windows as start-up makes them, with the shared crossing
// typed into the input windows, and the backwater window over them.
#include <string>
#include <vector>

#include "support/CrossingFixture.h"
#include "windows/backwater/DesignQGrid.h"
#include "windows/backwater/frmBWBridgePlot.h"
#include "windows/backwater/frmBWBridgeValleyPlot.h"
#include "windows/backwater/frmBWValleyPlot.h"
#include "windows/backwater/frmBackWater.h"

class BackwaterTest : public CrossingTest {
 protected:
  void SetUp() override {
    CrossingTest::SetUp();
    bw = &frmBackWater::Load(area);
    frmBWBridgeValleyPlot::Load(area);
    frmBWValleyPlot::Load(area);
    ResetInputWindows();
    bw->ClearData();
    bw->Display();
  }

  // Design discharges typed into the backwater window, one row each.
  void TypeDesignQs(const std::vector<std::pair<std::string, std::string>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (!rows[i].first.empty()) Type(*bw->grdDesignQs, static_cast<long>(i) + 1, 0, rows[i].first);
      if (!rows[i].second.empty()) Type(*bw->grdDesignQs, static_cast<long>(i) + 1, 1, rows[i].second);
    }
  }

  std::string Cell(long row, long col) const { return bw->grdBackWaterCols->TextMatrix(row, col); }
  // No window is left under the hourglass, and none was when a box came up.
  void ExpectPointerNormal() const {
    EXPECT_FALSE(bw->testAttribute(Qt::WA_SetCursor) && bw->cursor().shape() == Qt::WaitCursor);
    ExpectNoBoxUnderHourglass();
  }

  frmBackWater* bw = nullptr;
};
