/*
 * Hosts a UCBridgeValleyBWOTXPlots in a PlotWindowOf frame for the overtopping bridge-and-valley
 * view; the window becomes the instance once its control is hosted, and DrawPlot redraws the
 * control through PlotTheData2.
 */
#include "windows/backwater/frmBWOTBridgeValleyPlot.h"

frmBWOTBridgeValleyPlot::frmBWOTBridgeValleyPlot(QWidget* parent)
    : PlotWindowOf(parent, {"Backwater (with Overtopping): Bridge - Valley Plot", "Bridge - Valley Backwater Plot", 180, 180, 2880, 60, 4740, 60, 120, 540}) {
  setObjectName("frmBWOTBridgeValleyPlot");
  UCBridgeValleyBWOTXPlots1 = new UCBridgeValleyBWOTXPlots(this);
  UCBridgeValleyBWOTXPlots1->setObjectName("UCBridgeValleyBWOTXPlots1");
  Host(UCBridgeValleyBWOTXPlots1);
  setInstance(this);
}

frmBWOTBridgeValleyPlot::~frmBWOTBridgeValleyPlot() = default;

void frmBWOTBridgeValleyPlot::DrawPlot() { UCBridgeValleyBWOTXPlots1->PlotTheData2(); }
