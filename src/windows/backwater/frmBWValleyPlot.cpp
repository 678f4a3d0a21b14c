#include "windows/backwater/frmBWValleyPlot.h"

#include <QPointer>

namespace {
QPointer<frmBWValleyPlot> gInstance;
}  // namespace

frmBWValleyPlot::frmBWValleyPlot(QWidget* parent)
    : BWPlotWindow(parent, {"Backwater: Valley Plot", "Valley Backwater Plot", 180, 2400, 3960, 120}) {
  setObjectName("frmBWValleyPlot");
  UCValleyBWPlot1 = new UCValleyBWPlot(this);
  UCValleyBWPlot1->setObjectName("UCValleyBWPlot1");
  Host(UCValleyBWPlot1);
  gInstance = this;
}

frmBWValleyPlot::~frmBWValleyPlot() = default;

frmBWValleyPlot* frmBWValleyPlot::Instance() { return gInstance.data(); }

frmBWValleyPlot& frmBWValleyPlot::Load(QWidget* owner) {
  if (!gInstance) new frmBWValleyPlot(owner);
  return *gInstance;
}

void frmBWValleyPlot::PlotTheData2() { UCValleyBWPlot1->PlotTheData2(); }
