// The valley section, its hydraulics and the stage search.
#include <array>

#include "FuzzSections.h"
#include "model/cRatingCurve.h"
#include "model/cWSCalcs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Input in(data, size);
  fuzz::Run([&] {
    auto xs = fuzz::Valley(in);
    if (!xs) return;
    for (int k = 0; k < 3; ++k) {
      // Half the surfaces lie a positive height above the section's lowest point; the rest are any
      // number, including ones below it.
      const double ws = in.Byte() % 2 ? xs->Ymin() + in.Positive() : in.Number();
      double q = 0, area = 0, alpha = 0;
      std::array<double, 3> dist{}, wet{};
      fuzz::Run([&] {
        xs->GetQGivenWS(ws, in.Number(), in.Number(), q, area, dist, alpha, wet);
        // A sum is finite only if every term is, so one check covers all three values.
        fuzz::Finite(q + area + alpha, "GetQGivenWS");
        for (int j = 0; j < 3; ++j) fuzz::Finite(dist[j] + wet[j], "GetQGivenWS split");
      });
    }
    cWSCalcs calcs;
    calcs.setXSection(xs.get());
    double qCalc = 0, depth = 0;
    long iterations = 0;
    // The stage search gets a positive flow; the stage, the computed Q and the depth must all be
    // finite.
    const double stage = calcs.GetElevGivenQ(in.Positive(), qCalc, depth, iterations);
    fuzz::Finite(stage + qCalc + depth, "GetElevGivenQ");
  });
  return 0;
}
