/*
 * Hosts a UCValleyBWOTPlot in a PlotWindowOf frame for the overtopping valley view, registers the
 * window as the instance after hosting, and redraws the control through PlotTheData2.
 */
#include "windows/backwater/frmBWOTValleyPlot.h"

frmBWOTValleyPlot::frmBWOTValleyPlot(QWidget* parent)
    : PlotWindowOf(parent, {"Backwater (with Overtopping): Valley Plot", "Valley Backwater Plot", 120, 180, 1980, 60, 3360, 60, 360, 720}) {
  setObjectName("frmBWOTValleyPlot");
  UCValleyBWOTPlot1 = new UCValleyBWOTPlot(this);
  UCValleyBWOTPlot1->setObjectName("UCValleyBWOTPlot1");
  Host(UCValleyBWOTPlot1);
  setInstance(this);
}

frmBWOTValleyPlot::~frmBWOTValleyPlot() = default;

void frmBWOTValleyPlot::DrawPlot() { UCValleyBWOTPlot1->PlotTheData2(); }
