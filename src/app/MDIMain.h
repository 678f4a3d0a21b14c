#pragma once
// The program's main window: a multiple-document frame whose client area holds
// every data and result window as a child, and whose menu bar is the program's
// command surface. It also carries the hidden Edit menu that the data grids
// pop up as their context menu.
#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <map>
#include <string>

#include "app/WindowRegistry.h"

class MDIMain : public QMainWindow {
  Q_OBJECT
 public:
  explicit MDIMain(QWidget* parent = nullptr);
  ~MDIMain() override;

  // The one main window while it exists (nullptr before start-up and after the program ends).
  static MDIMain* Instance();

  // Left and top 100 twips from the screen's corner, the desktop work area's
  // size less 200 twips each way.
  void Initialize();

  QMdiArea* mdiArea() const { return mdiArea_; }
  // The client area's size in twips (child windows size and centre themselves on it).
  double ClientWidth() const;
  double ClientHeight() const;

  // Enables each window's menu items once the window is registered.
  void RefreshMenus();

  // True once the one-time scour notice has been shown in this run.
  bool bScourWarningShown = false;

  // The menus and their items, by the names the code knows them by.
  QMenu* mnuFile;
  QAction* mnuFileNew;
  QAction* mnuFileOpen;
  QAction* mnuFileSave;
  QAction* mnuFileSaveAs;
  QAction* mnuFileSelectPrinter;
  QAction* mnuFileExit;
  QMenu* mnuSite;
  QAction* mnuSiteIdentification;
  QMenu* mnuDesignQs;
  QAction* mnuDesignQsLara1987;
  QAction* mnuDesignQsEash2001;
  QMenu* mnuValley;
  QAction* mnuValleyCrossSection;
  QAction* mnuValleyRatingCurve1;
  QAction* mnuValleyQStageCalcs;
  QAction* mnuValleyFloodway;
  QMenu* mnuBridgeRiverValleyDropDown;
  QAction* mnuSurveyCrossSection;
  QAction* mnuGeometryBridgeXSec;
  QAction* mnuBridgePiers;
  QAction* mnuBridgeRiverValley;
  QAction* mnuRoadwayProfile;
  QMenu* mnuSurvey;
  QAction* mnuComputeBackwaterNoOverTopping;
  QAction* mnuComputeBackwaterWithOverTopping;
  QMenu* mnuScourMain;
  QAction* mnuClearWaterD50;
  QAction* mnuBridgeScour;
  QAction* mnuScourOT;
  // The grid context menu: never on the bar, popped up by the data grids.
  QMenu* mnuEdit;
  QAction* mnuEditCopy;
  QAction* mnuEditPaste;
  QAction* mnuEditInsertRows;
  QAction* mnuEditDeleteRows;
  QAction* mnuTest;  // hidden and disabled
  QAction* mnuAbout;

  // The handlers, one per item.
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuFileSave_Click();
  void mnuFileSaveAs_Click();
  void mnuFileSelectPrinter_Click();
  void mnuFileExit_Click();
  void mnuAbout_Click();
  void mnuTest_Click();
  // Shows a registered window (the Site, Design-Q's, Valley, Bridge-River-Valley and Backwater items).
  void ShowWindowCommand(app::WindowId id);
  // The three Scour items: the window, then the one-time notice.
  void ScourCommand(app::WindowId id);

  // The close question, given why the window is closing (Form::UnloadModes):
  // only a close by the user asks. cancel is set when the user answers No.
  void QueryUnload(bool& cancel, int unloadMode);

  // Ends the program: every window closes for real. Replaceable for tests.
  std::function<void()> unloadAllWindows;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void UnloadAll();
  void ShowScourNotice();
  QAction* AddItem(QMenu* menu, const char* caption, const char* name, std::function<void()> handler);
  QAction* AddWindowItem(QMenu* menu, const char* caption, const char* name, app::WindowId id);

  QMdiArea* mdiArea_;
  std::map<QAction*, app::WindowId> windowItems_;
  bool unloading_ = false;
};
