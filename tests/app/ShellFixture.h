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

// File > Open as a user who answers Yes to its "Confirm Open" question and
// chooses path in the dialog that follows. The question is checked and taken
// off the shown boxes, so a test reads only what the open itself showed.
inline void OpenFromFileMenu(MDIMain& main, TestServices& services, const std::string& path) {
  services.answers.push_front(MsgResult::Yes);
  services.fileNames.push_back(path);
  const size_t before = services.messages.size();
  main.mnuFileOpen->trigger();
  ASSERT_GT(services.messages.size(), before) << "File > Open asked nothing";
  EXPECT_EQ(services.messages[before].title, "Confirm Open");
  services.messages.erase(services.messages.begin() + static_cast<std::ptrdiff_t>(before));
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
