#pragma once
// The main road's windows as start-up makes them, in one multiple-document
// area on the offscreen platform with the service doubles, and a small
// crossing typed into the input windows as a user types it: a valley of five
// points, a bridge opening of four, a relation without skew.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "platform/ActivePrinter.h"
#include "platform/BusyPointer.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "windows/backwater/DesignQGrid.h"
#include "windows/backwater/frmBWBridgePlot.h"
#include "windows/backwater/frmBWBridgeValleyPlot.h"
#include "windows/backwater/frmBWValleyPlot.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmPiers.h"
#include "windows/input/frmXSectionData.h"

// Test services that also note whether any window still showed the hourglass
// when a box came up.
struct PointerWatchingServices : TestServices {
  std::vector<bool> busyAtBox;
  MsgResult ShowMessageBox(const std::string& text, MsgButtons buttons, const std::string& title,
                           MsgIcon icon) override {
    bool busy = false;
    for (QWidget* w : QApplication::allWidgets())
      if (w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::WaitCursor) busy = true;
    busyAtBox.push_back(busy);
    return TestServices::ShowMessageBox(text, buttons, title, icon);
  }
};

class BackwaterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages::InstallAsNotifier();
    ActivePrinter::SetSystemPrintersForTests({}, "");
    modKb::InitKbCurves();
    modIBCPiers::InitPierCurves();
    modPiers::CreatePiers();
    area = new QMdiArea;
    area->resize(1300, 900);
    area->show();
    valley = new frmXSectionData;
    bridge = new frmBridgeXSection;
    brv = new frmBridgeRiverValley;
    piers = new frmPiers;
    for (Form* f : std::vector<Form*>{valley, bridge, brv, piers}) f->AttachToMdi(area);
    valley->Initialize();
    valley->HideForm();
    bridge->Initialize();
    brv->Initialize();
    piers->Initialize();
    bw = &frmBackWater::Load(area);
    frmBWBridgeValleyPlot::Load(area);
    frmBWValleyPlot::Load(area);
    // The project reset.
    valley->ClearData();
    bridge->ClearTheData();
    piers->ClearData();
    piers->ClearAngleOfAttackInfo();
    brv->ClearData();
    bw->ClearData();
    bw->Display();
  }
  void TearDown() override {
    delete area;  // the windows and the plot windows it owns go with it
    ActivePrinter::ResetForTests();
  }

  // Types into a cell as the user does: select it, type the keys, Enter.
  static void Type(FlexGrid& g, long row, long col, const std::string& keys) {
    g.Select(row, col);
    QTest::keyClicks(&g, QString::fromStdString(keys));
    QTest::keyClick(&g, Qt::Key_Return);
  }
  static void TypeBox(QLineEdit* box, const std::string& text) {
    box->clear();
    QTest::keyClicks(box, QString::fromStdString(text));
  }

  // The fixture crossing.
  void TypeValley() {
    const char* pts[][3] = {{"0", "110", "0.06"}, {"100", "102", "0.035"}, {"150", "95", ""},
                            {"200", "102", "0.06"}, {"300", "110", ""}};
    for (long r = 0; r < 5; ++r)
      for (long c = 0; c < 3; ++c)
        if (*pts[r][c]) Type(*valley->grdXSection, r + 1, c + 1, pts[r][c]);
    TypeBox(valley->txtChannelSlope, "0.002");
    TypeBox(valley->txtValleyOverBanks[0], "100");
    TypeBox(valley->txtValleyOverBanks[1], "200");
  }
  void TypeBridge(const std::string& lowStructure = "108") {
    const char* pts[][2] = {{"0", "108"}, {"30", "96"}, {"70", "96"}, {"100", "108"}};
    for (long r = 0; r < 4; ++r)
      for (long c = 0; c < 2; ++c) Type(*bridge->grdBridgeXSection, r + 1, c + 1, pts[r][c]);
    bridge->CmboAbutments->setCurrentIndex(0);
    TypeBox(bridge->txtLowStructureElevation, lowStructure);
  }
  void TypeRelation() {
    TypeBox(brv->txtBridgeRiverAngle, "0");
    TypeBox(brv->txtChannelStation[0], "50");
    TypeBox(brv->txtChannelStation[1], "150");
    TypeBox(brv->txtValleyToBridgeDistance, "100");
  }
  void TypeCrossing() {
    TypeValley();
    TypeBridge();
    TypeRelation();
  }
  // Design discharges typed into the backwater window, one row each.
  void TypeDesignQs(const std::vector<std::pair<std::string, std::string>>& rows) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (!rows[i].first.empty()) Type(*bw->grdDesignQs, static_cast<long>(i) + 1, 0, rows[i].first);
      if (!rows[i].second.empty()) Type(*bw->grdDesignQs, static_cast<long>(i) + 1, 1, rows[i].second);
    }
  }
  void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  std::string LastMessage() const { return services.messages.empty() ? "" : services.messages.back().text; }
  std::string Cell(long row, long col) const { return bw->grdBackWaterCols->TextMatrix(row, col); }
  // No window is left under the hourglass, and none was when a box came up.
  void ExpectPointerNormal() const {
    EXPECT_FALSE(bw->testAttribute(Qt::WA_SetCursor) && bw->cursor().shape() == Qt::WaitCursor);
    for (bool b : services.busyAtBox) EXPECT_FALSE(b);
  }

  PointerWatchingServices services;
  ScopedServices scope{services};
  frmBackWater* bw = nullptr;
  frmXSectionData* valley = nullptr;
  frmBridgeXSection* bridge = nullptr;
  frmBridgeRiverValley* brv = nullptr;
  frmPiers* piers = nullptr;
  QMdiArea* area = nullptr;
};
