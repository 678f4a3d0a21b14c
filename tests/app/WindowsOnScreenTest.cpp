// Every window of the started program, opened from its menu, and every dialog
// the menus open: wholly inside the screen's work area (children inside the
// main window's client area), no caption cut by its box, and no control over
// another or across the border of the frame it lies in.
#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <gtest/gtest.h>

#include <set>

#include "app/MDIMain.h"
#include "app/Modal.h"
#include "app/Testingfrm.h"
#include "app/WindowRegistry.h"
#include "app/modGridEdit.h"
#include "app/modMain.h"
#include "platform/ActivePrinter.h"
#include "platform/FitTexts.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "windows/backwater/frmBWBridgePlot.h"
#include "windows/scour/frmScour.h"
#include "windows/scour/frmScourPlot.h"
#include "windows/valley/frmFloodWay.h"

namespace {

std::string Name(const QWidget* w) {
  if (!w->objectName().isEmpty()) return w->objectName().toStdString();
  if (!w->windowTitle().isEmpty()) return w->windowTitle().toStdString();
  return w->metaObject()->className();
}

std::string Text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// A started program whose screen has the given work area (pixels at 0, 0).
class StartedProgram : public ::testing::Test {
 protected:
  void Start(int width, int height) {
    services.workArea = {0, 0, Twips::FromPixelsX(width), Twips::FromPixelsY(height)};
    workArea = QRect(0, 0, width, height);
    Messages::InstallAsNotifier();
    ActivePrinter::SetSystemPrintersForTests({}, "");
    ASSERT_TRUE(modMain::Main());
    main = MDIMain::Instance();
    main->show();
  }
  void TearDown() override {
    modMain::Shutdown();
    app::ClearRegistry();
    ActivePrinter::ResetForTests();
  }

  // Opens everything the menus open: each enabled item of each menu but File >
  // New and Exit (the grid commands act on the valley grid), and every other
  // window and dialog. Then shows the top-level windows those commands load
  // hidden (the plot windows).
  void OpenEverything() {
    auto* valley = main->findChild<FlexGrid*>("grdXSection");
    if (valley) modGridEdit::setActiveGrid(valley);
    for (QMenu* menu : main->findChildren<QMenu*>())
      for (QAction* a : menu->actions()) {
        if (a->menu() || a->isSeparator() || !a->isEnabled()) continue;
        if (a == main->mnuFileNew || a == main->mnuFileExit) continue;
        a->trigger();
      }
    // Then what buttons open: the copy dialog and the scour results menus; the
    // plot windows made on first use; and the coefficient test window, whose
    // menu item is hidden.
    frmFloodWay::Instance()->cmdCopy->click();
    frmScour::Instance()->cmdSendToPrinter->click();
    frmScour::Instance()->cmdExportData->click();
    frmBWBridgePlot::Load(main);
    frmScourPlot::Load(main);
    Testingfrm::Instance()->Display();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<Form*>(w)) f->Display();
    QApplication::processEvents();
  }

  // Every window shown now: the main window, its children and the top-level windows.
  std::vector<QWidget*> ShownWindows() const {
    std::vector<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !qobject_cast<QMenu*>(w) && !qobject_cast<QDialog*>(w)) out.push_back(w);
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
      if (sub->isVisible()) out.push_back(sub->widget());
    return out;
  }

  TestServices services;
  ScopedServices scope{services};
  QRect workArea;
  MDIMain* main = nullptr;
  std::vector<std::string> dialogs;
  std::vector<std::string> problems;
  std::set<std::string> seen;
  app::ScopedModalRunner modal{[this](QDialog& d) {
    d.show();
    QApplication::processEvents();
    dialogs.push_back(Name(&d));
    OnDialog(d);
    d.hide();
  }};
  std::function<void(QDialog&)> OnDialog = [](QDialog&) {};
};

struct Screen {
  int width, height;
};

class WindowsOnScreen : public StartedProgram, public ::testing::WithParamInterface<Screen> {};

TEST_P(WindowsOnScreen, EveryWindowAndDialogLiesInsideTheWorkArea) {
  Start(GetParam().width, GetParam().height);
  OnDialog = [this](QDialog& d) {
    if (!workArea.contains(d.frameGeometry()))
      problems.push_back("dialog " + Name(&d) + " at " + Text(d.frameGeometry()));
  };
  OpenEverything();
  EXPECT_FALSE(dialogs.empty());
  EXPECT_TRUE(workArea.contains(main->frameGeometry())) << "main window at " << Text(main->frameGeometry());
  const QRect client = main->mdiArea()->viewport()->rect();
  for (QWidget* w : ShownWindows()) {
    if (w == main) continue;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
      if (!client.contains(sub->geometry()))
        problems.push_back("child " + Name(w) + " at " + Text(sub->geometry()) + " in a client area of " +
                           Text(client));
    } else if (!workArea.contains(w->frameGeometry())) {
      problems.push_back("window " + Name(w) + " at " + Text(w->frameGeometry()));
    }
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

INSTANTIATE_TEST_SUITE_P(WorkAreas, WindowsOnScreen, ::testing::Values(Screen{1280, 800}, Screen{1600, 1000}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

using Captions = StartedProgram;

TEST_F(Captions, NoCaptionOfAnyWindowOrDialogIsCut) {
  Start(1600, 1000);
  OnDialog = [this](QDialog& d) {
    for (const std::string& c : FitTexts::ClippedTexts(&d)) problems.push_back(c);
  };
  OpenEverything();
  for (QWidget* w : ShownWindows())
    for (const std::string& c : FitTexts::ClippedTexts(w))
      if (seen.insert(c).second) problems.push_back(c);
  EXPECT_GE(dialogs.size(), 2u);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(Captions, NoControlOfAnyWindowOrDialogOverlapsAnotherOrCrossesItsFrame) {
  Start(1600, 1000);
  OnDialog = [this](QDialog& d) {
    for (const std::string& c : FitTexts::Crowded(&d)) problems.push_back(c);
  };
  OpenEverything();
  for (QWidget* w : ShownWindows())
    for (const std::string& c : FitTexts::Crowded(w))
      if (seen.insert(c).second) problems.push_back(c);
  EXPECT_GE(dialogs.size(), 2u);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
