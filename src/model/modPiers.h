#pragma once
// The project's one pier set, the only model object that outlives a command.
#include "model/cPiers.h"

namespace modPiers {

// A new, empty set replaces the current one (the new-project reset calls it).
void CreatePiers();
// The current set; Object not set (91) before the first CreatePiers. Do not
// keep the reference past a project reset.
cPiers& GetPiers();

}  // namespace modPiers
