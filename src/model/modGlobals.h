#pragma once
// Values the whole program shares from start-up on.

namespace modGlobals {

// Two thirds, computed (not a typed decimal): the share of the depth above the
// lowest bridge point at which the opening width is measured. Start-up sets it
// again before anything reads it.
extern double gTwoThirds;

}  // namespace modGlobals
