// Both regional regression methods on fuzzed drainage areas.
#include "FuzzInput.h"
#include "compute/cUSGSEash2001Qs.h"
#include "compute/cUSGSLara1987Qs.h"
#include "compute/modUSGSEash2001.h"
#include "compute/modUSGSLara1987.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static initialiser runs once per process, so both equation tables are loaded before the
  // first input and are not reloaded for each case.
  static const bool ready = [] {
    modUSGSLara1987::InitLara1987Equations();
    modUSGSEash2001::InitEash2001Equations();
    return true;
  }();
  (void)ready;
  fuzz::Input in(data, size);
  fuzz::Run([&] {
    cUSGSLara1987Qs lara;
    // Each region's drainage area is empty or 25 as the input picks, so any mix of regions,
    // including none, reaches CheckData.
    for (long r = 1; r <= modUSGSLara1987::NumLara1987Regions(); ++r) lara.setDrainageArea(r, in.Pick({"", "", "25"}));
    std::string msg;
    // Q is computed only when CheckData accepts; each return period, indexed from 1, must then
    // give a finite Q.
    if (!fuzz::Refused(lara.CheckData(msg), msg)) {
      lara.ComputeQs();
      for (long k = 1; k <= modUSGSLara1987::NumLara1987RPs(); ++k) fuzz::Finite(lara.QbyRPEqnum(k), "Lara Q");
    }
  });
  fuzz::Run([&] {
    cUSGSEash2001Qs eash;
    for (long r = 1; r <= modUSGSEash2001::NumEash2001Regions(); ++r) eash.setDrainageArea(r, in.Pick({"", "", "25"}));
    eash.setMCS(in.Pick({"", "5"}));
    eash.setDML(in.Pick({"", "3"}));
    std::string msg, warning;
    bool isWarning = false;
    // Only the refusal message gates the computation; the warning flag and text are not examined.
    if (!fuzz::Refused(eash.CheckData(msg, isWarning, warning), msg)) {
      eash.ComputeQs();
      for (long k = 1; k <= modUSGSEash2001::NumEash2001RPs(); ++k) fuzz::Finite(eash.QbyRPEqnum(k), "Eash Q");
    }
  });
  return 0;
}
