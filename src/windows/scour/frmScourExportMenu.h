#pragma once
// "Export Scour Results to a Comma Delimited File": the scour windows' "Export
// the Results" ticks the groups to export; CONTINUE hands the mask to the
// calling window's export and hides the menu, whatever the export's outcome.
#include "windows/scour/ScourResultsMenu.h"

class frmScourExportMenu : public ScourResultsMenu {
  Q_OBJECT
 public:
  explicit frmScourExportMenu(QWidget* parent = nullptr);
  static frmScourExportMenu* Instance();
  static void Display(int CalledFrom);

 protected:
  void Go(int selections) override;
};
