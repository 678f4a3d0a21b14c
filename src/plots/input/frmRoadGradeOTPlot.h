#pragma once
// The window that shows the road grade overflow picture of one overtopping
// result and prints it. A top-level window loaded once at start-up; the user's
// close box and "Close" only hide it, so the last picture stays. The backwater
// window with overtopping fills UCRoadGradeOF1 and shows the window.
#include "platform/Form.h"

class QPushButton;
class UCRoadGradeOF;

class frmRoadGradeOTPlot : public Form {
  Q_OBJECT
 public:
  explicit frmRoadGradeOTPlot(QWidget* parent = nullptr);

  // Sizes the window from the desktop work area (less 100 twips on every side).
  void Form_Load();

  QPushButton* cmdSendToPrinter;
  QPushButton* cmdClose;
  UCRoadGradeOF* UCRoadGradeOF1;

 public slots:
  // "Print the Plot": one page with the values the host last set.
  void cmdSendToPrinter_Click();
  void cmdClose_Click();

 protected:
  void FormResize() override;
};
