/*
 * Runs the Select Printer and About dialogs on the started shell, with ScopedModalRunner scripting
 * each dialog in place of its modal loop. The printer tests start from the fixture's empty system
 * printer list, and one test adds two named printers. They check the combo, the confirmation boxes
 * and ActivePrinter's device name, including that File > New keeps it.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/FrmAbout.h"
#include "app/frmSelectPrinter.h"
#include "platform/BusyPointer.h"

namespace {

class DialogTest : public ShellTest {};

TEST_F(DialogTest, OnlyThePdfPrinter) {
  int runs = 0;
  app::ScopedModalRunner runner([&](QDialog& d) {
    ++runs;
    auto& dlg = dynamic_cast<frmSelectPrinter&>(d);
    EXPECT_EQ(dlg.windowTitle(), "Select Printer");
    // With no system printers, the list holds only the PDF entry, and that entry is already
    // active.
    ASSERT_EQ(dlg.cboPrinters->count(), 1);
    EXPECT_EQ(dlg.cboPrinters->currentText(), "PDF file");
    EXPECT_EQ(dlg.mActivePrinterIndex, 0);
    dlg.cmdMakeCurrentPrinter->click();
    dlg.cmdClose->click();
  });
  main->mnuFileSelectPrinter->trigger();
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(services.messages.size(), 1u);
  EXPECT_EQ(services.messages[0].text, "PDF file is the Active Printer.");
  EXPECT_EQ(services.messages[0].title, rt::kAppTitle);
  EXPECT_EQ(ActivePrinter::DeviceName(), "PDF file");
}

TEST_F(DialogTest, ChoosingAnotherPrinterAndBackAgain) {
  // The default printer is listed at index 0. Clicking for a printer that is already active
  // repeats the message, and index -1 adds no box, so there are three boxes in all.
  ActivePrinter::SetSystemPrintersForTests({"Office", "Plotter"}, "Office");
  app::ScopedModalRunner runner([&](QDialog& d) {
    auto& dlg = dynamic_cast<frmSelectPrinter&>(d);
    ASSERT_EQ(dlg.cboPrinters->count(), 3);
    EXPECT_EQ(dlg.cboPrinters->currentIndex(), 0);
    dlg.cboPrinters->setCurrentIndex(1);
    dlg.cmdMakeCurrentPrinter->click();
    EXPECT_EQ(ActivePrinter::DeviceName(), "Plotter");
    dlg.cboPrinters->setCurrentIndex(0);
    dlg.cmdMakeCurrentPrinter->click();
    dlg.cmdMakeCurrentPrinter->click();  // already active: same message, no change
    dlg.cboPrinters->setCurrentIndex(-1);
    dlg.cmdMakeCurrentPrinter->click();  // nothing chosen: nothing at all
  });
  frmSelectPrinter::Display();
  ASSERT_EQ(services.messages.size(), 3u);
  EXPECT_EQ(services.messages[0].text, "Plotter is the Active Printer.");
  EXPECT_EQ(services.messages[1].text, "Office is the Active Printer.");
  EXPECT_EQ(services.messages[2].text, "Office is the Active Printer.");
  EXPECT_EQ(ActivePrinter::DeviceName(), "Office");
  // A new project keeps the chosen printer.
  ActivePrinter::SetDeviceName("Plotter");
  services.answers = {MsgResult::Yes};
  main->mnuFileNew->trigger();
  EXPECT_EQ(ActivePrinter::DeviceName(), "Plotter");
}

TEST_F(DialogTest, AboutBoxShowsTheVersionAndADisclaimer) {
  bool shown = false;
  app::ScopedModalRunner runner([&](QDialog& d) {
    // The pointer is checked while the box is open and again after it closes; neither the box nor
    // its closing raises a message.
    auto& box = dynamic_cast<FrmAbout&>(d);
    shown = true;
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.Label1->text(), "Zelo Bridge Hydraulics Software, v2.0.0");
    EXPECT_TRUE(box.Text1->toPlainText().startsWith("Disclaimer:\n\n"));
    EXPECT_TRUE(box.Text1->toPlainText().contains("judgement"));
    EXPECT_FALSE(BusyPointer::IsBusy(main));  // the pointer is normal over the open box
    box.CmdOK->click();
  });
  main->mnuAbout->trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(services.messages.empty());
  EXPECT_FALSE(BusyPointer::IsBusy(main));
}

}  // namespace
