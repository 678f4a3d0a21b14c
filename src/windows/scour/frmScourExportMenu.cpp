/*
 * Holds a single export menu, made on first Display with the main window as parent. The QPointer
 * empties itself if the menu is destroyed, so the next Display makes a new one. Go exports through
 * whichever window the stored caller code names.
 */
#include "windows/scour/frmScourExportMenu.h"

#include <QPointer>

#include "app/ErrorBox.h"
#include "app/MDIMain.h"
#include "windows/scour/frmScour.h"

namespace {
QPointer<frmScourExportMenu> gMenu;
}  // namespace

frmScourExportMenu::frmScourExportMenu(QWidget* parent)
    : ScourResultsMenu(parent, {"frmScourExportMenu", "Export Scour Results to a Comma Delimited File", 8115, 4020,
                                "Select the results you want to export to a comma delimited text file.", 7560,
                                "CONTINUE"}) {}

frmScourExportMenu* frmScourExportMenu::Instance() { return gMenu.data(); }

void frmScourExportMenu::Display(int CalledFrom) {
  if (!gMenu) gMenu = new frmScourExportMenu(MDIMain::Instance());
  gMenu->ShowFor(CalledFrom);
}

void frmScourExportMenu::Go(int selections) {
  // When the code yields no window, caller is null and the export is skipped; the menu still
  // hides.
  frmScour* caller = frmScour::ForMenuCode(CalledFrom());
  app::Guarded(app::ErrorStyle::kNumberFirst, [&] {
    if (caller) caller->ExportToFile(selections);
  });
  hide();
}
