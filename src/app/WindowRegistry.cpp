#include "app/WindowRegistry.h"

#include <array>
#include <optional>

#include "app/frmSiteID.h"

// Each window that exists adds its #include above and its line below.

namespace app {

namespace {
std::array<std::optional<WindowHooks>, static_cast<size_t>(WindowId::kCount)> gWindows;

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

std::string WindowName(WindowId id) { return kNames[static_cast<size_t>(id)]; }

void RegisterWindow(WindowId id, WindowHooks hooks) { gWindows[static_cast<size_t>(id)] = std::move(hooks); }

const WindowHooks* FindWindow(WindowId id) {
  const auto& w = gWindows[static_cast<size_t>(id)];
  return w ? &*w : nullptr;
}

bool IsRegistered(WindowId id) { return FindWindow(id) != nullptr; }

bool RunHook(WindowId id, std::function<void()> WindowHooks::*hook) {
  const WindowHooks* w = FindWindow(id);
  if (!w || !(w->*hook)) return false;
  // Copy first: a hook may register windows itself.
  const std::function<void()> f = w->*hook;
  f();
  return true;
}

void ClearRegistry() {
  for (auto& w : gWindows) w.reset();
  gProjectFile.reset();
}

void RegisterProjectFile(ProjectFileHooks hooks) { gProjectFile = std::move(hooks); }

const ProjectFileHooks* FindProjectFile() { return gProjectFile ? &*gProjectFile : nullptr; }

void RegisterKnownWindows() {
  RegisterWindow(WindowId::frmSiteID, frmSiteID::ShellHooks());
}

}  // namespace app
