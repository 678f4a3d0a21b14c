#include "windows/scour/frmScourOT.h"

#include <QPointer>
#include <QPushButton>

namespace {
QPointer<frmScourOT> gInstanceOT;
}  // namespace

frmScourOT::frmScourOT(QWidget* parent) : frmScour(kWithOvertopping, parent) {
  gInstanceOT = this;
  // Its overtopping split, plotting, printing and exporting come later.
  cmdComputeBackwaters->setEnabled(false);
  cmdSendToPrinter->setEnabled(false);
}

frmScourOT* frmScourOT::Instance() { return gInstanceOT.data(); }

bool frmScourOT::SplitOverRoads(const rt::List1<double>& dQValues, const rt::List1<std::string>& sRPs,
                                std::vector<RoadFlows>& flows) {
  // OVERTOPPING SPLIT
  return frmScour::SplitOverRoads(dQValues, sRPs, flows);
}
