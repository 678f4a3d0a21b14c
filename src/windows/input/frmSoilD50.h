#pragma once
// "Bed Material: D50, D95 ": the project's bed material (soil class, D50 and
// D95 in inches, as typed; the scour windows check them) and a list of example
// soil classes whose class and D50 "Copy" takes into the boxes. A fixed-size
// window, created by the first project reset and shown by Display.
#include "platform/Form.h"

class FlexGrid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;

class frmSoilD50 : public Form {
  Q_OBJECT
 public:
  explicit frmSoilD50(QWidget* parent = nullptr);
  ~frmSoilD50() override;

  static frmSoilD50* Instance();
  // Creates the window hidden in the main window's area (once).
  static frmSoilD50& Load(QMdiArea* area);

  // Centred on the main window's client area, shown and brought to the front.
  void Display();
  // Empties the three boxes; the example list stays.
  void ClearData();
  // Fills the list from modD50Values.
  void LoadD50ExampleValues();
  // "Copy": the first selected row's class and D50 into the boxes.
  void CopySelectedD50();

  // Controls (the project file reads and writes the three boxes).
  QLabel* Label4;
  QLabel* Label1;
  QGroupBox* fraSoilClass;
  QLabel* Label2;
  QLineEdit* txtSoilClass;
  QLabel* Label3;
  QLineEdit* txtD50;
  QLabel* Label5;
  QLineEdit* txtD95;
  QPushButton* cmdCopy;
  FlexGrid* fgD50;
  QPushButton* cmdClose;

 public slots:
  void cmdCopy_Click();
  void cmdClose_Click();

 private:
  void FixSize();
};
