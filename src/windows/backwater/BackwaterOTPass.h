#pragma once
// The backwater-and-overtopping pass that every command computing with
// roadway overtopping runs before it splits the discharges: the backwater
// window with overtopping (compute and plots) and the scour window with
// overtopping. From the design discharges it
//   1. copies the piers' angle of attack into the pier set (missing pier
//      lengths raise the piers window and stop);
//   2. reads the valley section, the bridge section and the bridge-river-valley
//      relation (a failed check shows and raises its window with the message
//      alone and stops; the relation's elevation offset is written back);
//   3. computes the plain backwater of every discharge;
//   4. reads both road grade profiles before checking either; neither holding
//      a point stops with kNoRoadGradeMessage; then the left profile, then the
//      right, each checked only when it holds points (a failed check stops with
//      its "Road Grade Profile - LOB: " or "- ROB: " message, no window raised).
// Every stop puts the pointer back before its box and gives nullopt. The
// caller then does what it must before the split (a window clears its
// results) and runs ComputeBWOT3 on the run.
#include <memory>
#include <optional>
#include <string>

#include "runtime/List1.h"

class QWidget;
class cBackwaterOT;
class cBridgeRiverValley;

namespace BackwaterOTPass {

constexpr const char* kNoRoadGradeMessage =
    "No Road Grade Profile Data has been entered. Overtopping analysis can not be done.";

struct Prepared {
  // Backwater computed, both road profiles set (an empty side holds no point);
  // ComputeBWOT3 not run yet.
  std::shared_ptr<cBackwaterOT> run;
  // The checked relation, its VXSection and BXSection the prepared sections
  // (the plots reach both sections through it).
  std::shared_ptr<cBridgeRiverValley> relation;
};

// caller: the window whose command runs (its pointer is put back on a stop).
// dQValues and sRPs: the design discharges, index 1 to n.
std::optional<Prepared> Prepare(QWidget* caller, const rt::List1<double>& dQValues,
                                const rt::List1<std::string>& sRPs);

}  // namespace BackwaterOTPass
