#pragma once
// Modal dialogs of the application shell. RunModal shows a dialog modally over
// the main window and returns when the dialog is hidden or closed. Tests put a
// runner in place that drives the dialog instead, so no test ever blocks.
#include <functional>

class QDialog;

namespace app {

using ModalRunner = std::function<void(QDialog&)>;

void RunModal(QDialog& dialog);

// Installs a runner for the lifetime of the scope; the previous one comes back after it.
class ScopedModalRunner {
 public:
  explicit ScopedModalRunner(ModalRunner runner);
  ~ScopedModalRunner();
  ScopedModalRunner(const ScopedModalRunner&) = delete;
  ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

 private:
  ModalRunner previous_;
};

}  // namespace app
