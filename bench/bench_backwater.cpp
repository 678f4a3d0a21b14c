// Backwater for 8 design discharges on a 500-point valley, a 200-point bridge
// and 10 piers; and the overtopping split of the same over two 100-point road
// grade profiles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "compute/cBackWater.h"
#include "compute/cBackwaterOT.h"
#include "compute/cRoadGradeProfile.h"
#include "compute/modWeir.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cPiers.h"
#include "model/cXSectionData.h"
#include "model/modIBCEccentric.h"
#include "model/modIBCKs.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "runtime/Notifier.h"
#include "runtime/NumText.h"
#include "runtime/TextGrid.h"

namespace {

// Formats a value as general-notation text, the form the grids and the text setters take;
// NewEngine also uses it as each discharge's label.
std::string T(double v) { return rt::FormatGeneral(v); }

// Counts the boxes that would have been shown, so a bad fixture is visible.
struct CountingNotifier : rt::Notifier {
  // Ignores the title and text and only counts, so the "messages" counter in each benchmark shows
  // any box the engines raised while being timed.
  void ShowMessage(const std::string&, const std::string&) override { ++count; }
  long count = 0;
};

// The five inputs both benchmarks share; TheCrossing builds one instance on the heap and never
// deletes it, so it lives until the program exits.
struct Crossing {
  std::shared_ptr<cXSectionData> valley = std::make_shared<cXSectionData>();
  std::shared_ptr<cBridgeXSection> bridge = std::make_shared<cBridgeXSection>();
  std::shared_ptr<cBridgeRiverValley> relation = std::make_shared<cBridgeRiverValley>();
  std::shared_ptr<cRoadGradeProfile> roadL = std::make_shared<cRoadGradeProfile>();
  std::shared_ptr<cRoadGradeProfile> roadR = std::make_shared<cRoadGradeProfile>();
};

// The check methods return true on an error and fill the message; this turns that into an
// exception before ProcessRawData can run on rejected data.
void Require(bool error, const std::string& msg) {
  if (error) throw std::runtime_error("bench fixture: " + msg);
}

Crossing& TheCrossing() {
  // A function-local static, so the lambda runs once, on the first call from either benchmark; the
  // coefficient curves and the pier set are set up before any section is built.
  static Crossing* c = [] {
    modWeir::InitWeirCurve();
    modKb::InitKbCurves();
    modIBCPiers::InitPierCurves();
    modIBCEccentric::InitEccentricityCurves();
    modIBCKs::InitSkewCurves();
    modPiers::CreatePiers();
    auto* x = new Crossing;
    std::string msg;

    // Valley: 5000 ft wide, a 200 ft channel at 90 ft in the middle, overbanks
    // rising from 100 to about 115 ft with some relief; n 0.06 / 0.035 / 0.06.
    rt::MemoryGrid vg(501, 4);
    for (long i = 1; i <= 500; ++i) {
      // Stations run from 0 (i = 1) to 5000 (i = 500), about 10.02 ft apart.
      const double s = (i - 1) * 5000.0 / 499;
      const double fromChannel = std::fabs(s - 2500);
      // Within 100 ft of station 2500 the channel bed is 90 ft; beyond that the overbank rises 15
      // ft over 2400 ft, so at s = 0 (fromChannel 2500) it is 100 + 2400 * 15 / 2400 = 115 ft,
      // plus the sine relief.
      double y = fromChannel < 100 ? 90 : 100 + (fromChannel - 100) * 15 / 2400 + 0.4 * std::sin(s / 37);
      std::string n;
      if (i == 1) n = "0.06";
      // The previous point's station is recomputed from i - 2, so n changes at the first point at
      // or past 2400 (and, on the next line, 2600); exactly one point meets each condition.
      if (s >= 2400 && (i - 2) * 5000.0 / 499 < 2400) n = "0.035";
      if (s >= 2600 && (i - 2) * 5000.0 / 499 < 2600) n = "0.06";
      vg.SetRow(i, {T(s), T(y), n});
    }
    // The slope and the bank stations 2400 and 2600 match the channel edges used for the ground
    // line.
    x->valley->GetDataFromGrid(vg, "0.0015", "2400", "2600");
    Require(x->valley->CheckData(msg), msg);
    x->valley->ProcessRawData();

    // Bridge: 1000 ft opening, the same channel, banks to 114 ft, low chord 110.
    rt::MemoryGrid bg(201, 3);
    for (long i = 1; i <= 200; ++i) {
      const double s = (i - 1) * 1000.0 / 199;
      const double fromChannel = std::fabs(s - 500);
      // The bridge has the same 90 ft channel within 100 ft of station 500; the banks rise 14 ft
      // over 400 ft, reaching 100 + 400 * 14 / 400 = 114 ft at stations 0 and 1000.
      const double y = fromChannel < 100 ? 90 : 100 + (fromChannel - 100) * 14 / 400;
      bg.SetRow(i, {T(s), T(y)});
    }
    x->bridge->GetDataFromGrid(bg, {"", "", "", ""});
    x->bridge->setAbutmentType(2);
    x->bridge->setLowStructureElevation("110");
    Require(x->bridge->CheckData(msg), msg);
    x->bridge->ProcessRawData();

    x->relation->setBridgeRiverSkew("10");
    // Bridge station 500 and valley station 2500 are both channel centres, so the two sections
    // line up on the channel.
    x->relation->setAlignBridgeStation("500");
    x->relation->setAlignValleyStation("2500");
    x->relation->setValleyToBridgeSlope("0.0015");
    x->relation->setValleyToBridgeDistance("-200");
    Require(x->relation->DataCheck(msg), msg);

    cPiers& piers = modPiers::GetPiers();
    // Piers stand at 90, 180, … 900 ft, all inside the 0 to 1000 ft opening; the third argument
    // cycles 2, 3, 4, 5, 6, 1, 2, … as k goes from 1 to 10.
    for (long k = 1; k <= 10; ++k) piers.AddAPier(k * 90.0, 112, 1 + (k % 6), 2.5, 20);
    // Ten degrees, the same value as the bridge-river skew set above.
    piers.setAngleOfAttackDeg(10);

    // Roads: 100 crest points over 2000 ft on each side, dipping to about 103 ft.
    for (int side = 0; side < 2; ++side) {
      rt::MemoryGrid rg(101, 3);
      for (long i = 1; i <= 100; ++i) {
        // Stations 0 to 2000, about 20.2 ft apart; the crest falls from 107 ft at the ends to 103
        // ft at station 1000, and the side term in the sine makes the two profiles differ.
        const double s = (i - 1) * 2000.0 / 99;
        const double y = 103 + 4 * std::fabs(s - 1000) / 1000 + 0.3 * std::sin(s / 23 + side);
        rg.SetRow(i, {T(s), T(y)});
      }
      // A reference to the Crossing's own pointer, so one loop body fills roadL on the first pass
      // and roadR on the second.
      auto& road = side == 0 ? x->roadL : x->roadR;
      road->GetDataFromGrid(rg, side == 0 ? "0" : "15");
      Require(road->CheckData(msg), msg);
      road->ProcessRawData();
    }
    return x;
  }();
  return *c;
}

// Eight discharges; the engines' results are 1-based, so result 8 belongs to 40000.
constexpr double kDischarges[8] = {2000, 5000, 10000, 15000, 20000, 25000, 30000, 40000};

// Builds a new engine on the shared sections; the sections are held through shared_ptr, so every
// engine reads the same processed data.
std::shared_ptr<cBackWater> NewEngine(const Crossing& x) {
  auto bw = std::make_shared<cBackWater>();
  for (double q : kDischarges) bw->AddDesignQ(T(q), q);
  bw->setValleyXSection(x.valley);
  bw->setBridgeXSection(x.bridge);
  bw->setBridgeRiverValley(x.relation);
  return bw;
}

void BM_ComputeBackWaters(benchmark::State& state) {
  Crossing& x = TheCrossing();
  CountingNotifier boxes;
  // Routes message boxes to the counter for the whole benchmark function.
  rt::ScopedNotifier scope(boxes);
  double h = 0;
  for (auto _ : state) {
    // A new engine in every iteration, so each timing covers construction and a full computation
    // rather than a rerun on an engine that already holds results.
    auto bw = NewEngine(x);
    bw->ComputeBackWaters();
    // Backwater of the eighth, largest discharge; DoNotOptimize keeps the computation from being
    // dropped.
    const double hv = bw->BW_Hbw(8);
    benchmark::DoNotOptimize(hv);
    h = hv;
  }
  // The last iteration's value is reported, so a change in the result shows in the benchmark
  // output next to the time.
  state.counters["hbw_Q8"] = h;
  state.counters["messages"] = static_cast<double>(boxes.count);
}
BENCHMARK(BM_ComputeBackWaters)->Unit(benchmark::kMicrosecond);

void BM_ComputeBWOT3(benchmark::State& state) {
  Crossing& x = TheCrossing();
  CountingNotifier boxes;
  rt::ScopedNotifier scope(boxes);
  // Backwater is computed once before the loop, so only the overtopping split is timed.
  auto bw = NewEngine(x);
  bw->ComputeBackWaters();
  double qot = 0;
  for (auto _ : state) {
    // A new overtopping object in each iteration, all sharing the one computed engine.
    cBackwaterOT ot;
    ot.setBackwater(bw);
    ot.setRoadGradeL(x.roadL);
    ot.setRoadGradeR(x.roadR);
    ot.ComputeBWOT3();
    double sum = 0;
    // Sums the overtopping discharge over all eight results, indexed 1 to 8.
    for (long n = 1; n <= 8; ++n) sum += ot.BWOT_QOT(n);
    const double sv = sum;
    benchmark::DoNotOptimize(sv);
    qot = sv;
  }
  state.counters["sum_QOT"] = qot;
  state.counters["messages"] = static_cast<double>(boxes.count);
}
BENCHMARK(BM_ComputeBWOT3)->Unit(benchmark::kMillisecond);

}  // namespace
