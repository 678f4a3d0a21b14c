#include "app/Modal.h"

#include <QDialog>

#include "platform/FitTexts.h"
#include "platform/OnScreen.h"

namespace app {

namespace {
ModalRunner gRunner;
}

void RunModal(QDialog& dialog) {
  // Captions that the designed boxes would cut grow them; the dialog stays on the screen.
  FitTexts::Fit(&dialog);
  KeepInsideWorkArea(&dialog);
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
