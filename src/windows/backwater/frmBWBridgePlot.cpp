/*
 * Hosts a UCBridgeBWPlot in a PlotWindowOf frame, registers the window as the instance once the
 * control is hosted, and redraws it through PlotTheData2.
 */
#include "windows/backwater/frmBWBridgePlot.h"

frmBWBridgePlot::frmBWBridgePlot(QWidget* parent)
    : PlotWindowOf(parent, {"Backwater: Bridge", "Bridge Backwater Plot", 240, 180, 2280, 60, 3660, 60, 120, 540}) {
  setObjectName("frmBWBridgePlot");
  UCBridgeBWPlot1 = new UCBridgeBWPlot(this);
  UCBridgeBWPlot1->setObjectName("UCBridgeBWPlot1");
  Host(UCBridgeBWPlot1);
  setInstance(this);
}

frmBWBridgePlot::~frmBWBridgePlot() = default;

void frmBWBridgePlot::DrawPlot() { UCBridgeBWPlot1->PlotTheData2(); }
