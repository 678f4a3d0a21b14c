// Zelo Bridge Backwater: the program's entry point.
#include <QApplication>

#include "app/modMain.h"
#include "platform/Messages.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Zelo Bridge Backwater");
  Messages::InstallAsNotifier();
  if (!modMain::Main()) return 1;
  const int rc = app.exec();
  modMain::Shutdown();
  return rc;
}
