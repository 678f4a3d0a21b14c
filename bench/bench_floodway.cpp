// Automatic floodway encroachment for eight design discharges on a 500-point
// valley section with five Manning n subsections, every discharge spilling onto
// both overbanks. The argument is the allowable rise in tenths of a foot: 0.5 ft
// gives floodway widths of 45 to 556 ft, 1 ft narrower ones. The search costs
// one evaluation of the section per foot of floodway width.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "compute/cFloodway.h"
#include "model/cXSectionData.h"
#include "runtime/NumText.h"
#include "runtime/TextGrid.h"

namespace {

// 500 points 5 ft apart (stations 0 to 2495): a 100-ft channel 10 ft deep in
// the middle, overbanks rising gently with small undulations toward valley
// walls at both ends.
cXSectionData MakeValley() {
  const long n = 500;
  rt::MemoryGrid grid(n + 1, 4);
  const double lob = 1200, rob = 1300;
  for (long i = 0; i < n; ++i) {
    const double x = 5.0 * static_cast<double>(i);
    double y;
    if (x <= lob) {
      y = 110 + (lob - x) * 0.008 + 0.4 * std::sin(x / 37.0);
    } else if (x >= rob) {
      y = 110 + (x - rob) * 0.006 + 0.3 * std::sin(x / 23.0);
    } else {
      const double d = std::fmin(x - lob, rob - x);
      y = d >= 15 ? 100 : 110 - d * (10.0 / 15.0);
    }
    if (i == 0 || i == n - 1) y += 15;  // valley walls
    std::string nText;
    if (i == 0) nText = "0.08";
    if (x == 600) nText = "0.06";
    if (x == lob) nText = "0.035";
    if (x == rob) nText = "0.05";
    if (x == 1900) nText = "0.07";
    grid.SetRow(i + 1, {rt::FormatGeneral(x), rt::FormatFixed(y, 3), nText});
  }
  cXSectionData xs;
  xs.GetDataFromGrid(grid, "0.0015", rt::FormatGeneral(lob), rt::FormatGeneral(rob));
  std::string msg;
  if (xs.CheckData(msg)) throw std::runtime_error(msg);
  xs.ProcessRawData();
  return xs;
}

void BM_FloodwayAutomatic8Q(benchmark::State& state) {
  const cXSectionData xs = MakeValley();
  const double qs[] = {10000, 14000, 18000, 22000, 26000, 30000, 35000, 40000};
  double sink = 0;
  for (auto _ : state) {
    cFloodway fw;
    fw.setValleyXSection(&xs);
    for (double q : qs) fw.AddDesignQ("", q);
    fw.setTargetRise(rt::FormatGeneral(static_cast<double>(state.range(0)) / 10));
    fw.setCompOption(0);
    std::string msg;
    if (fw.DataCheck(msg)) state.SkipWithError(msg.c_str());
    fw.ComputeFloodWays();
    sink += fw.FW_LeftEncroachmentStation(8) + fw.FW_RightEncroachmentStation(8);
  }
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FloodwayAutomatic8Q)->ArgName("rise_tenths")->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
