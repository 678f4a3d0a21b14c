// The input windows inside the started program: start-up creates them, the
// menus show them, the close box hides them and File > New empties them.
#include <QAction>

#include "InputWindowsFixture.h"
#include "app/MDIMain.h"
#include "app/WindowRegistry.h"
#include "app/modGridEdit.h"
#include "app/modMain.h"
#include "model/cPiers.h"
#include "platform/ActivePrinter.h"

namespace {

using Program = StartedProgram;

TEST_F(Program, StartUpCreatesTheWindowsAndTheMenusBringThemBack) {
  frmXSectionData* valley = frmXSectionData::Instance();
  frmBridgeXSection* bridge = frmBridgeXSection::Instance();
  frmBridgeRiverValley* brv = frmBridgeRiverValley::Instance();
  frmPiers* piers = frmPiers::Instance();
  ASSERT_TRUE(valley && bridge && brv && piers);
  // Start-up creates the valley window without showing it.
  EXPECT_FALSE(valley->IsShown());
  // The grid has 51 rows: the header plus 50 data rows.
  EXPECT_EQ(valley->grdXSection->Rows(), 51);
  EXPECT_EQ(bridge->CmboAbutments->count(), 5);
  EXPECT_EQ(piers->cmboPierType->count(), 9);
  EXPECT_EQ(brv->Label3->text().toStdString(), frmBridgeRiverValley::SkewInstruction());

  // Two menu items both open the valley window.
  const std::vector<std::pair<QAction*, Form*>> items{
      {main->mnuValleyCrossSection, valley}, {main->mnuSurveyCrossSection, valley},
      {main->mnuGeometryBridgeXSec, bridge}, {main->mnuBridgeRiverValley, brv},
      {main->mnuBridgePiers, piers}};
  // Each item is enabled, shows its window, and makes it the active MDI sub-window.
  for (const auto& [action, window] : items) {
    EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    action->trigger();
    EXPECT_TRUE(window->IsShown()) << action->text().toStdString();
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), window->SubWindow());
  }

  // The right button opens the main window's Edit menu on the grid.
  modGridEdit::setActiveGrid(nullptr);
  FlexGrid& g = *valley->grdXSection;
  QTest::mouseClick(g.viewport(), Qt::RightButton, {}, g.CellRect(2, 1).center());
  EXPECT_EQ(modGridEdit::ActiveGrid(), &g);
  EXPECT_TRUE(modGridEdit::RenumberRows());
  // The Edit menu opened by the right-click is hidden so it does not stay open.
  main->mnuEdit->hide();

  valley->grdXSection->setTextMatrix(3, 2, "104.5");
  valley->txtChannelSlope->setText("0.002");
  // The close box only hides the window: its grid and text values are still there after the menu
  // reopens it.
  valley->SubWindow()->close();
  EXPECT_FALSE(valley->IsShown());
  main->mnuValleyCrossSection->trigger();
  EXPECT_TRUE(valley->IsShown());
  EXPECT_EQ(valley->grdXSection->TextMatrix(3, 2), "104.5");
  EXPECT_EQ(valley->txtChannelSlope->text(), "0.002");
}

TEST_F(Program, FileNewEmptiesTheInputWindowsAndThePierSet) {
  frmXSectionData* valley = frmXSectionData::Instance();
  frmPiers* piers = frmPiers::Instance();
  ASSERT_TRUE(valley && piers);
  // Every input window and the pier set are given data, so the reset can be seen in each.
  valley->grdXSection->setTextMatrix(1, 1, "5");
  modPiers::GetPiers().AddAPier(10, 100, 1, 2, 0);
  piers->UpdateTheGrid();
  piers->cmboAngleOfAttack->setCurrentIndex(4);
  frmBridgeXSection::Instance()->CmboAbutments->setCurrentIndex(1);
  frmBridgeRiverValley::Instance()->lblCopyChannelSlope->setText("0.001");
  // File New asks for confirmation, so the Yes answer is queued first.
  services.answers = {MsgResult::Yes};
  main->mnuFileNew->trigger();
  EXPECT_EQ(valley->grdXSection->TextMatrix(1, 1), "");
  EXPECT_EQ(modPiers::GetPiers().NumActivePiers(), 0);
  EXPECT_EQ(piers->grdPiers->Rows(), 1);
  EXPECT_EQ(piers->cmboAngleOfAttack->currentText(), "0");
  // Index -1 means no abutment type is selected after the reset.
  EXPECT_EQ(frmBridgeXSection::Instance()->CmboAbutments->currentIndex(), -1);
  EXPECT_EQ(frmBridgeRiverValley::Instance()->lblCopyChannelSlope->text(), "");
}

}  // namespace
