#pragma once
// The hourglass pointer over one window while a command runs: a scope guard
// that puts the window's previous pointer back however the scope ends.
//
//   { BusyPointer busy(this); ...long work... }
#include <QCursor>
#include <QPointer>
#include <QWidget>

class BusyPointer {
 public:
  explicit BusyPointer(QWidget* window);
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

  // Puts the normal pointer back on every window that has a guard (before a
  // message box, so the user does not read it under an hourglass). The guards
  // still restore their window's original pointer when they end.
  static void RestoreAll();
  // True while a guard holds the hourglass on the window.
  static bool IsBusy(const QWidget* window);

 private:
  QPointer<QWidget> window_;
  bool hadCursor_;
  QCursor previous_;
};
