#include "windows/scour/frmScourOT.h"

#include <QPointer>
#include <QPushButton>

#include "compute/cBackwaterOT.h"
#include "compute/cRoadGradeProfile.h"
#include "windows/backwater/BackwaterOTPass.h"

namespace {
QPointer<frmScourOT> gInstanceOT;
}  // namespace

frmScourOT::frmScourOT(QWidget* parent) : frmScour(kWithOvertopping, parent) { gInstanceOT = this; }

frmScourOT* frmScourOT::Instance() { return gInstanceOT.data(); }

bool frmScourOT::SplitOverRoads(const rt::List1<double>& dQValues, const rt::List1<std::string>& sRPs,
                                std::vector<RoadFlows>& flows) {
  // The same backwater-and-overtopping pass as the backwater window with
  // overtopping; its sections and relation are dropped with it, and the scour
  // engine reads the input windows afresh.
  const auto prepared = BackwaterOTPass::Prepare(this, dQValues, sRPs);
  if (!prepared) return false;
  cBackwaterOT& run = *prepared->run;
  run.ComputeBWOT3();
  // A side without road points carries nothing, whatever the split left there.
  const bool left = run.RoadGradeL() && run.RoadGradeL()->ThereIsData();
  const bool right = run.RoadGradeR() && run.RoadGradeR()->ThereIsData();
  flows.assign(static_cast<size_t>(dQValues.Count()) + 1, RoadFlows{});
  for (long i = 1; i <= dQValues.Count(); ++i) {
    RoadFlows& f = flows[static_cast<size_t>(i)];
    f.left = left ? run.BWOT_QOT_L(i) : 0;
    f.right = right ? run.BWOT_QOT_R(i) : 0;
    f.bridge = run.BWOT_QBridge(i);
  }
  return true;
}
