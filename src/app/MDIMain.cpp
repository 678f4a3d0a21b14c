/*
 * Builds the main window: a scrolling MDI area, the menu bar, a grid Edit menu that pops up from
 * the grids, a hidden Testing item, and the handler behind each item. Items that open a window are
 * recorded in windowItems_ with their WindowId, and RefreshMenus enables each only while its hooks
 * offer a show function, running again whenever a drop-down opens. Most handlers run through
 * app::Guarded, so a failure becomes one box and the busy pointer is restored. Closing goes from
 * closeEvent through QueryUnload to UnloadAll, which the unloading_ flag lets run only once.
 */
#include "app/MDIMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QResizeEvent>
#include <QMenuBar>

#include "app/ErrorBox.h"
#include "app/FrmAbout.h"
#include "app/Testingfrm.h"
#include "app/frmSelectPrinter.h"
#include "app/modGridEdit.h"
#include "app/modMain.h"
#include "platform/BusyPointer.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Messages.h"
#include "platform/OnScreen.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "windows/input/InputGridEdit.h"

namespace {
// QPointer clears itself when the window is destroyed, so Instance returns null rather than a
// dangling pointer once the main window is gone.
QPointer<MDIMain> gInstance;

// Passed as Guarded's onFailure step so that a failed command does not leave a wait cursor
// showing.
void RestorePointer() { BusyPointer::RestoreAll(); }
}  // namespace

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent) {
  // Recorded before anything else so that Instance finds this window; the destructor clears it
  // only while it still points here.
  gInstance = this;
  setObjectName("MDIMain");
  setWindowTitle("Zelo Bridge Backwater");
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setBackground(palette().brush(QPalette::Dark));
  // A child window that reaches past the client area (the main window made
  // smaller than it) scrolls into reach. This also keeps the child windows'
  // minimum sizes out of the main window's own.
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  // The Exit command and QueryUnload both reach UnloadAll through this function object.
  unloadAllWindows = [this] { UnloadAll(); };

  using app::WindowId;
  QMenuBar* bar = menuBar();
  mnuFile = bar->addMenu("File");
  mnuFileNew = AddItem(mnuFile, "New", "mnuFileNew", [this] { mnuFileNew_Click(); });
  mnuFileOpen = AddItem(mnuFile, "Open", "mnuFileOpen", [this] { mnuFileOpen_Click(); });
  mnuFileSave = AddItem(mnuFile, "Save", "mnuFileSave", [this] { mnuFileSave_Click(); });
  mnuFileSaveAs = AddItem(mnuFile, "Save As", "mnuFileSaveAs", [this] { mnuFileSaveAs_Click(); });
  mnuFileSelectPrinter =
      AddItem(mnuFile, "Select Printer", "mnuFileSelectPrinter", [this] { mnuFileSelectPrinter_Click(); });
  mnuFileExit = AddItem(mnuFile, "Exit", "mnuFileExit", [this] { mnuFileExit_Click(); });

  mnuSite = bar->addMenu("Site");
  mnuSiteIdentification = AddWindowItem(mnuSite, "Identification", "mnuSiteIdentification", WindowId::frmSiteID);

  mnuDesignQs = bar->addMenu("Design-Q's");
  mnuDesignQsLara1987 =
      AddWindowItem(mnuDesignQs, "USGS, Lara - 1987", "mnuDesignQsLara1987", WindowId::frmUSGSLara1987);
  mnuDesignQsEash2001 =
      AddWindowItem(mnuDesignQs, "USGS, Eash - 2001", "mnuDesignQsEash2001", WindowId::frmUSGSEash2001);

  mnuValley = bar->addMenu("Valley");
  mnuValleyCrossSection =
      AddWindowItem(mnuValley, "Valley Cross-Section", "mnuValleyCrossSection", WindowId::frmXSectionData);
  mnuValleyRatingCurve1 =
      AddWindowItem(mnuValley, "Valley Rating Curve", "mnuValleyRatingCurve1", WindowId::frmXSectionRatingCurve);
  mnuValleyQStageCalcs =
      AddWindowItem(mnuValley, "Valley Q-Stage Calcs", "mnuValleyQStageCalcs", WindowId::frmValleyStageCalcs);
  mnuValleyFloodway = AddWindowItem(mnuValley, "Valley Floodway", "mnuValleyFloodway", WindowId::frmFloodWay);

  mnuBridgeRiverValleyDropDown = bar->addMenu("Bridge-River-Valley");
  mnuSurveyCrossSection = AddWindowItem(mnuBridgeRiverValleyDropDown, "Valley Cross-Section",
                                        "mnuSurveyCrossSection", WindowId::frmXSectionData);
  mnuGeometryBridgeXSec = AddWindowItem(mnuBridgeRiverValleyDropDown, "Bridge Cross-Section",
                                        "mnuGeometryBridgeXSec", WindowId::frmBridgeXSection);
  mnuBridgePiers =
      AddWindowItem(mnuBridgeRiverValleyDropDown, "Bridge Piers", "mnuBridgePiers", WindowId::frmPiers);
  mnuBridgeRiverValley = AddWindowItem(mnuBridgeRiverValleyDropDown, "Bridge-River-Valley Relationship",
                                       "mnuBridgeRiverValley", WindowId::frmBridgeRiverValley);
  mnuRoadwayProfile = AddWindowItem(mnuBridgeRiverValleyDropDown, "Road Grade Profiles (For Overtopping)",
                                    "mnuRoadwayProfile", WindowId::frmOverFlowProfile);

  mnuSurvey = bar->addMenu("Backwater");
  mnuComputeBackwaterNoOverTopping =
      AddWindowItem(mnuSurvey, "Compute Backwater (Without Roadway Overtopping)",
                    "mnuComputeBackwaterNoOverTopping", WindowId::frmBackWater);
  mnuComputeBackwaterWithOverTopping =
      AddWindowItem(mnuSurvey, "Compute Backwater (With Roadway Overtopping)",
                    "mnuComputeBackwaterWithOverTopping", WindowId::frmBackWaterOT);

  mnuScourMain = bar->addMenu("Scour");
  mnuClearWaterD50 = AddItem(mnuScourMain, "Bed Material", "mnuClearWaterD50",
                             [this] { ScourCommand(WindowId::frmSoilD50); });
  // Scour items go through ScourCommand instead of AddWindowItem, so they are entered in
  // windowItems_ by hand to be enabled and disabled like the other window items.
  windowItems_[mnuClearWaterD50] = WindowId::frmSoilD50;
  mnuBridgeScour = AddItem(mnuScourMain, "Bridge Scour (Without Roadway Overtopping)", "mnuBridgeScour",
                           [this] { ScourCommand(WindowId::frmScour); });
  windowItems_[mnuBridgeScour] = WindowId::frmScour;
  mnuScourOT = AddItem(mnuScourMain, "Bridge Scour (With Roadway Overtopping)", "mnuScourOT",
                       [this] { ScourCommand(WindowId::frmScourOT); });
  windowItems_[mnuScourOT] = WindowId::frmScourOT;

  // The grid context menu belongs to the main window but never shows on its bar.
  mnuEdit = new QMenu("Edit", this);
  mnuEdit->setObjectName("mnuEdit");
  mnuEditCopy = AddItem(mnuEdit, "Copy", "mnuEditCopy", [] { modGridEdit::mnuEditCopy_Click(); });
  mnuEditPaste = AddItem(mnuEdit, "Paste", "mnuEditPaste", [] { modGridEdit::mnuEditPaste_Click(); });
  mnuEditInsertRows =
      AddItem(mnuEdit, "Insert Rows", "mnuEditInsertRows", [] { modGridEdit::mnuEditInsertRows_Click(); });
  mnuEditDeleteRows = AddItem(mnuEdit, "Delete Selected Rows", "mnuEditDeleteRows",
                              [] { modGridEdit::mnuEditDeleteRows_Click(); });

  // Testing sits on the bar but is made hidden and disabled here, so it does nothing until it is
  // both shown and enabled.
  mnuTest = bar->addAction("Testing");
  mnuTest->setObjectName("mnuTest");
  mnuTest->setVisible(false);
  mnuTest->setEnabled(false);
  connect(mnuTest, &QAction::triggered, this, [this] { mnuTest_Click(); });

  mnuAbout = bar->addAction("About");
  mnuAbout->setObjectName("mnuAbout");
  connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });

  // The data grids open the Edit menu through their shared editing behaviour.
  InputGridEdit::setContextMenuOpener([](FlexGrid* grid, bool renumberRows, int x, int y) {
    // The grid and its renumbering choice are stored before the popup, because the Edit handlers
    // take no arguments and rely on what modGridEdit holds.
    modGridEdit::setActiveGrid(grid);
    modGridEdit::setRenumberRows(renumberRows);
    // x and y are grid coordinates, mapped to the screen for the popup; with no main window left,
    // no menu opens.
    if (MDIMain* main = MDIMain::Instance()) main->mnuEdit->popup(grid->mapToGlobal(QPoint(x, y)));
  });

  // Each drop-down refreshes its enabled states as it opens, so hooks registered after
  // construction are picked up; the Edit menu and the bar's own actions are not refreshed.
  for (QMenu* m : {mnuFile, mnuSite, mnuDesignQs, mnuValley, mnuBridgeRiverValleyDropDown, mnuSurvey, mnuScourMain})
    connect(m, &QMenu::aboutToShow, this, [this] { RefreshMenus(); });
  // A first pass sets the states before any menu has been opened.
  RefreshMenus();
}

MDIMain::~MDIMain() {
  if (gInstance == this) gInstance = nullptr;
}

MDIMain* MDIMain::Instance() { return gInstance.data(); }

QAction* MDIMain::AddItem(QMenu* menu, const char* caption, const char* name, std::function<void()> handler) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  // The handler is moved into the connection, which this window owns and which ends with the
  // action or the window.
  connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
  return a;
}

QAction* MDIMain::AddWindowItem(QMenu* menu, const char* caption, const char* name, app::WindowId id) {
  // The id is captured by value, so each item shows its own window.
  QAction* a = AddItem(menu, caption, name, [this, id] { ShowWindowCommand(id); });
  windowItems_[a] = id;
  return a;
}

void MDIMain::Initialize() {
  // Run before the first show. With a work area at 0,0 that is 14400 by 10800 twips, the frame
  // goes at 100,100 and is 14200 by 10600 twips before conversion to pixels.
  const TwipsRect wa = WorkArea();
  // The outer window, title bar and borders included, is the work area less
  // 200 twips, 100 twips in from its corner.
  SetFrameGeometry(this, QRect(Twips::ToPixelsX(wa.left + 100), Twips::ToPixelsY(wa.top + 100),
                               Twips::ToPixelsX(wa.width - 200), Twips::ToPixelsY(wa.height - 200)));
  KeepInsideWorkArea(this);
  // Lay the client area out now: the child windows size themselves on it
  // before the main window is first shown.
  if (layout()) layout()->activate();
  // A hidden scroll area lays its viewport out only on a resize event.
  QResizeEvent resized(mdiArea_->size(), QSize());
  QCoreApplication::sendEvent(mdiArea_, &resized);
}

// The client size is the MDI area's viewport in twips, which leaves out any scroll bar being
// shown.
double MDIMain::ClientWidth() const { return Twips::FromPixelsX(mdiArea_->viewport()->width()); }
double MDIMain::ClientHeight() const { return Twips::FromPixelsY(mdiArea_->viewport()->height()); }

void MDIMain::RefreshMenus() {
  for (auto& [action, id] : windowItems_) {
    const app::WindowHooks* w = app::FindWindow(id);
    // An item is enabled only when its window is registered and has a show hook; otherwise it is
    // greyed out.
    action->setEnabled(w && w->show);
  }
  const app::ProjectFileHooks* pf = app::FindProjectFile();
  mnuFileOpen->setEnabled(pf && pf->OpenProject);
  // Save needs both hooks, because with no project path it falls back to SaveProjectAs.
  mnuFileSave->setEnabled(pf && pf->SaveProject && pf->SaveProjectAs);
  mnuFileSaveAs->setEnabled(pf && pf->SaveProjectAs);
}

void MDIMain::ShowWindowCommand(app::WindowId id) {
  // RunHook calls the window's show hook through the member pointer; any failure ends in a
  // number-first box.
  app::Guarded(app::ErrorStyle::kNumberFirst, [id] { app::RunHook(id, &app::WindowHooks::show); }, RestorePointer);
}

void MDIMain::ScourCommand(app::WindowId id) {
  app::Guarded(
      app::ErrorStyle::kNumberFirst,
      [this, id] {
        app::RunHook(id, &app::WindowHooks::show);
        // The notice follows the scour window's own show; a failure in either ends in a single
        // box.
        ShowScourNotice();
      },
      RestorePointer);
}

void MDIMain::ShowScourNotice() {
  // The notice is shown at most once per run: the flag is set only when RunHook reports that the
  // warning window's show hook ran.
  if (bScourWarningShown) return;
  if (app::RunHook(app::WindowId::frmScourWarning, &app::WindowHooks::show)) bScourWarningShown = true;
}

void MDIMain::mnuFileNew_Click() {
  app::Guarded(
      app::ErrorStyle::kNumberFirst,
      [] {
        const bool yes = Messages::AskYesNo(
            "New will clear all existing data from the program. Data that has not been saved "
            "to a file will be lost. \nWould you like to continue with New?",
            "Confirm New");
        // Only a yes resets the project; a no leaves all the data as it is.
        if (yes) modMain::ResetProject();
      },
      RestorePointer);
}

void MDIMain::mnuFileOpen_Click() {
  app::Guarded(
      app::ErrorStyle::kDescriptionFirst,
      [] {
        const app::ProjectFileHooks* pf = app::FindProjectFile();
        // With no open hook, the command does nothing and asks no question.
        if (!pf || !pf->OpenProject) return;
        // Asked every time, as New asks: the program keeps no record of what
        // has been saved, and an opened project replaces everything.
        const bool yes = Messages::AskYesNo(
            "Open will clear all existing data from the program. Data that has not been saved "
            "to a file will be lost. \nWould you like to continue with Open?",
            "Confirm Open");
        if (yes) pf->OpenProject();
      },
      RestorePointer);
}

void MDIMain::mnuFileSave_Click() {
  app::Guarded(
      app::ErrorStyle::kDescriptionFirst,
      [] {
        const app::ProjectFileHooks* pf = app::FindProjectFile();
        if (!pf) return;
        // With a known path the project is saved there without a dialog; with none, Save behaves
        // as Save As.
        if (!modMain::gProjectFilePath.empty()) {
          std::string path = modMain::gProjectFilePath;
          if (pf->SaveProject) pf->SaveProject(path);
        } else if (pf->SaveProjectAs) {
          pf->SaveProjectAs();
        }
      },
      RestorePointer);
}

void MDIMain::mnuFileSaveAs_Click() {
  app::Guarded(
      app::ErrorStyle::kDescriptionFirst,
      [] {
        const app::ProjectFileHooks* pf = app::FindProjectFile();
        if (pf && pf->SaveProjectAs) pf->SaveProjectAs();
      },
      RestorePointer);
}

void MDIMain::mnuFileSelectPrinter_Click() {
  // No onFailure step is given here, so a failure leaves the pointer as it was.
  app::Guarded(app::ErrorStyle::kNumberFirst, [] { frmSelectPrinter::Display(); });
}

void MDIMain::mnuFileExit_Click() {
  app::Guarded(
      app::ErrorStyle::kDescriptionFirst,
      [this] {
        const bool yes = Messages::AskYesNo(
            "Are you sure you want to Exit Zelo Bridge Backwater?\nDATA NOT SAVED TO A FILE WILL BE LOST.",
            "Confirm Program Exit");
        // Exit takes the same unload path as closing the window from its control menu.
        if (yes) unloadAllWindows();
      },
      RestorePointer);
}

void MDIMain::mnuAbout_Click() {
  app::Guarded(
      app::ErrorStyle::kNumberFirst,
      [this] {
        // The busy pointer covers building the box; StartUp itself restores every pointer before
        // it goes modal.
        BusyPointer busy(this);
        FrmAbout::StartUp();
      },
      RestorePointer);
}

void MDIMain::mnuTest_Click() {
  if (Testingfrm* t = Testingfrm::Instance()) {
    // Only a Testingfrm that is also a Form is displayed; otherwise the click does nothing.
    if (auto* f = qobject_cast<Form*>(t)) f->Display();
  }
}

// Asks for confirmation only for a close made by the user from the window's control menu while no
// unload is under way; closes made by code, including the one UnloadAll issues, pass without a
// question.
void MDIMain::QueryUnload(bool& cancel, int unloadMode) {
  cancel = false;
  if (unloading_ || unloadMode != Form::vbFormControlMenu) return;
  app::Guarded(
      app::ErrorStyle::kDescriptionFirst,
      [this, &cancel] {
        // A no keeps the window open by setting cancel; a yes unloads every window before this
        // close goes ahead.
        if (!Messages::AskYesNo("Are you sure you want to Exit Zelo Bridge Backwater?", "Confirm Program Exit")) {
          cancel = true;
          return;
        }
        unloadAllWindows();
      },
      RestorePointer);
}

void MDIMain::closeEvent(QCloseEvent* e) {
  bool cancel = false;
  // A spontaneous close event comes from the window system, for example the title bar, and is
  // treated as the user's; any other close counts as made by code.
  QueryUnload(cancel, e->spontaneous() ? Form::vbFormControlMenu : Form::vbFormCode);
  if (cancel) e->ignore();
  else e->accept();
}

void MDIMain::UnloadAll() {
  // The flag blocks re-entry, since the close below comes back through closeEvent and QueryUnload.
  if (unloading_) return;
  unloading_ = true;
  Form::setProgramEnding(true);
  // Every other open top-level window first, then the main window, whose child
  // windows go with it.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible()) w->close();
  // The main window closes last; its close event is not spontaneous and unloading_ is already set,
  // so QueryUnload asks nothing.
  close();
}
