#include "app/Modal.h"

#include <QDialog>

namespace app {

namespace {
ModalRunner gRunner;
}

void RunModal(QDialog& dialog) {
  if (gRunner) {
    const ModalRunner runner = gRunner;
    runner(dialog);
    return;
  }
  dialog.setModal(true);
  dialog.exec();
}

ScopedModalRunner::ScopedModalRunner(ModalRunner runner) : previous_(std::move(gRunner)) {
  gRunner = std::move(runner);
}

ScopedModalRunner::~ScopedModalRunner() { gRunner = std::move(previous_); }

}  // namespace app
