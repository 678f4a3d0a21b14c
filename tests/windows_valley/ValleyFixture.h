#pragma once
// The valley analysis windows as start-up makes them, in one multiple-document
// area on the offscreen platform with the service doubles, beside the valley
// window they read. The fixture valley is a 10-ft rectangular channel typed as
// a user types it: points (0, 10), (0, 0), (10, 0), (10, 10), n 0.035, slope
// 0.001, overbank stations 0 and 10.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ActivePrinter.h"
#include "platform/BusyPointer.h"
#include "platform/FlexGrid.h"
#include "platform/Messages.h"
#include "platform/RecordingSurface.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"
#include "windows/input/frmXSectionData.h"

class ValleyWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages::InstallAsNotifier();
    ActivePrinter::SetSystemPrintersForTests({}, "");
    area = new QMdiArea;
    area->resize(1300, 900);
    area->show();
    valley = new frmXSectionData;
    valley->AttachToMdi(area);
    valley->Initialize();
    valley->HideForm();
    valley->ClearData();
  }
  void TearDown() override {
    delete area;  // the windows it owns go with it
    ActivePrinter::ResetForTests();
  }

  // A child window of the area as start-up makes it: created, initialised, reset, shown.
  template <class W, class Clear>
  W* Child(Clear clear) {
    auto* w = new W;
    w->AttachToMdi(area);
    w->Initialize();
    (w->*clear)();
    w->Display();
    return w;
  }

  // Types into a cell as the user does: select it, type the keys, Enter.
  static void Type(FlexGrid& g, long row, long col, const std::string& keys) {
    g.Select(row, col);
    QTest::keyClicks(&g, QString::fromStdString(keys));
    QTest::keyClick(&g, Qt::Key_Return);
  }
  static void TypeBox(QLineEdit* box, const std::string& text) {
    box->clear();
    QTest::keyClicks(box, QString::fromStdString(text));
  }
  static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

  void TypeRectangularValley() {
    const char* pts[][3] = {{"0", "10", "0.035"}, {"0", "0", ""}, {"10", "0", ""}, {"10", "10", ""}};
    for (long r = 0; r < 4; ++r)
      for (long c = 0; c < 3; ++c)
        if (*pts[r][c]) Type(*valley->grdXSection, r + 1, c + 1, pts[r][c]);
    TypeBox(valley->txtChannelSlope, "0.001");
    TypeBox(valley->txtValleyOverBanks[0], "0");
    TypeBox(valley->txtValleyOverBanks[1], "10");
  }
  // A valley the valley window refuses.
  void BreakValley() { TypeBox(valley->txtChannelSlope, "x"); }
  static constexpr const char* kBrokenValleyMessage =
      "The \"Channel Slope\" value can not be evaluated as a number. Please re-enter.";

  std::string LastMessage() const { return services.messages.empty() ? "" : services.messages.back().text; }
  // The active child window of the area.
  QWidget* Front() const {
    QMdiSubWindow* s = area->activeSubWindow();
    return s ? s->widget() : nullptr;
  }
  static bool Busy(const QWidget* w) { return BusyPointer::IsBusy(w); }
  static bool Printed(const RecordingSurface& s, const std::string& text) {
    for (const std::string& t : s.Texts())
      if (t == text) return true;
    return false;
  }

  TestServices services;
  ScopedServices scope{services};
  QMdiArea* area = nullptr;
  frmXSectionData* valley = nullptr;
};
