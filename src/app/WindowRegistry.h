#pragma once
// The one place where the project's windows meet start-up, the project reset
// and the main window's menus.
//
// Every data, result and plot window that start-up creates, the reset clears or
// a menu shows has a WindowId. A window that exists registers its hooks in
// RegisterKnownWindows() (WindowRegistry.cpp): one #include and one line, e.g.
//
//     Known(WindowId::frmScour, DataWindow<frmScour>(&frmScour::ClearData));
//     Known(WindowId::frmScourWarning, frmScourWarning::ShellHooks());
//
// with the helpers there (DataWindow: an MDI child with Instance(), Initialize(),
// a clear operation, HideForm and Display; PlotWindow: a top-level window with
// Load(owner)) or hooks of the window's own. Until a window is registered its
// menu item is present but disabled, and start-up and the reset pass over it.
// Start-up and the reset call the hooks in their own fixed orders (modMain.cpp);
// a window never calls another window's hooks.
#include <functional>
#include <string>

namespace app {

enum class WindowId {
  frmUSGSLara1987,
  frmUSGSEash2001,
  frmXSectionData,
  frmXSectionRatingCurve,
  frmBridgeXSection,
  frmOverFlowProfile,
  frmBridgeRiverValley,
  frmPiers,
  frmBackWater,
  frmSiteID,
  frmValleyStageCalcs,
  frmFloodWay,
  frmBWBridgeValleyPlot,
  frmBWValleyPlot,
  frmBackWaterOT,
  frmRoadGradeOTPlot,
  frmBWOTBridgePlot,
  frmBWOTValleyPlot,
  frmBWOTBridgeValleyPlot,
  frmScour,
  frmScourOT,
  frmSoilD50,
  frmScourWarning,
  kCount
};

// The window's name as the code knows it ("frmXSectionData").
std::string WindowName(WindowId id);

struct WindowHooks {
  // Start-up: create the window hidden (an MDI child attaches itself to
  // MDIMain::Instance()->mdiArea()), run its load handler and its Initialize.
  // The main window exists and is sized when this runs; the coefficient tables
  // are filled.
  std::function<void()> startup;
  // The reset: empty the window (ClearData / ClearTheData, and for the piers
  // window ClearAngleOfAttackInfo after it). The window keeps its place, size
  // and visibility. A window that start-up does not create (the bed-material
  // window) creates itself here on first use.
  std::function<void()> reset;
  // The menu command: show the window modeless and bring it to the front (Form::Display),
  // or the window's own Display/StartUp.
  std::function<void()> show;
  // Once, at the end of start-up, after the first reset (the bed-material window
  // reads its example list here).
  std::function<void()> afterStartupReset;
};

// Records (or replaces) a window's hooks. Any hook may be left empty.
void RegisterWindow(WindowId id, WindowHooks hooks);
// The hooks of a registered window, or nullptr.
const WindowHooks* FindWindow(WindowId id);
bool IsRegistered(WindowId id);
// Runs one hook of a window if the window and that hook exist; true if it ran.
bool RunHook(WindowId id, std::function<void()> WindowHooks::*hook);
// Forgets every registration, the project file's too (tests).
void ClearRegistry();

// The project file's commands behind File > Open, Save and Save As; until they
// are registered those items are disabled. Each reports its own failures.
struct ProjectFileHooks {
  std::function<void()> OpenProject;
  std::function<void(std::string& path)> SaveProject;
  std::function<void()> SaveProjectAs;
};
void RegisterProjectFile(ProjectFileHooks hooks);
const ProjectFileHooks* FindProjectFile();

// Registers every window that exists in this build; start-up calls it first.
// A window registered before (a test's stand-in) keeps its registration.
void RegisterKnownWindows();

}  // namespace app
