#pragma once
// The four input windows of the main road, created in an MDI area as the
// program creates them, with the service doubles in place.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/MDIMain.h"
#include "app/WindowRegistry.h"
#include "app/modMain.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "platform/ActivePrinter.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmPiers.h"
#include "windows/input/frmXSectionData.h"

struct InputWindows : ::testing::Test {
  TestServices services;
  ScopedServices scoped{services};
  QMdiArea area;
  frmXSectionData* valley = nullptr;
  frmBridgeXSection* bridge = nullptr;
  frmBridgeRiverValley* brv = nullptr;
  frmPiers* piers = nullptr;

  void SetUp() override {
    Messages::InstallAsNotifier();
    modKb::InitKbCurves();
    modIBCPiers::InitPierCurves();
    modPiers::CreatePiers();
    area.resize(1300, 900);
    area.show();
    valley = new frmXSectionData;
    bridge = new frmBridgeXSection;
    brv = new frmBridgeRiverValley;
    piers = new frmPiers;
    for (Form* f : std::vector<Form*>{valley, bridge, brv, piers}) f->AttachToMdi(&area);
    valley->Initialize();
    valley->HideForm();
    bridge->Initialize();
    brv->Initialize();
    piers->Initialize();
    valley->ClearData();
    bridge->ClearTheData();
    piers->ClearData();
    piers->ClearAngleOfAttackInfo();
    brv->ClearData();
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (const auto& m : services.messages) out.push_back(m.text);
    return out;
  }
  std::string LastMessage() const { return services.messages.empty() ? "" : services.messages.back().text; }

  // Types into a cell as the user does: select it, type the keys.
  static void Type(FlexGrid& g, long row, long col, const char* keys) {
    g.Select(row, col);
    QTest::keyClicks(&g, keys);
  }
  static void SetRow(FlexGrid& g, long row, const std::vector<std::string>& cells) {
    for (size_t c = 0; c < cells.size(); ++c) g.setTextMatrix(row, static_cast<long>(c) + 1, cells[c]);
  }

  // A valley section that passes its check: 3 points, slope 0.001, overbanks 10 and 90.
  void FillValley() {
    SetRow(*valley->grdXSection, 1, {"0", "110", "0.05"});
    SetRow(*valley->grdXSection, 2, {"50", "100", ""});
    SetRow(*valley->grdXSection, 3, {"100", "110", ""});
    valley->txtChannelSlope->setText("0.001");
    valley->txtValleyOverBanks[0]->setText("10");
    valley->txtValleyOverBanks[1]->setText("90");
  }
  // A bridge section that passes its check.
  void FillBridge() {
    SetRow(*bridge->grdBridgeXSection, 1, {"0", "112"});
    SetRow(*bridge->grdBridgeXSection, 2, {"40", "100"});
    SetRow(*bridge->grdBridgeXSection, 3, {"80", "112"});
    bridge->CmboAbutments->setCurrentIndex(0);
    bridge->txtLowStructureElevation->setText("110");
  }
  void FillRelation() {
    brv->txtBridgeRiverAngle->setText("0");
    brv->txtChannelStation[0]->setText("40");
    brv->txtChannelStation[1]->setText("50");
    brv->txtValleyToBridgeDistance->setText("-500");
  }
};

// The whole program started as the user starts it, with a PDF file as the printer.
struct StartedProgram : ::testing::Test {
  TestServices services;
  ScopedServices scoped{services};
  MDIMain* main = nullptr;
  void SetUp() override {
    Messages::InstallAsNotifier();
    ActivePrinter::SetSystemPrintersForTests({}, "");
    ASSERT_TRUE(modMain::Main());
    main = MDIMain::Instance();
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    modMain::Shutdown();
    app::ClearRegistry();
    ActivePrinter::ResetForTests();
  }
};
