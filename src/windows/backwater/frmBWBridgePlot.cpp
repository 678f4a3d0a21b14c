#include "windows/backwater/frmBWBridgePlot.h"

#include <QPointer>

namespace {
QPointer<frmBWBridgePlot> gInstance;
}  // namespace

frmBWBridgePlot::frmBWBridgePlot(QWidget* parent)
    : BWPlotWindow(parent, {"Backwater: Bridge", "Bridge Backwater Plot", 240, 2280, 3660, 120}) {
  setObjectName("frmBWBridgePlot");
  UCBridgeBWPlot1 = new UCBridgeBWPlot(this);
  UCBridgeBWPlot1->setObjectName("UCBridgeBWPlot1");
  Host(UCBridgeBWPlot1);
  gInstance = this;
}

frmBWBridgePlot::~frmBWBridgePlot() = default;

frmBWBridgePlot* frmBWBridgePlot::Instance() { return gInstance.data(); }

frmBWBridgePlot& frmBWBridgePlot::Load(QWidget* owner) {
  if (!gInstance) new frmBWBridgePlot(owner);
  return *gInstance;
}

void frmBWBridgePlot::PlotTheData2() { UCBridgeBWPlot1->PlotTheData2(); }
