// Axis limits for any pair of doubles.
#include <cstring>

#include "FuzzInput.h"
#include "model/modTools.h"

// Two arbitrary finite doubles; any range that is not finite, is empty or reversed, does not cover
// both values, or has out-of-range interval or decimal counts aborts through Fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  const double a = in.Number(), b = in.Number();
  fuzz::Run([&] {
    double amin = 0, amax = 0;
    long n = 0, d = 0;
    modTools::GetAxisScale(a, b, amin, amax, n, d);
    fuzz::Finite(amin, "axis minimum");
    fuzz::Finite(amax, "axis maximum");
    if (!(amin < amax)) fuzz::Fault("empty axis", amin);
    // For a = 3 and b = -2 the axis must reach from at most -2 to at least 3.
    if (amin > std::min(a, b) || amax < std::max(a, b)) fuzz::Fault("axis does not cover the data", a);
    if (n < 1 || n > 1000) fuzz::Fault("interval count", static_cast<double>(n));
    if (d < 0 || d > 400) fuzz::Fault("decimals", static_cast<double>(d));
  });
  return 0;
}
