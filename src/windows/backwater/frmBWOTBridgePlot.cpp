/*
 * Hosts a UCBridgeBWOTPlot in a PlotWindowOf frame for the overtopping bridge view, sets the
 * window as the instance after hosting, and redraws it through PlotTheData2.
 */
#include "windows/backwater/frmBWOTBridgePlot.h"

frmBWOTBridgePlot::frmBWOTBridgePlot(QWidget* parent)
    : PlotWindowOf(parent, {"Backwater with Overtopping: Bridge", "Bridge Backwater Plot", 120, 240, 1980, 120, 3480, 120, 120, 660}) {
  setObjectName("frmBWOTBridgePlot");
  UCBridgeBWOTPlot1 = new UCBridgeBWOTPlot(this);
  UCBridgeBWOTPlot1->setObjectName("UCBridgeBWOTPlot1");
  Host(UCBridgeBWOTPlot1);
  setInstance(this);
}

frmBWOTBridgePlot::~frmBWOTBridgePlot() = default;

void frmBWOTBridgePlot::DrawPlot() { UCBridgeBWOTPlot1->PlotTheData2(); }
