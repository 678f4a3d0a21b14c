// The road grade, regression and bed material windows inside the started
// program: their menu items show them, File > New empties them.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include "InputWindowsFixture.h"
#include "app/Modal.h"
#include "platform/FocusOrder.h"
#include "platform/TabControl.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmOverFlowProfile.h"
#include "windows/input/frmPiers.h"
#include "windows/input/frmSoilD50.h"
#include "windows/input/frmUSGSEash2001.h"
#include "windows/input/frmUSGSLara1987.h"
#include "windows/input/frmXSectionData.h"
#include "windows/input/modD50Values.h"

namespace {

// The example list outlives a program's run: each test leaves it empty.
struct ProgramWindows : StartedProgram {
  // The base teardown runs first and the example list is emptied after it, so D50 examples that
  // one test reads never reach the next test's start-up.
  void TearDown() override {
    StartedProgram::TearDown();
    modD50Values::ClearD50Examples();
  }
};

TEST_F(ProgramWindows, TheRoadGradeWindowIsOnItsMenuAndEmptiedByFileNew) {
  // The window exists before its menu item is used but stays hidden, and its right-side grid
  // already holds 51 rows: a header row and 50 numbered point rows.
  frmOverFlowProfile* w = frmOverFlowProfile::Instance();
  ASSERT_TRUE(w);
  EXPECT_FALSE(w->IsShown());
  EXPECT_EQ(w->grdRoadGradeProfileR->Rows(), 51);
  EXPECT_EQ(w->txtFlowSkew->text(), "0");
  ASSERT_TRUE(main->mnuRoadwayProfile->isEnabled());
  // Triggering the item shows the window, makes its sub-window the active one in the MDI area and
  // leaves the first tab (index 0) selected.
  main->mnuRoadwayProfile->trigger();
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(main->mdiArea()->activeSubWindow(), w->SubWindow());
  EXPECT_EQ(w->SSTab1->Tab(), 0);

  // One value is typed on each side (a left grid cell and the right skew box), so the File > New
  // reset is seen to reach both tabs.
  w->grdRoadGradeProfile->setTextMatrix(1, 1, "10");
  w->txtFlowSkewR->setText("15");
  // A Yes is queued for any question File > New asks before it resets the windows.
  services.answers = {MsgResult::Yes};
  main->mnuFileNew->trigger();
  EXPECT_EQ(w->grdRoadGradeProfile->TextMatrix(1, 1), "");
  // The reset puts "0" back in the skew box rather than leaving it blank.
  EXPECT_EQ(w->txtFlowSkewR->text(), "0");
}

TEST_F(ProgramWindows, BedMaterialFromTheScourMenuKeepsItsListOverFileNew) {
  frmSoilD50* w = frmSoilD50::Instance();
  ASSERT_TRUE(w) << "created by the start-up's reset";
  EXPECT_FALSE(w->IsShown());
  // The example file is written under the name the module reads, with two name,value rows and CRLF
  // line ends; reading it and then loading the window fills the grid with those two examples.
  QTemporaryDir dir;
  QFile f(QDir(dir.path()).filePath(modD50Values::kFileName));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("Fine Sand,0.007\r\nCoarse Sand,0.028\r\n");
  f.close();
  modD50Values::ReadD50ExampleValues(dir.path().toStdString());
  w->LoadD50ExampleValues();

  ASSERT_TRUE(main->mnuClearWaterD50->isEnabled());
  app::ScopedModalRunner notice([](QDialog& d) { d.close(); });  // the first scour item's notice
  main->mnuClearWaterD50->trigger();
  EXPECT_TRUE(w->IsShown());
  EXPECT_EQ(main->mdiArea()->activeSubWindow(), w->SubWindow());
  FlexGrid& g = *w->fgD50;
  // Clicking cell (1, 2) selects the first example, and Copy puts its name into the soil class
  // box, so the box reads "Fine Sand".
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 2).center());
  w->cmdCopy->click();
  // D95 is typed by hand so the check after File > New also covers a box that Copy did not fill.
  w->txtD95->setText("0.1");
  EXPECT_EQ(w->txtSoilClass->text(), "Fine Sand");

  services.answers = {MsgResult::Yes};
  main->mnuFileNew->trigger();
  EXPECT_TRUE(w->txtSoilClass->text().isEmpty() && w->txtD50->text().isEmpty() && w->txtD95->text().isEmpty());
  // Three rows are the header plus the two examples written above: File > New empties the three
  // boxes but keeps the example list.
  EXPECT_EQ(w->fgD50->Rows(), 3);
  w->cmdClose->click();
  EXPECT_FALSE(w->IsShown());
}

TEST_F(ProgramWindows, TheRegressionWindowsComputeFromTheDesignQsMenu) {
  frmUSGSLara1987* lara = frmUSGSLara1987::Instance();
  frmUSGSEash2001* eash = frmUSGSEash2001::Instance();
  ASSERT_TRUE(lara && eash);
  // Each pair is a menu item and the window it opens; both windows are used through the
  // RegionalQsWindow type they convert to.
  for (auto [action, window] : std::vector<std::pair<QAction*, RegionalQsWindow*>>{
           {main->mnuDesignQsLara1987, lara}, {main->mnuDesignQsEash2001, eash}}) {
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), window->SubWindow());
    // Only the first region box gets an area, so the total label must equal it: "25".
    window->TxtDA[0]->setText("25");
    window->cmdComputeQs->click();
    // The streamed back() is only evaluated when the expectation fails, that is when messages is
    // not empty.
    EXPECT_TRUE(services.messages.empty()) << services.messages.back().text;
    EXPECT_NE(window->grdQs->TextMatrix(1, 1), "");
    EXPECT_EQ(window->lblTotalDA->text(), "25");
  }
  services.answers = {MsgResult::Yes};
  main->mnuFileNew->trigger();
  for (RegionalQsWindow* window : std::vector<RegionalQsWindow*>{lara, eash}) {
    EXPECT_EQ(window->TxtDA[0]->text(), "");
    EXPECT_EQ(window->grdQs->TextMatrix(1, 1), "");
    // After the reset the return period column is kept: row 1 still reads "2" while the areas and
    // discharges are blank.
    EXPECT_EQ(window->grdQs->TextMatrix(1, 0), "2");
  }
}

// Each input window chosen from its menu gives the keyboard to its point grid,
// or where it has none that takes typing to its first box; Tab goes through
// its data controls in the order they are laid out and only then to its
// command buttons.
TEST_F(ProgramWindows, TheKeyboardStartsInTheFirstDataControlAndTabReadsTheLayout) {
  frmXSectionData* valley = frmXSectionData::Instance();
  frmBridgeXSection* bridge = frmBridgeXSection::Instance();
  frmBridgeRiverValley* brv = frmBridgeRiverValley::Instance();
  frmPiers* piers = frmPiers::Instance();
  frmOverFlowProfile* road = frmOverFlowProfile::Instance();
  frmUSGSLara1987* lara = frmUSGSLara1987::Instance();
  frmUSGSEash2001* eash = frmUSGSEash2001::Instance();
  frmSoilD50* soil = frmSoilD50::Instance();
  main->bScourWarningShown = true;  // no notice over the bed material window
  // Each case holds the menu item, the window it opens and the widget that must hold keyboard
  // focus once that window is shown.
  const struct {
    QAction* item;
    Form* window;
    QWidget* first;
  } cases[] = {
      {main->mnuValleyCrossSection, valley, valley->grdXSection},
      {main->mnuGeometryBridgeXSec, bridge, bridge->grdBridgeXSection},
      {main->mnuBridgeRiverValley, brv, brv->txtBridgeRiverAngle},
      {main->mnuBridgePiers, piers, piers->cmboAngleOfAttack},
      {main->mnuRoadwayProfile, road, road->grdRoadGradeProfile},
      {main->mnuDesignQsLara1987, lara, lara->TxtDA[0]},
      {main->mnuDesignQsEash2001, eash, eash->TxtDA[0]},
      {main->mnuClearWaterD50, soil, soil->txtSoilClass},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window->Caption().toStdString());
    c.item->trigger();
    ASSERT_TRUE(c.window->IsShown());
    EXPECT_EQ(c.window->focusWidget(), c.first);
    // Along the Tab order from the first data control laid out: every data
    // control before any button.
    const std::vector<QWidget*> controls = FocusOrder::ReadingOrder(c.window);
    // The walk starts at the first control that is not a push button, so leading buttons do not
    // count as the start.
    const auto start = std::find_if(controls.begin(), controls.end(),
                                    [](QWidget* x) { return !qobject_cast<QPushButton*>(x); });
    ASSERT_NE(start, controls.end());
    std::vector<QWidget*> chain{*start};
    // The walk follows the focus chain and keeps only listed controls; it stops when it comes back
    // to the start or once it has as many entries as there are controls.
    for (QWidget* w = (*start)->nextInFocusChain(); w != *start && chain.size() < controls.size();
         w = w->nextInFocusChain())
      if (std::find(controls.begin(), controls.end(), w) != controls.end()) chain.push_back(w);
    // Equal sizes mean that every listed control is reached in one trip round the chain.
    ASSERT_EQ(chain.size(), controls.size());
    // The flag turns true at the first button, and any data control found after that fails the
    // check.
    bool buttons = false;
    for (QWidget* x : chain) {
      const bool button = qobject_cast<QPushButton*>(x) != nullptr;
      EXPECT_FALSE(buttons && !button) << x->metaObject()->className() << " comes after a button";
      buttons = buttons || button;
    }
  }
  // The valley window reads its slope, then both overbank stations, then its grid.
  std::vector<QWidget*> valleyOrder{valley->txtChannelSlope};
  // Three steps along the focus chain from the slope box must reach the two overbank boxes and
  // then the grid.
  for (int i = 0; i < 3; ++i) valleyOrder.push_back(valleyOrder.back()->nextInFocusChain());
  EXPECT_EQ(valleyOrder, (std::vector<QWidget*>{valley->txtChannelSlope, valley->txtValleyOverBanks[0],
                                                valley->txtValleyOverBanks[1], valley->grdXSection}));
}

}  // namespace
