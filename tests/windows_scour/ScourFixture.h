#pragma once
// The two scour windows over the shared crossing, as start-up makes and
// resets them, with two piers and helpers to type discharges and read cells.
#include <QRadioButton>
#include <memory>
#include <string>
#include <vector>

#include "compute/cScour.h"
#include "compute/modLarsonPierK.h"
#include "support/CrossingFixture.h"
#include "windows/input/frmSoilD50.h"
#include "windows/scour/frmScour.h"
#include "windows/scour/frmScourOT.h"

class ScourTest : public CrossingTest {
 protected:
  void SetUp() override {
    CrossingTest::SetUp();
    modLarsonPierK::LoadLaursenSkewTable();
    scour = new frmScour;
    scourOT = new frmScourOT;
    for (frmScour* w : std::vector<frmScour*>{scour, scourOT}) {
      w->AttachToMdi(area);
      w->Initialize();
      w->HideForm();
    }
    soil = &frmSoilD50::Load(area);
    LoadRoads();
    ResetInputWindows();
    soil->ClearData();
    scour->ClearData();
    scourOT->ClearData();
    scour->Display();
  }

  // Two piers, typed out of station order.
  static void AddTwoPiers() {
    modPiers::GetPiers().AddAPier(60, 108, 1, 2, 10);
    modPiers::GetPiers().AddAPier(40, 108, 1, 2, 10);
  }

  // Road grades low enough for the larger discharges to overtop, beyond the valley's overbank stations.
  void TypeLeftRoad() { FillRoad(*roads->grdRoadGradeProfile, {{"0", "104"}, {"50", "103"}, {"100", "104"}}); }
  void TypeRightRoad() { FillRoad(*roads->grdRoadGradeProfileR, {{"200", "104"}, {"250", "103.5"}, {"300", "104"}}); }

  void TypeDesignQs(frmScour* w, const std::vector<std::pair<std::string, std::string>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (!rows[i].first.empty()) Type(*w->grdDesignQs, static_cast<long>(i) + 1, 0, rows[i].first);
      if (!rows[i].second.empty()) Type(*w->grdDesignQs, static_cast<long>(i) + 1, 1, rows[i].second);
    }
  }
  void TypeThreeQs(frmScour* w) { TypeDesignQs(w, {{"10", "150"}, {"50", "2500"}, {"100", "12345.6"}}); }

  // The crossing and discharges computed straight on the engine, as the window should hand them over.
  static std::shared_ptr<cScour> Expected(const std::vector<std::pair<std::string, double>>& designQs,
                                          bool liveBed = true, const std::string& percent = "75") {
    auto engine = std::make_shared<cScour>();
    engine->setFroelichAbutmentLengthPercent(percent);
    for (const auto& [rp, q] : designQs) engine->AddDesignQ(rp, q, q, 0, 0, 0);
    engine->setAngleOfAttack(0);
    engine->setValleyXSection(crossing::Valley());
    engine->setBridgeXSection(crossing::Bridge());
    engine->setBridgeRiverSkew("0");
    std::string msg;
    EXPECT_FALSE(engine->SkewDataCheck(msg)) << msg;
    engine->setLiveBed(liveBed);
    engine->setBridgeRiverValley(crossing::Relation());
    engine->ComputeScour();
    return engine;
  }

  static std::string Cell(const FlexGrid* g, long row, long col) { return g->TextMatrix(row, col); }
  static bool Busy(const QWidget* w) { return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::WaitCursor; }
  void ExpectPointerNormal(const frmScour* w) const {
    EXPECT_FALSE(Busy(w));
    ExpectNoBoxUnderHourglass();
  }

  frmSoilD50* soil = nullptr;
  frmScour* scour = nullptr;
  frmScourOT* scourOT = nullptr;
};
