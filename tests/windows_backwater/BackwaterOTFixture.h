/*
 * Extends the backwater fixture with the backwater window that handles overtopping. Set-up adds an
 * emptied, hidden road grade window, loads the overtopping window and its four plot windows into
 * the same area, and shows the overtopping window. Tests fill road grids with Fill, put discharges
 * in with TypeOTQs, and read results through OT.
 */
#pragma once
// The backwater window with overtopping over the shared crossing, with the
// road grade window (empty) and the plot windows start-up loads.
#include <string>
#include <vector>

#include "BackwaterFixture.h"
#include "windows/backwater/frmBWOTBridgePlot.h"
#include "windows/backwater/frmBWOTBridgeValleyPlot.h"
#include "windows/backwater/frmBWOTValleyPlot.h"
#include "windows/backwater/frmBackWaterOT.h"
#include "windows/backwater/frmCopyDesignQs.h"
#include "windows/backwater/frmRoadGradeOTPlot.h"
#include "windows/input/frmOverFlowProfile.h"

// A road over the crossing, low at station 50.
inline const std::vector<std::vector<std::string>> kRoad = {{"0", "104"}, {"50", "103"}, {"100", "104"}};

class BackwaterOTTest : public BackwaterTest {
 protected:
  void SetUp() override {
    BackwaterTest::SetUp();
    roads = new frmOverFlowProfile;
    roads->AttachToMdi(area);
    roads->Initialize();
    roads->ClearTheData();
    roads->HideForm();
    ot = &frmBackWaterOT::Load(area);
    ot->ClearData();
    frmRoadGradeOTPlot::Load(area);
    frmBWOTBridgePlot::Load(area);
    frmBWOTValleyPlot::Load(area);
    frmBWOTBridgeValleyPlot::Load(area);
    ot->Display();
  }
  void TearDown() override {
    // The copy-discharges dialog, if one was made, is deleted here, before the base tear-down
    // deletes the area and its windows.
    if (frmCopyDesignQs* d = frmCopyDesignQs::Instance()) delete d;
    BackwaterTest::TearDown();
  }
  static void Fill(FlexGrid& g, const std::vector<std::vector<std::string>>& rows) {
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        g.setTextMatrix(static_cast<long>(r) + 1, static_cast<long>(c) + 1, rows[r][c]);
  }
  void TypeOTQs(const std::vector<std::string>& qs) {
    for (size_t i = 0; i < qs.size(); ++i) {
      // Column 0 gets return periods 10, 20 and on by row, and column 1 the discharge. The cells
      // are set directly, not typed.
      ot->grdDesignQs->setTextMatrix(static_cast<long>(i) + 1, 0, std::to_string(10 * (i + 1)));
      ot->grdDesignQs->setTextMatrix(static_cast<long>(i) + 1, 1, qs[i]);
    }
  }
  std::string OT(long r, long c) const { return ot->grdBackWaterOT->TextMatrix(r, c); }
  frmOverFlowProfile* roads = nullptr;
  frmBackWaterOT* ot = nullptr;
};

