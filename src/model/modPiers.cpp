/*
 * Holds the single pier set; GetPiers fails with Object not set until CreatePiers first runs.
 */
#include "model/modPiers.h"

#include <memory>

#include "runtime/RuntimeFailure.h"

namespace modPiers {

namespace {
std::unique_ptr<cPiers> gPiers;
}  // namespace

void CreatePiers() { gPiers = std::make_unique<cPiers>(); }

cPiers& GetPiers() {
  if (!gPiers) rt::Fail(rt::kObjectNotSet);
  return *gPiers;
}

}  // namespace modPiers
