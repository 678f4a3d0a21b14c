#pragma once
// The input windows as start-up makes them, in one multiple-document area on
// the offscreen platform with the service doubles, and a small crossing typed
// into them as a user types it: a valley of five points, a bridge opening of
// four, a relation without skew. The result windows' tests derive from it.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "platform/ActivePrinter.h"
#include "platform/BusyPointer.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "runtime/TextGrid.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmOverFlowProfile.h"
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

// The fixture crossing built straight on the model objects, as the windows should hand it over.
namespace crossing {
inline std::shared_ptr<cXSectionData> Valley() {
  rt::MemoryGrid vg(6, 4);
  vg.SetRow(1, {"0", "110", "0.06"});
  vg.SetRow(2, {"100", "102", "0.035"});
  vg.SetRow(3, {"150", "95", ""});
  vg.SetRow(4, {"200", "102", "0.06"});
  vg.SetRow(5, {"300", "110", ""});
  auto valley = std::make_shared<cXSectionData>();
  valley->GetDataFromGrid(vg, "0.002", "100", "200");
  std::string msg;
  EXPECT_FALSE(valley->CheckData(msg)) << msg;
  valley->ProcessRawData();
  return valley;
}
inline std::shared_ptr<cBridgeXSection> Bridge(const std::string& lowStructure = "108", long abutmentType = 1) {
  rt::MemoryGrid bg(5, 3);
  bg.SetRow(1, {"0", "108"});
  bg.SetRow(2, {"30", "96"});
  bg.SetRow(3, {"70", "96"});
  bg.SetRow(4, {"100", "108"});
  auto bridge = std::make_shared<cBridgeXSection>();
  bridge->GetDataFromGrid(bg, {"", "", "", ""});
  bridge->setAbutmentType(abutmentType);
  bridge->setLowStructureElevation(lowStructure);
  std::string msg;
  EXPECT_FALSE(bridge->CheckData(msg)) << msg;
  bridge->ProcessRawData();
  return bridge;
}
inline std::shared_ptr<cBridgeRiverValley> Relation(const std::string& skew = "0") {
  auto relation = std::make_shared<cBridgeRiverValley>();
  relation->setBridgeRiverSkew(skew);
  relation->setAlignBridgeStation("50");
  relation->setAlignValleyStation("150");
  relation->setValleyToBridgeSlope("0.002");
  relation->setValleyToBridgeDistance("100");
  std::string msg;
  EXPECT_FALSE(relation->DataCheck(msg)) << msg;
  return relation;
}
}  // namespace crossing

class CrossingTest : public ::testing::Test {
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
  }
  // The project reset of the input windows.
  void ResetInputWindows() {
    valley->ClearData();
    bridge->ClearTheData();
    piers->ClearData();
    piers->ClearAngleOfAttackInfo();
    brv->ClearData();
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
  void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  // The road grade window, for the commands that compute with overtopping.
  frmOverFlowProfile* LoadRoads() {
    roads = new frmOverFlowProfile;
    roads->AttachToMdi(area);
    roads->Initialize();
    roads->ClearTheData();
    roads->HideForm();
    return roads;
  }
  // Station and elevation rows into a road grade grid, from row 1.
  static void FillRoad(FlexGrid& g, const std::vector<std::vector<std::string>>& rows) {
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        g.setTextMatrix(static_cast<long>(r) + 1, static_cast<long>(c) + 1, rows[r][c]);
  }

  std::string LastMessage() const { return services.messages.empty() ? "" : services.messages.back().text; }
  // No box came up while a window showed the hourglass.
  void ExpectNoBoxUnderHourglass() const {
    for (bool b : services.busyAtBox) EXPECT_FALSE(b);
  }

  PointerWatchingServices services;
  ScopedServices scope{services};
  frmXSectionData* valley = nullptr;
  frmBridgeXSection* bridge = nullptr;
  frmBridgeRiverValley* brv = nullptr;
  frmPiers* piers = nullptr;
  frmOverFlowProfile* roads = nullptr;
  QMdiArea* area = nullptr;
};
