/*
 * Prepares the backwater-with-overtopping run from the input windows' single instances. Each
 * window is reached through Existing, so one not yet created raises Object not set. A read or
 * check that fails returns nullopt at once, so no later step runs on a partial set of inputs.
 */
#include "windows/backwater/BackwaterOTPass.h"

#include "compute/cBackWater.h"
#include "compute/cBackwaterOT.h"
#include "compute/cRoadGradeProfile.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "platform/Messages.h"
#include "runtime/RuntimeFailure.h"
#include "windows/input/frmBridgeRiverValley.h"
#include "windows/input/frmBridgeXSection.h"
#include "windows/input/frmOverFlowProfile.h"
#include "windows/input/frmPiers.h"
#include "windows/input/frmXSectionData.h"

namespace BackwaterOTPass {

namespace {
// An input window the pass reads; Object not set (91) before start-up made it.
template <class Window>
Window& Existing(Window* w) {
  if (!w) rt::Fail(rt::kObjectNotSet);
  return *w;
}
}  // namespace

std::optional<Prepared> Prepare(QWidget* caller, const rt::List1<double>& dQValues,
                                const rt::List1<std::string>& sRPs) {
  auto engine = std::make_shared<cBackWater>();
  // Discharge k is paired with return period k for k from 1 to Count, so sRPs must hold at least
  // as many entries as dQValues.
  for (long k = 1; k <= dQValues.Count(); ++k) engine->AddDesignQ(sRPs[k], dQValues[k]);
  if (!Existing(frmPiers::Instance()).ReadPierAngleOfAttack(caller)) return std::nullopt;

  // The relation reader needs the valley section just read, so both sections are read before it.
  auto valley = Existing(frmXSectionData::Instance()).ReadValleyXSection(caller, true, true, "");
  if (!valley) return std::nullopt;
  engine->setValleyXSection(valley);
  auto bridge = Existing(frmBridgeXSection::Instance()).ReadBridgeXSection(caller, true, true, "");
  if (!bridge) return std::nullopt;
  engine->setBridgeXSection(bridge);
  // The reader writes the computed elevation offset back into its window.
  auto relation = Existing(frmBridgeRiverValley::Instance()).ReadBridgeRiverValley(caller, true, true, *valley);
  if (!relation) return std::nullopt;
  engine->setBridgeRiverValley(relation);
  // Coefficient-lookup messages of the engine come here, before the road profiles are read.
  engine->ComputeBackWaters();

  // The overtopping run wraps the engine that has already computed; the road profiles are added to
  // it next.
  auto run = std::make_shared<cBackwaterOT>();
  run->setBackwater(engine);
  using Side = frmOverFlowProfile::Side;
  frmOverFlowProfile& roads = Existing(frmOverFlowProfile::Instance());
  auto left = roads.GetRoadGradeProfile(Side::Left);
  auto right = roads.GetRoadGradeProfile(Side::Right);
  // Both profiles are read before either is checked, so a pair with no points stops with one
  // message.
  if (!left->ThereIsData() && !right->ThereIsData()) {
    Messages::Show(kNoRoadGradeMessage);
    return std::nullopt;
  }
  const auto caller_ = frmOverFlowProfile::Caller::Overtopping;
  if (left->ThereIsData() && !roads.CheckRoadGradeProfile(*left, Side::Left, caller, caller_)) return std::nullopt;
  // A side with no points is still set, so the run always holds both sides.
  run->setRoadGradeL(left);
  if (right->ThereIsData() && !roads.CheckRoadGradeProfile(*right, Side::Right, caller, caller_))
    return std::nullopt;
  run->setRoadGradeR(right);

  // The sections are attached to the relation only after every check has passed.
  relation->setVXSection(valley);
  relation->setBXSection(bridge);
  return Prepared{run, relation};
}

}  // namespace BackwaterOTPass
