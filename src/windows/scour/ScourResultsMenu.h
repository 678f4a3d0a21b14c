#pragma once
// The small modal menu both scour windows share to choose result groups: three
// boxes "Scour Estimates", "Details", "Coefficients", a go button and
// "CANCEL". The print menu and the export menu are two of them, each with its
// own ticks; a menu is created on first use and afterwards only hidden, so its
// ticks stay for the whole run, whichever window opens it.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class ScourResultsMenu : public QDialog {
  Q_OBJECT
 public:
  static constexpr const char* kNothingSelected = "No results have been selected.";

  QLabel* Label1;
  QCheckBox* chkScourPrintItem[3];
  QPushButton* cmdPrint;
  QPushButton* cmdCancel;

  // The caller code of the last Display: 1 the scour window, 2 its overtopping twin.
  int CalledFrom() const { return calledFrom_; }
  // The ticked boxes as a mask: box k adds 2^k.
  int Selections() const;

 public slots:
  void cmdPrint_Click();
  void cmdCancel_Click();

 protected:
  struct Design {
    const char* objectName;
    const char* caption;
    double width, height;  // twips
    const char* label;
    double labelWidth;
    const char* goCaption;
  };
  ScourResultsMenu(QWidget* parent, const Design& design);
  // Stores the caller code, centres the menu on the work area's size (its
  // offset left out) and shows it modally.
  void ShowFor(int calledFrom);
  // The go button with at least one box ticked.
  virtual void Go(int selections) = 0;

 private:
  double width_, height_;
  int calledFrom_ = 0;
};
