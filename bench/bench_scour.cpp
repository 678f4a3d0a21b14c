// Scour for eight design discharges on a large crossing.
#include <benchmark/benchmark.h>

#include "BenchCrossing.h"
#include "compute/cScour.h"
#include "compute/modLarsonPierK.h"
#include "runtime/NumText.h"

static void BM_ComputeScour(benchmark::State& state) {
  // Setup runs in every call of the benchmark function, outside the timed loop.
  bench::InitTablesAndPiers();
  modLarsonPierK::LoadLaursenSkewTable();
  auto valley = bench::Valley500();
  auto bridge = bench::Bridge200();
  auto relation = bench::Relation();
  for (auto _ : state) {
    cScour s;
    s.setFroelichAbutmentLengthPercent("80");
    // Each of the eight discharges from BenchCrossing goes in with label "100" and the same value
    // in three of its arguments.
    for (double q : bench::kDischarges) s.AddDesignQ("100", q, q, 0, 0, q);
    s.setAngleOfAttack(10);
    s.setValleyXSection(valley);
    s.setBridgeXSection(bridge);
    s.setBridgeRiverSkew("10");
    std::string msg;
    s.SkewDataCheck(msg);
    s.setLiveBed(false);
    s.setD50("0.5");
    s.setD95("2");
    s.setBridgeRiverValley(relation);
    s.ComputeScour();
    // Scour depth for the eighth discharge, 20000; DoNotOptimize keeps it.
    benchmark::DoNotOptimize(s.LiveBedYs(8));
  }
}
// Five repetitions, reported as aggregates only.
BENCHMARK(BM_ComputeScour)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
