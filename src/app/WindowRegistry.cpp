/*
 * Keeps one optional hook set per WindowId, plus one optional set for the project file, and fills
 * them in RegisterKnownWindows from the window classes. Start-up, the reset and the menus find a
 * window here and run one of its hooks through RunHook, which simply reports false for an
 * unregistered window or an empty hook. Template helpers build the usual hook sets: DataWindow for
 * MDI children that start-up creates, initialises and hides, PlotWindow for windows loaded with
 * the main window as owner; a few windows get hooks written out here or supplied by the window
 * itself.
 */
#include "app/WindowRegistry.h"

#include <QCoreApplication>
#include <array>
#include <optional>

#include "app/MDIMain.h"
#include "app/frmSiteID.h"
#include "project_file/FileHandling.h"
#include "runtime/RuntimeFailure.h"
#include "windows/backwater/frmBWBridgeValleyPlot.h"
#include "windows/backwater/frmBWOTBridgePlot.h"
#include "windows/backwater/frmBWOTBridgeValleyPlot.h"
#include "windows/backwater/frmBWOTValleyPlot.h"
#include "windows/backwater/frmBWValleyPlot.h"
#include "windows/backwater/frmBackWater.h"
#include "windows/backwater/frmBackWaterOT.h"
#include "windows/backwater/frmRoadGradeOTPlot.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmOverFlowProfile.h"
#include "windows/input/frmPiers.h"
#include "windows/input/frmSoilD50.h"
#include "windows/input/frmUSGSEash2001.h"
#include "windows/input/frmUSGSLara1987.h"
#include "windows/input/frmXSectionData.h"
#include "windows/input/modD50Values.h"
#include "windows/scour/frmScour.h"
#include "windows/scour/frmScourOT.h"
#include "windows/scour/frmScourWarning.h"
#include "windows/valley/frmFloodWay.h"
#include "windows/valley/frmValleyStageCalcs.h"
#include "windows/valley/frmXSectionRatingCurve.h"

// Each window that exists adds its #include above and its registration below.

namespace app {

namespace {
// Indexed by the enum's value; a slot stays empty until its window registers.
std::array<std::optional<WindowHooks>, static_cast<size_t>(WindowId::kCount)> gWindows;

// The order must follow the WindowId enumerators; the static_assert checks only that the counts
// agree, not the order.
constexpr const char* kNames[] = {
    "frmUSGSLara1987",    "frmUSGSEash2001",      "frmXSectionData",   "frmXSectionRatingCurve",
    "frmBridgeXSection",  "frmOverFlowProfile",   "frmBridgeRiverValley", "frmPiers",
    "frmBackWater",       "frmSiteID",            "frmValleyStageCalcs", "frmFloodWay",
    "frmBWBridgeValleyPlot", "frmBWValleyPlot",   "frmBackWaterOT",    "frmRoadGradeOTPlot",
    "frmBWOTBridgePlot",  "frmBWOTValleyPlot",    "frmBWOTBridgeValleyPlot", "frmScour",
    "frmScourOT",         "frmSoilD50",           "frmScourWarning",
};
std::optional<ProjectFileHooks> gProjectFile;

static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(WindowId::kCount));
}  // namespace

// id must be a real window; kCount has no name.
std::string WindowName(WindowId id) { return kNames[static_cast<size_t>(id)]; }

// A second registration replaces the first.
void RegisterWindow(WindowId id, WindowHooks hooks) { gWindows[static_cast<size_t>(id)] = std::move(hooks); }

const WindowHooks* FindWindow(WindowId id) {
  const auto& w = gWindows[static_cast<size_t>(id)];
  // The pointer stays valid until the slot is reset or replaced.
  return w ? &*w : nullptr;
}

bool IsRegistered(WindowId id) { return FindWindow(id) != nullptr; }

// hook picks which of the four functions to run, e.g. RunHook(id, &WindowHooks::show); an empty
// std::function counts as absent.
bool RunHook(WindowId id, std::function<void()> WindowHooks::*hook) {
  const WindowHooks* w = FindWindow(id);
  if (!w || !(w->*hook)) return false;
  // Copy first: a hook may register windows itself.
  const std::function<void()> f = w->*hook;
  f();
  return true;
}

void ClearRegistry() {
  // Also forgets the project file's hooks, so FindProjectFile returns nullptr afterwards.
  for (auto& w : gWindows) w.reset();
  gProjectFile.reset();
}

void RegisterProjectFile(ProjectFileHooks hooks) { gProjectFile = std::move(hooks); }

const ProjectFileHooks* FindProjectFile() { return gProjectFile ? &*gProjectFile : nullptr; }

namespace {

// The window W::Instance() names; Object not set (91) when there is none.
template <class W>
W& Existing() {
  W* w = W::Instance();
  // The reset and show hooks below use this, so they fail with Object not set if start-up has not
  // created the window yet.
  if (!w) rt::Fail(rt::kObjectNotSet);
  return *w;
}

// Creates W hidden as a child window of the main window when it does not exist yet.
template <class W>
W& MdiChild() {
  if (!W::Instance()) {
    auto* w = new W;
    // The window is created even without a main window, just not attached to an MDI area.
    if (MDIMain* main = MDIMain::Instance()) w->AttachToMdi(main->mdiArea());
  }
  return Existing<W>();
}

// A data window: created and initialised at start-up, cleared by clear, shown by its menu item.
template <class W>
WindowHooks DataWindow(void (W::*clear)()) {
  WindowHooks h;
  // The window is hidden after Initialize, so start-up leaves it loaded but not shown.
  h.startup = [] {
    W& w = MdiChild<W>();
    w.Initialize();
    w.HideForm();
  };
  // The clear operation is a member pointer, since windows name it ClearData or ClearTheData.
  h.reset = [clear] { (Existing<W>().*clear)(); };
  h.show = [] { Existing<W>().Display(); };
  return h;
}

// A plot window that start-up loads hidden; its host window shows it.
template <class W>
WindowHooks PlotWindow() {
  WindowHooks h;
  // Only start-up is set: a plot window has no reset or show hook here.
  h.startup = [] { W::Load(MDIMain::Instance()); };
  return h;
}

void Known(WindowId id, WindowHooks hooks) {
  // An id already registered keeps its hooks, so a registration made earlier survives this pass.
  if (!IsRegistered(id)) RegisterWindow(id, std::move(hooks));
}

}  // namespace

void RegisterKnownWindows() {
  Known(WindowId::frmUSGSLara1987, DataWindow<frmUSGSLara1987>(&frmUSGSLara1987::ClearData));
  Known(WindowId::frmUSGSEash2001, DataWindow<frmUSGSEash2001>(&frmUSGSEash2001::ClearData));
  Known(WindowId::frmXSectionData, DataWindow<frmXSectionData>(&frmXSectionData::ClearData));
  Known(WindowId::frmXSectionRatingCurve,
        DataWindow<frmXSectionRatingCurve>(&frmXSectionRatingCurve::ClearTheData));
  Known(WindowId::frmBridgeXSection, DataWindow<frmBridgeXSection>(&frmBridgeXSection::ClearTheData));
  Known(WindowId::frmOverFlowProfile, DataWindow<frmOverFlowProfile>(&frmOverFlowProfile::ClearTheData));
  Known(WindowId::frmBridgeRiverValley, DataWindow<frmBridgeRiverValley>(&frmBridgeRiverValley::ClearData));
  {
    WindowHooks piers = DataWindow<frmPiers>(&frmPiers::ClearData);
    // Replaces the DataWindow reset so the angle-of-attack information is cleared after the data.
    piers.reset = [] {
      frmPiers& w = Existing<frmPiers>();
      w.ClearData();
      w.ClearAngleOfAttackInfo();
    };
    Known(WindowId::frmPiers, piers);
  }
  {
    WindowHooks backwater;
    backwater.startup = [] {
      MDIMain* main = MDIMain::Instance();
      // Loaded into the MDI area through the window's own Load rather than MdiChild, with no
      // Initialize or HideForm here.
      frmBackWater::Load(main ? main->mdiArea() : nullptr);
    };
    backwater.reset = [] { Existing<frmBackWater>().ClearData(); };
    backwater.show = [] { Existing<frmBackWater>().Display(); };
    Known(WindowId::frmBackWater, backwater);
  }
  {
    // Created by the first reset; its example list is read once start-up is done.
    WindowHooks soil;
    // No start-up hook: the first reset creates the window, then clears it.
    soil.reset = [] {
      MDIMain* main = MDIMain::Instance();
      frmSoilD50::Load(main ? main->mdiArea() : nullptr).ClearData();
    };
    soil.show = [] { Existing<frmSoilD50>().Display(); };
    soil.afterStartupReset = [] {
      // The example list is read from the executable's folder; this needs the reset to have run
      // first, or Existing fails.
      modD50Values::ReadD50ExampleValues(QCoreApplication::applicationDirPath().toStdString());
      Existing<frmSoilD50>().LoadD50ExampleValues();
    };
    Known(WindowId::frmSoilD50, soil);
  }
  Known(WindowId::frmSiteID, frmSiteID::ShellHooks());
  Known(WindowId::frmValleyStageCalcs, DataWindow<frmValleyStageCalcs>(&frmValleyStageCalcs::ClearTheData));
  Known(WindowId::frmFloodWay, DataWindow<frmFloodWay>(&frmFloodWay::ClearData));
  Known(WindowId::frmBWBridgeValleyPlot, PlotWindow<frmBWBridgeValleyPlot>());
  Known(WindowId::frmBWValleyPlot, PlotWindow<frmBWValleyPlot>());
  {
    WindowHooks overtopping;
    overtopping.startup = [] {
      MDIMain* main = MDIMain::Instance();
      frmBackWaterOT::Load(main ? main->mdiArea() : nullptr);
    };
    overtopping.reset = [] { Existing<frmBackWaterOT>().ClearData(); };
    overtopping.show = [] { Existing<frmBackWaterOT>().Display(); };
    Known(WindowId::frmBackWaterOT, overtopping);
  }
  Known(WindowId::frmRoadGradeOTPlot, PlotWindow<frmRoadGradeOTPlot>());
  Known(WindowId::frmBWOTBridgePlot, PlotWindow<frmBWOTBridgePlot>());
  Known(WindowId::frmBWOTValleyPlot, PlotWindow<frmBWOTValleyPlot>());
  Known(WindowId::frmBWOTBridgeValleyPlot, PlotWindow<frmBWOTBridgeValleyPlot>());
  Known(WindowId::frmScour, DataWindow<frmScour>(&frmScour::ClearData));
  Known(WindowId::frmScourOT, DataWindow<frmScourOT>(&frmScourOT::ClearData));
  Known(WindowId::frmScourWarning, frmScourWarning::ShellHooks());
  // Same rule as Known: project-file hooks registered earlier are kept.
  if (!FindProjectFile()) RegisterProjectFile(FileHandling::ShellHooks());
}

}  // namespace app
