/*
 * Builds the road grade overflow plot window on the shared plot-window frame, hosting one
 * UCRoadGradeOF control. The window registers itself as the frame's instance. DrawPlot redraws
 * from whatever values the host last put into the control.
 */
#include "windows/backwater/frmRoadGradeOTPlot.h"

frmRoadGradeOTPlot::frmRoadGradeOTPlot(QWidget* parent)
    : PlotWindowOf(parent, {.caption = "Road Grade Overflow Plot",
                            .label = "",
                            .printLeft = 300,
                            .printTop = 120,
                            .closeLeft = 1920,
                            .closeTop = 120,
                            .controlLeft = 120,
                            .controlTop = 600,
                            .printWidth = 1455,
                            .printName = "cmdSendToPrinter"}) {
  setObjectName("frmRoadGradeOTPlot");
  // This is the same button as the frame's print button, under the name the window's callers use.
  cmdSendToPrinter = cmdPrintThePlot;
  UCRoadGradeOF1 = new UCRoadGradeOF(this);
  UCRoadGradeOF1->setObjectName("UCRoadGradeOF1");
  Host(UCRoadGradeOF1);
  // Registered only after the control is hosted.
  setInstance(this);
}

frmRoadGradeOTPlot::~frmRoadGradeOTPlot() = default;

void frmRoadGradeOTPlot::Form_Load() { SizeToWorkArea(); }

void frmRoadGradeOTPlot::DrawPlot() {
  UCRoadGradeOF1->setPlotProfileOnly(false);
  UCRoadGradeOF1->PlotTheData();
}
