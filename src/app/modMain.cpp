#include "app/modMain.h"

#include <QApplication>
#include <QPointer>

#include "app/ErrorBox.h"
#include "app/MDIMain.h"
#include "app/Testingfrm.h"
#include "app/WindowRegistry.h"
#include "platform/OnScreen.h"
#include "app/frmInsertRows.h"
#include "compute/modLarsonPierK.h"
#include "compute/modUSGSEash2001.h"
#include "compute/modUSGSLara1987.h"
#include "compute/modWeir.h"
#include "model/modCounties.h"
#include "model/modGlobals.h"
#include "model/modIBCEccentric.h"
#include "model/modIBCKs.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "model/modTools.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/Messages.h"

namespace modMain {

std::string gProjectFilePath;

namespace {

using app::WindowId;

void Startup(WindowId id) { app::RunHook(id, &app::WindowHooks::startup); }

// The order in which the reset empties the windows.
constexpr WindowId kResetOrder[] = {
    WindowId::frmXSectionData,  WindowId::frmXSectionRatingCurve, WindowId::frmBridgeXSection,
    WindowId::frmPiers,         WindowId::frmBridgeRiverValley,   WindowId::frmUSGSLara1987,
    WindowId::frmUSGSEash2001,  WindowId::frmBackWater,           WindowId::frmScour,
    WindowId::frmFloodWay,      WindowId::frmValleyStageCalcs,    WindowId::frmOverFlowProfile,
    WindowId::frmBackWaterOT,   WindowId::frmScourOT,             WindowId::frmSiteID,
    WindowId::frmSoilD50,
};

// A cell still being typed into belongs to the project being replaced: its
// editor is closed without writing, so the text cannot land in the new
// project when the user next clicks elsewhere.
void DropOpenGridEdits() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* grid = qobject_cast<FlexGrid*>(w)) grid->CancelEdit();
}

void StartUpSteps() {
  modGlobals::gTwoThirds = 2.0 / 3.0;
  // The coefficient tables, all filled before the first window is initialised:
  // the bridge and piers windows fill their type lists from them.
  modWeir::InitWeirCurve();
  modUSGSLara1987::InitLara1987Equations();
  modUSGSEash2001::InitEash2001Equations();
  modKb::InitKbCurves();
  modIBCPiers::InitPierCurves();
  modIBCEccentric::InitEccentricityCurves();
  modIBCKs::InitSkewCurves();

  app::RegisterKnownWindows();
  MDIMain* main = MDIMain::Instance();
  if (!main) main = new MDIMain;

  Testingfrm::Create().Initialize();
  // The main window is sized before the child windows, which size and centre
  // themselves on its client area.
  main->Initialize();

  Startup(WindowId::frmUSGSLara1987);
  Startup(WindowId::frmUSGSEash2001);
  Startup(WindowId::frmXSectionData);
  Startup(WindowId::frmXSectionRatingCurve);
  Startup(WindowId::frmBridgeXSection);
  Startup(WindowId::frmOverFlowProfile);
  Startup(WindowId::frmBridgeRiverValley);
  Startup(WindowId::frmPiers);
  Startup(WindowId::frmBackWater);
  modCounties::LoadCounties();
  Startup(WindowId::frmSiteID);
  Startup(WindowId::frmValleyStageCalcs);
  Startup(WindowId::frmFloodWay);
  Startup(WindowId::frmBWBridgeValleyPlot);
  Startup(WindowId::frmBWValleyPlot);
  Startup(WindowId::frmBackWaterOT);
  Startup(WindowId::frmRoadGradeOTPlot);
  Startup(WindowId::frmBWOTBridgePlot);
  Startup(WindowId::frmBWOTValleyPlot);
  Startup(WindowId::frmBWOTBridgeValleyPlot);
  modLarsonPierK::LoadLaursenSkewTable();
  Startup(WindowId::frmScour);
  Startup(WindowId::frmScourOT);

  ResetProject();
  for (int i = 0; i < static_cast<int>(WindowId::kCount); ++i)
    app::RunHook(static_cast<WindowId>(i), &app::WindowHooks::afterStartupReset);

  main->RefreshMenus();
  main->show();
  KeepInsideWorkArea(main);  // its frame is known once shown
}

}  // namespace

std::string MainCaption() {
  return "Zelo Bridge Backwater " + modTools::GetVersionString() + ", U.S. Units/" + gProjectFilePath;
}

void SetMainCaption() {
  if (MDIMain* main = MDIMain::Instance()) main->setWindowTitle(QString::fromStdString(MainCaption()));
}

bool Main() {
  try {
    StartUpSteps();
    return true;
  } catch (...) {
    const app::ErrorInfo e = app::CurrentError();
    Shutdown();
    try {
      Messages::Show("Zelo Bridge Backwater could not start: " + e.description + " (Error Number " +
                     std::to_string(e.number) + ").");
    } catch (...) {
    }
    return false;
  }
}

void ResetProject() {
  DropOpenGridEdits();
  gProjectFilePath.clear();
  SetMainCaption();
  // A new pier set before the piers window is cleared: its grid is refilled from the set.
  modPiers::CreatePiers();
  for (WindowId id : kResetOrder) app::RunHook(id, &app::WindowHooks::reset);
}

void Shutdown() {
  delete MDIMain::Instance();  // the child windows and dialogs go with it
  delete Testingfrm::Instance();
  gProjectFilePath.clear();
  Form::setProgramEnding(false);
}

}  // namespace modMain
