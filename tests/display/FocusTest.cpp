// The focus on a real display: a click on another control while a cell is
// being typed into ends the edit into its cell, and the next keys go to the
// control the user clicked.
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

#include "DisplayFixture.h"
#include "project_file/FileHandling.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmOverFlowProfile.h"
#include "windows/input/frmUSGSLara1987.h"
#include "windows/input/frmXSectionData.h"
#include "windows/scour/frmScour.h"
#include "windows/valley/frmFloodWay.h"

namespace {

// The refusal text the grid shows for a non-numeric cell entry, read from the test message
// service.
const char* const kNotANumber = "Value entered can not be evaluated as a number. Please re-enter.";

class FocusTest : public DisplayTest {
 protected:
  // The window shown and active, as its menu item leaves it.
  static void Show(Form* w) {
    w->Display();
    QApplication::processEvents();
  }
  // The focus sits on a grid's editor, a child of the grid, so this walks up the parents to the
  // first FlexGrid that is editing. It returns null when no grid is editing or nothing has the
  // focus.
  static FlexGrid* EditingGrid() {
    QWidget* f = QApplication::focusWidget();
    for (QWidget* w = f; w; w = w->parentWidget())
      if (auto* g = qobject_cast<FlexGrid*>(w); g && g->IsEditing()) return g;
    return nullptr;
  }
  // Chooses a menu item as the user does: a click on the menu's title, then on the item.
  void ChooseMenu(QMenu* menu, QAction* item) {
    // On a real display the popup opens asynchronously, so the item is clicked only once the menu
    // is visible.
    QMenuBar* bar = main->menuBar();
    ClickOn(bar, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, kWindowSystemWaitMs));
    ClickOn(menu, menu->actionGeometry(item).center());
  }
};

TEST_F(FocusTest, AClickOnABoxEndsTheEditAndTheKeysGoToTheBox) {
  frmXSectionData* valley = frmXSectionData::Instance();
  frmBridgeXSection* bridge = frmBridgeXSection::Instance();
  frmFloodWay* floodway = frmFloodWay::Instance();
  frmScour* scour = frmScour::Instance();
  frmOverFlowProfile* road = frmOverFlowProfile::Instance();
  struct Case {
    const char* what;
    Form* window;
    FlexGrid* grid;
    long row, col;
    const char* typed;
    QLineEdit* box;
  } cases[] = {
      {"valley station, then the left overbank", valley, valley->grdXSection, 1, 1, "5", valley->txtValleyOverBanks[0]},
      {"valley Manning n, then the slope", valley, valley->grdXSection, 4, 3, "0.035", valley->txtChannelSlope},
      {"bridge elevation, then the low structure", bridge, bridge->grdBridgeXSection, 2, 2, "96.5",
       bridge->txtLowStructureElevation},
      {"road grade station, then the flow skew", road, road->grdRoadGradeProfile, 1, 1, "12", road->txtFlowSkew},
      {"floodway design Q, then the allowable rise", floodway, floodway->grdDesignQs, 1, 1, "5000",
       floodway->txtAllowableRise},
      {"scour return period, then the active flow percent", scour, scour->grdDesignQs, 1, 0, "100",
       scour->txtFroehlichActiveFlowPercent},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.window);
    // Cleared so that the single key typed later is the box's whole text.
    c.box->clear();
    ClickCell(c.grid, c.row, c.col);
    Type(c.typed);
    // Without an open editor the rest of the case would test nothing.
    ASSERT_TRUE(c.grid->IsEditing());
    ClickOn(c.box);
    Type("9");
    EXPECT_EQ(c.grid->TextMatrix(c.row, c.col), c.typed) << "the typed value stays in its cell";
    EXPECT_FALSE(c.grid->IsEditing());
    EXPECT_EQ(c.box->text().toStdString(), "9") << "the key went to the box clicked";
    EXPECT_EQ(QApplication::focusWidget(), c.box);
  }
  // Every typed value was accepted, so no case raised a message.
  EXPECT_TRUE(services.messages.empty());
}

TEST_F(FocusTest, AButtonClickedWhileEditingReadsTheValueJustTyped) {
  // The queued file name answers the open dialog, loading the example project.
  services.fileNames = {std::string(ZBB_SOURCE_DIR) + "/examples/Walnut Creek crossing.qvx"};
  FileHandling::OpenProject();
  ASSERT_TRUE(services.messages.empty());
  frmBackWater* bw = frmBackWater::Instance();
  Show(bw);
  ClickCell(bw->grdDesignQs, 1, 1);
  Type("15000");
  ClickOn(bw->cmdComputeBackwaters);
  EXPECT_EQ(bw->grdDesignQs->TextMatrix(1, 1), "15000");
  // The compute ran after the edit ended into its cell; its output shows the discharge with a
  // thousands separator.
  EXPECT_EQ(bw->grdBackWaterCols->TextMatrix(1, 1), "15,000") << "the compute read the discharge just typed";
  EXPECT_EQ(QApplication::focusWidget(), bw->cmdComputeBackwaters);
}

TEST_F(FocusTest, ARefusedEntryKeepsTheEditorAndTheClickDoesNothingElse) {
  frmXSectionData* valley = frmXSectionData::Instance();
  Show(valley);
  FlexGrid* grid = valley->grdXSection;
  struct Case {
    const char* what;
    QWidget* clicked;
  } cases[] = {{"a box", valley->txtChannelSlope}, {"the plot button", valley->cmdPlotXSection}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared per case so that exactly one refusal is counted.
    services.messages.clear();
    ClickCell(grid, 3, 1);
    Type("1..2");
    ClickOn(c.clicked);
    ASSERT_EQ(services.messages.size(), 1u) << "the numeric message only: the plot did not run";
    EXPECT_EQ(services.messages[0].text, kNotANumber);
    EXPECT_EQ(EditingGrid(), grid) << "the editor keeps the focus";
    Type("5");
    // The next key is appended to the editor's text, showing the editor kept the keyboard.
    EXPECT_EQ(grid->EditText(), "1..25");
    EXPECT_EQ(grid->TextMatrix(3, 1), "") << "the cell keeps its text";
    EXPECT_EQ(valley->txtChannelSlope->text(), "");
    // Escape cancels the edit, so the next case starts with no editor open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }
}

// A real mouse releases its button a while after pressing it: the whole click
// that tried to leave a refused entry does nothing, its release included, and
// the next click works as usual.
TEST_F(FocusTest, ASlowClickAfterARefusedEntryDoesNothingUntilTheButtonIsUp) {
  frmXSectionData* valley = frmXSectionData::Instance();
  Show(valley);
  FlexGrid* grid = valley->grdXSection;
  int gridClicks = 0, plotClicks = 0;
  // Counters show whether the grid or the button reacted to any part of the click.
  QObject::connect(grid, &FlexGrid::Click, [&] { ++gridClicks; });
  QObject::connect(valley->cmdPlotXSection, &QPushButton::clicked, [&] { ++plotClicks; });
  struct Case {
    const char* what;
    QWidget* target;
    QPoint at;
  } cases[] = {{"another cell of the grid", grid->viewport(), grid->CellRect(5, 2).center()},
               {"the plot button", valley->cmdPlotXSection, valley->cmdPlotXSection->rect().center()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    services.messages.clear();
    gridClicks = plotClicks = 0;
    ClickCell(grid, 3, 1);
    // ClickCell's own click is counted, so the counter is reset before the click under test.
    gridClicks = 0;
    Type("1..2");
    // Press, 150 ms of event loop, then release, so the release arrives well after the refusal.
    SlowClick(c.target, c.at);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kNotANumber);
    EXPECT_EQ(gridClicks, 0) << "the grid took no click";
    EXPECT_EQ(plotClicks, 0) << "the button did not run";
    EXPECT_EQ(EditingGrid(), grid);
    EXPECT_EQ(std::pair(grid->Row(), grid->Col()), std::pair(3L, 1L)) << "the cell did not move";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // With the edit cancelled, the same kind of slow click counts once and moves the current cell.
    SlowClick(grid->viewport(), grid->CellRect(5, 2).center());
    EXPECT_EQ(gridClicks, 1) << "the next click is a click again";
    EXPECT_EQ(std::pair(grid->Row(), grid->Col()), std::pair(5L, 2L));
  }
}

// Choosing a window from the menu with the mouse and typing at once: the keys
// go into its point grid, or its first box where it has no grid that takes
// typing; after it has been used, and closed with its close box, into the
// control that had them last.
TEST_F(FocusTest, TypingAfterChoosingAWindowGoesIntoItsFirstDataControl) {
  frmXSectionData* valley = frmXSectionData::Instance();
  frmBridgeXSection* bridge = frmBridgeXSection::Instance();
  frmBridgeRiverValley* brv = frmBridgeRiverValley::Instance();
  frmUSGSLara1987* lara = frmUSGSLara1987::Instance();
  frmBackWater* bw = frmBackWater::Instance();
  const struct {
    QMenu* menu;
    QAction* item;
    Form* window;
    // Reads wherever the keys should land: a grid's editor text or a box's text.
    std::function<std::string()> typed;
  } cases[] = {
      {main->mnuValley, main->mnuValleyCrossSection, valley, [&] { return valley->grdXSection->EditText(); }},
      {main->mnuBridgeRiverValleyDropDown, main->mnuGeometryBridgeXSec, bridge,
       [&] { return bridge->grdBridgeXSection->EditText(); }},
      {main->mnuBridgeRiverValleyDropDown, main->mnuBridgeRiverValley, brv,
       [&] { return brv->txtBridgeRiverAngle->text().toStdString(); }},
      {main->mnuDesignQs, main->mnuDesignQsLara1987, lara, [&] { return lara->TxtDA[0]->text().toStdString(); }},
      {main->mnuSurvey, main->mnuComputeBackwaterNoOverTopping, bw, [&] { return bw->grdDesignQs->EditText(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window->Caption().toStdString());
    ChooseMenu(c.menu, c.item);
    ASSERT_TRUE(QTest::qWaitFor([&] { return c.window->IsShown(); }, kWindowSystemWaitMs));
    Type("5");
    EXPECT_EQ(c.typed(), "5");
    // Escape ends any edit so the next menu choice starts clean.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }
  ChooseMenu(main->mnuValley, main->mnuValleyCrossSection);
  ClickOn(valley->txtValleyOverBanks[1]);
  Type("8");
  // Closing through the subwindow only hides the form, which keeps its last focused control.
  valley->SubWindow()->close();  // its close box hides it
  ASSERT_FALSE(valley->IsShown());
  ChooseMenu(main->mnuBridgeRiverValleyDropDown, main->mnuSurveyCrossSection);
  ASSERT_TRUE(QTest::qWaitFor([&] { return valley->IsShown(); }, kWindowSystemWaitMs));
  Type("2");
  // The 2 followed the earlier 8 in the same box, so the focus returned there and the text was
  // kept.
  EXPECT_EQ(valley->txtValleyOverBanks[1]->text(), "82");
  EXPECT_FALSE(valley->grdXSection->IsEditing());
}

TEST_F(FocusTest, AWindowChosenFromTheMenuWhileEditingGetsTheKeys) {
  frmXSectionData* valley = frmXSectionData::Instance();
  frmBridgeXSection* bridge = frmBridgeXSection::Instance();
  Show(valley);
  ClickCell(valley->grdXSection, 1, 2);
  Type("110");
  // Choosing from the menu while editing must first end the edit into its cell.
  ChooseMenu(main->mnuBridgeRiverValleyDropDown, main->mnuGeometryBridgeXSec);
  ASSERT_TRUE(bridge->IsShown());
  EXPECT_EQ(valley->grdXSection->TextMatrix(1, 2), "110") << "the edit ended into its cell";
  EXPECT_FALSE(valley->grdXSection->IsEditing());
  ClickOn(bridge->txtLowStructureElevation);
  Type("9");
  EXPECT_EQ(bridge->txtLowStructureElevation->text(), "9");
  // Typing into the bridge window leaves the valley cell as committed.
  EXPECT_EQ(valley->grdXSection->TextMatrix(1, 2), "110");
}

}  // namespace
