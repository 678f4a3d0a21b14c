#include "windows/backwater/frmBWBridgeValleyPlot.h"

#include <QPointer>

namespace {
QPointer<frmBWBridgeValleyPlot> gInstance;
}  // namespace

frmBWBridgeValleyPlot::frmBWBridgeValleyPlot(QWidget* parent)
    : BWPlotWindow(parent, {"Backwater: Bridge - Valley Plot", "Bridge - Valley Backwater Plot", 300, 3000, 4860, 180}) {
  setObjectName("frmBWBridgeValleyPlot");
  UCBridgeValleyBWXPlots1 = new UCBridgeValleyBWXPlots(this);
  UCBridgeValleyBWXPlots1->setObjectName("UCBridgeValleyBWXPlots1");
  Host(UCBridgeValleyBWXPlots1);
  gInstance = this;
}

frmBWBridgeValleyPlot::~frmBWBridgeValleyPlot() = default;

frmBWBridgeValleyPlot* frmBWBridgeValleyPlot::Instance() { return gInstance.data(); }

frmBWBridgeValleyPlot& frmBWBridgeValleyPlot::Load(QWidget* owner) {
  if (!gInstance) new frmBWBridgeValleyPlot(owner);
  return *gInstance;
}

void frmBWBridgeValleyPlot::PlotTheData2() { UCBridgeValleyBWXPlots1->PlotTheData2(); }
