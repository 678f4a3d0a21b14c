/*
 * Hosts a UCValleyBWPlot in a PlotWindowOf frame for the valley view, registers the window as the
 * instance after hosting, and has DrawPlot redraw through PlotTheData2.
 */
#include "windows/backwater/frmBWValleyPlot.h"

frmBWValleyPlot::frmBWValleyPlot(QWidget* parent)
    : PlotWindowOf(parent, {"Backwater: Valley Plot", "Valley Backwater Plot", 180, 180, 2400, 60, 3960, 60, 120, 540}) {
  setObjectName("frmBWValleyPlot");
  UCValleyBWPlot1 = new UCValleyBWPlot(this);
  UCValleyBWPlot1->setObjectName("UCValleyBWPlot1");
  Host(UCValleyBWPlot1);
  setInstance(this);
}

frmBWValleyPlot::~frmBWValleyPlot() = default;

void frmBWValleyPlot::DrawPlot() { UCValleyBWPlot1->PlotTheData2(); }
