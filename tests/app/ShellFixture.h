#pragma once
// A started program on the offscreen platform with the service doubles: boxes
// answer from a script, no modal dialog blocks, and the printers are only "PDF file".
#include <QDialog>
#include <gtest/gtest.h>

#include "app/MDIMain.h"
#include "app/Modal.h"
#include "app/WindowRegistry.h"
#include "app/modMain.h"
#include "platform/ActivePrinter.h"
#include "platform/Messages.h"
#include "platform/Services.h"

// Hooks with one member set.
inline app::WindowHooks OnShow(std::function<void()> f) {
  app::WindowHooks h;
  h.show = std::move(f);
  return h;
}
inline app::WindowHooks OnStartup(std::function<void()> f) {
  app::WindowHooks h;
  h.startup = std::move(f);
  return h;
}
inline app::WindowHooks OnReset(std::function<void()> f) {
  app::WindowHooks h;
  h.reset = std::move(f);
  return h;
}

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Messages::InstallAsNotifier();
    ActivePrinter::SetSystemPrintersForTests({}, "");
    ASSERT_TRUE(modMain::Main());
    main = MDIMain::Instance();
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    modMain::Shutdown();
    app::ClearRegistry();
    ActivePrinter::ResetForTests();
  }
  // Starts the program again with the windows registered so far (and the known ones).
  bool Restart() {
    modMain::Shutdown();
    const bool ok = modMain::Main();
    main = MDIMain::Instance();
    return ok;
  }

  TestServices services;
  ScopedServices scope{services};
  app::ScopedModalRunner modal{[](QDialog& d) { ADD_FAILURE() << "unexpected modal " << d.objectName().toStdString(); }};
  MDIMain* main = nullptr;
};
