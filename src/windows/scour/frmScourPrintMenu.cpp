/*
 * Holds one print menu, made on first Display under the main window and made again if it has been
 * destroyed. Go prints each ticked group through the window that the stored caller code names.
 */
#include "windows/scour/frmScourPrintMenu.h"

#include <QCheckBox>
#include <QPointer>

#include "app/ErrorBox.h"
#include "app/MDIMain.h"
#include "platform/BusyPointer.h"
#include "windows/scour/frmScour.h"

namespace {
QPointer<frmScourPrintMenu> gMenu;
}  // namespace

frmScourPrintMenu::frmScourPrintMenu(QWidget* parent)
    : ScourResultsMenu(parent, {"frmScourPrintMenu", "Scour Results Print Menu", 8010, 3855,
                                "Select the results you want to print:", 4800, "PRINT"}) {}

frmScourPrintMenu* frmScourPrintMenu::Instance() { return gMenu.data(); }

void frmScourPrintMenu::Display(int CalledFrom) {
  if (!gMenu) gMenu = new frmScourPrintMenu(MDIMain::Instance());
  gMenu->ShowFor(CalledFrom);
}

void frmScourPrintMenu::Go(int selections) {
  frmScour* caller = frmScour::ForMenuCode(CalledFrom());
  app::Guarded(
      app::ErrorStyle::kNumberFirst,
      [&] {
        // One busy pointer covers the whole run, not each job.
        BusyPointer busy(this);
        // Bits 0 to 2 of the mask map to groups 1 to 3. For example, mask 5 (binary 101) prints
        // group 1, then group 3.
        for (int k = 0; k < 3; ++k)
          if (caller && (selections & (1 << k))) caller->SendToPrinter(k + 1);
      },
      [this] {
        // The busy pointers are restored here because the run stopped early.
        BusyPointer::RestoreAll();
        hide();
      });
  hide();
}
