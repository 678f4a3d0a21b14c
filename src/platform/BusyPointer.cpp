/*
 * Registers each live guard in two parallel lists so the static calls can reach every window under
 * an hourglass; a guard adds its entry when built and removes it when destroyed.
 */
#include "platform/BusyPointer.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<BusyPointer*> gGuards;
std::vector<QPointer<QWidget>> gBusyWindows;  // parallel to gGuards
}  // namespace

BusyPointer::BusyPointer(QWidget* window)
    : window_(window), hadCursor_(window && window->testAttribute(Qt::WA_SetCursor)) {
  if (window_) {
    previous_ = window_->cursor();
    window_->setCursor(Qt::WaitCursor);
  }
  gGuards.push_back(this);
  gBusyWindows.push_back(window_);
}

BusyPointer::~BusyPointer() {
  const auto it = std::find(gGuards.begin(), gGuards.end(), this);
  if (it != gGuards.end()) {
    // The window entry is erased at the guard's own index so both lists stay aligned; nested
    // guards each put back the pointer they found.
    gBusyWindows.erase(gBusyWindows.begin() + (it - gGuards.begin()));
    gGuards.erase(it);
  }
  if (!window_) return;
  if (hadCursor_)
    window_->setCursor(previous_);
  else
    window_->unsetCursor();
}

void BusyPointer::RestoreAll() {
  for (auto& w : gBusyWindows)
    if (w) w->unsetCursor();
}

bool BusyPointer::IsBusy(const QWidget* window) {
  if (!window) return false;
  for (auto& w : gBusyWindows)
    if (w == window && w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::WaitCursor) return true;
  return false;
}
