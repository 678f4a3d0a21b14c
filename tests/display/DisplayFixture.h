#pragma once
// The started program on a real X display with a window manager: windows get
// frames and the focus moves as the user moves it. Boxes and dialogs come
// from the test services (none blocks); the work area is the real screen's.
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "app/ShellFixture.h"
#include "platform/FlexGrid.h"
#include "support/Waits.h"

class DisplayTest : public ShellTest {
 protected:
  DisplayTest() { services.workArea = QtServices().WorkArea(); }
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, kWindowSystemWaitMs));
  }

  // The screen's area for windows, in pixels.
  static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // A left click where the user sees `target`: the press and release go to the
  // window at that point of the screen, as the mouse's would.
  static void ClickOn(QWidget* target, QPoint local = QPoint(-1, -1)) {
    if (local.x() < 0) local = target->rect().center();
    const QPoint global = target->mapToGlobal(local);
    QWidget* under = QApplication::widgetAt(global);
    ASSERT_NE(under, nullptr) << "nothing on the screen at " << global.x() << "," << global.y();
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(global));
    QApplication::processEvents();
  }
  // A click as the window system delivers a real mouse's: the press, a tenth
  // of a second and more with the event loop turning, then the release.
  static void SlowClick(QWidget* target, QPoint local) {
    QWindow* window = target->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = window->mapFromGlobal(target->mapToGlobal(local));
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::qWait(150);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  static void ClickCell(FlexGrid* grid, long row, long col) {
    ClickOn(grid->viewport(), grid->CellRect(row, col).center());
  }
  // Keys as the keyboard sends them: to whatever has the focus.
  static void Type(const QString& keys) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the focus";
    QTest::keyClicks(focus, keys);
    QApplication::processEvents();
  }
};
