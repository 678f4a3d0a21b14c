// Valley section hydraulics on a 500-point section with 5 Manning n subsections:
// one discharge evaluation, and one stage search.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "model/cWSCalcs.h"
#include "model/cXSectionData.h"
#include "runtime/NumText.h"

namespace {

// A wide valley sloping to a main channel in the middle, with some roughness
// of the ground; n changes at points 1, 101, 201, 301 and 401.
const cXSectionData& Valley() {
  static const cXSectionData xs = [] {
    cXSectionData v;
    const char* ns[] = {"0.06", "0.045", "0.035", "0.05", "0.07"};
    rt::MemoryGrid g(501, 4);
    for (long i = 0; i < 500; ++i) {
      const double x = i * 10.0;
      double y = 100 + 20 * std::fabs(x - 2495) / 2495 + 0.5 * std::sin(i * 0.7);
      if (x > 2400 && x < 2600) y -= 8;
      g.SetRow(i + 1, {rt::FormatGeneral(x), rt::FormatGeneral(y), (i % 100 == 0) ? ns[i / 100] : ""});
    }
    v.GetDataFromGrid(g, "0.0008", "2400", "2600");
    std::string msg;
    if (v.CheckData(msg)) std::abort();
    v.ProcessRawData();
    if (v.NumMannNSec() != 5) std::abort();
    return v;
  }();
  return xs;
}

void BM_GetQGivenWS(benchmark::State& state) {
  const cXSectionData& xs = Valley();
  double q = 0, a = 0, alpha = 0;
  std::array<double, 3> qDist{}, wetArea{};
  for (auto _ : state) {
    // A water surface over most of the valley, split at two interior stations.
    xs.GetQGivenWS(112.5, 1800, 3200, q, a, qDist, alpha, wetArea);
    benchmark::DoNotOptimize(q);
    benchmark::DoNotOptimize(qDist);
  }
}
BENCHMARK(BM_GetQGivenWS);

void BM_GetElevGivenQ(benchmark::State& state) {
  const cXSectionData& xs = Valley();
  cWSCalcs calc;
  calc.setXSection(&xs);
  double qcalc = 0, depth = 0;
  long liter = 0;
  for (auto _ : state) {
    double ws = calc.GetElevGivenQ(50000, qcalc, depth, liter);
    benchmark::DoNotOptimize(ws);
  }
  state.counters["evaluations"] = static_cast<double>(liter);
}
BENCHMARK(BM_GetElevGivenQ);

}  // namespace
