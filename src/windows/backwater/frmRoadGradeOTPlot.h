#pragma once
// The window that shows the road grade overflow picture of one overtopping
// result and prints it. A top-level window loaded once at start-up; the user's
// close box and "Close" only hide it, so the last picture stays. The backwater
// window with overtopping fills UCRoadGradeOF1, shows the window and captions
// it after the side it plotted.
#include "plots/input/UCRoadGradeOF.h"
#include "windows/PlotWindowFrame.h"

class frmRoadGradeOTPlot : public PlotWindowOf<frmRoadGradeOTPlot> {
  Q_OBJECT
 public:
  explicit frmRoadGradeOTPlot(QWidget* parent = nullptr);
  ~frmRoadGradeOTPlot() override;

  // Sizes the window from the desktop work area again (less 100 twips on every side).
  void Form_Load();

  // One page with the values the host last set, the whole picture.
  void DrawPlot() override;

  // "Print the Plot" of this window.
  QPushButton* cmdSendToPrinter;
  UCRoadGradeOF* UCRoadGradeOF1;

 public slots:
  void cmdSendToPrinter_Click() { cmdPrintThePlot_Click(); }
};
