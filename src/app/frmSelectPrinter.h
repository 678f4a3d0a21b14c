#pragma once
// The printer chooser of File > Select Printer: makes one of the installed
// printers (or "PDF file") the active printer for the rest of the run.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstdint>

class frmSelectPrinter : public QDialog {
  Q_OBJECT
 public:
  explicit frmSelectPrinter(QWidget* parent = nullptr);

  // The one dialog, created on first use.
  static frmSelectPrinter& Instance();

  // Fills the list and selects the active printer (or the first entry).
  void LoadPrinterCombo();
  // Loads the list, centres the dialog on the work area and shows it modally.
  static void Display();

  void cmdMakeCurrentPrinter_Click();
  void cmdClose_Click();

  // The list position of the active printer, -1 when none matches.
  int32_t mActivePrinterIndex = -1;

  QLabel* Label1;
  QComboBox* cboPrinters;
  QPushButton* cmdMakeCurrentPrinter;
  QPushButton* cmdClose;
};
