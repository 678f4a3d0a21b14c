// Zelo Bridge Backwater: the program's entry point.
#include <QApplication>
#include <QMainWindow>
#include <QString>

#include "model/modTools.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QString::fromStdString("Zelo Bridge Backwater " + modTools::GetVersionString() +
                                               ", U.S. Units/"));
  window.resize(1024, 720);
  window.show();
  return app.exec();
}
