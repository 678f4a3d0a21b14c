/*
 * Hosts a UCBridgeValleyBWXPlots in a PlotWindowOf frame for the bridge-and-valley view, makes the
 * window the instance after hosting, and has DrawPlot redraw the control through PlotTheData2.
 */
#include "windows/backwater/frmBWBridgeValleyPlot.h"

frmBWBridgeValleyPlot::frmBWBridgeValleyPlot(QWidget* parent)
    : PlotWindowOf(parent, {"Backwater: Bridge - Valley Plot", "Bridge - Valley Backwater Plot", 300, 180, 3000, 60, 4860, 60, 180, 540}) {
  setObjectName("frmBWBridgeValleyPlot");
  UCBridgeValleyBWXPlots1 = new UCBridgeValleyBWXPlots(this);
  UCBridgeValleyBWXPlots1->setObjectName("UCBridgeValleyBWXPlots1");
  Host(UCBridgeValleyBWXPlots1);
  setInstance(this);
}

frmBWBridgeValleyPlot::~frmBWBridgeValleyPlot() = default;

void frmBWBridgeValleyPlot::DrawPlot() { UCBridgeValleyBWXPlots1->PlotTheData2(); }
