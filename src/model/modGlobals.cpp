/*
 * Defines the shared two-thirds value as a division, not a decimal literal.
 */
#include "model/modGlobals.h"

namespace modGlobals {

double gTwoThirds = 2.0 / 3.0;

}  // namespace modGlobals
