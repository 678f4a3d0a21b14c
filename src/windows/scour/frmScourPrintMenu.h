#pragma once
// "Scour Results Print Menu": the scour windows' "Print the Results" ticks the
// groups to print; PRINT prints each ticked group as its own job on the
// calling window, in box order.
#include "windows/scour/ScourResultsMenu.h"

class frmScourPrintMenu : public ScourResultsMenu {
  Q_OBJECT
 public:
  explicit frmScourPrintMenu(QWidget* parent = nullptr);
  // The menu, created on first use; nullptr before.
  static frmScourPrintMenu* Instance();
  // Opens the menu modally for caller code 1 (the scour window) or 2 (its overtopping twin).
  static void Display(int CalledFrom);

 protected:
  // A printer failure abandons its job and ends the run with the "ERROR" box:
  // no further group is printed and the menu hides.
  void Go(int selections) override;
};
