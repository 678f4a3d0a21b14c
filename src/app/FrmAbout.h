#pragma once
// The About box: the program's title with its version, and a disclaimer.
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

class FrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit FrmAbout(QWidget* parent = nullptr);

  // Creates the box, centres it on the work area, fills it and shows it modally
  // over the main window; the box is gone when this returns.
  static void StartUp();
  // The title with the version text and the disclaimer.
  void LoadDisclaimer();

  void cmdOK_Click();

  QLabel* Label1;
  QPlainTextEdit* Text1;
  QPushButton* CmdOK;
};
