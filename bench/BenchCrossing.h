#pragma once
// A large, realistic crossing shared by the engine benchmarks: a 500-point
// valley with five Manning n subsections, a 200-point bridge opening and ten
// piers, all processed and ready for an engine.
#include <cmath>
#include <memory>
#include <string>

#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "model/modIBCEccentric.h"
#include "model/modIBCKs.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "runtime/NumText.h"
#include "runtime/TextGrid.h"

namespace bench {

// Valley 0..2000 ft: a channel 900..1100 ft about 10 ft deep in wide, gently
// rising overbanks with a little roughness in the ground line.
inline std::shared_ptr<cXSectionData> Valley500() {
  const long n = 500;
  rt::MemoryGrid g(n + 1, 4);
  const char* nValues[] = {"0.08", "0.06", "0.035", "0.05", "0.07"};
  for (long i = 1; i <= n; ++i) {
    const double x = (i - 1) * 2000.0 / (n - 1);
    double y = 100 + 10 * std::fabs(x - 1000) / 1000 + 0.3 * std::sin(i * 0.7);
    if (x > 900 && x < 1100) y -= 10 * (1 - std::fabs(x - 1000) / 100);
    std::string nText;
    if (i == 1) nText = nValues[0];
    if (i == 120) nText = nValues[1];
    if (i == 226) nText = nValues[2];
    if (i == 276) nText = nValues[3];
    if (i == 380) nText = nValues[4];
    g.SetRow(i, {rt::FormatGeneral(x), rt::FormatGeneral(rt::RoundHalfEven(y, 3)), nText});
  }
  auto xs = std::make_shared<cXSectionData>();
  xs->GetDataFromGrid(g, "0.001", "900", "1100");
  std::string msg;
  if (xs->CheckData(msg)) throw std::runtime_error(msg);
  xs->ProcessRawData();
  return xs;
}

// Bridge opening 700..1300 ft with spill-through abutments.
inline std::shared_ptr<cBridgeXSection> Bridge200() {
  const long n = 200;
  rt::MemoryGrid g(n + 1, 3);
  for (long i = 1; i <= n; ++i) {
    const double x = 700 + (i - 1) * 600.0 / (n - 1);
    double y = 100 + 0.2 * std::sin(i * 0.5);
    if (x < 800) y = 100 + (800 - x) * 0.15;
    if (x > 1200) y = 100 + (x - 1200) * 0.15;
    if (x > 920 && x < 1080) y -= 8 * (1 - std::fabs(x - 1000) / 80);
    g.SetRow(i, {rt::FormatGeneral(x), rt::FormatGeneral(rt::RoundHalfEven(y, 3))});
  }
  auto b = std::make_shared<cBridgeXSection>();
  b->GetDataFromGrid(g, {});
  b->setAbutmentType(1);
  b->setLowStructureElevation("116");
  std::string msg;
  if (b->CheckData(msg)) throw std::runtime_error(msg);
  b->ProcessRawData();
  return b;
}

inline std::shared_ptr<cBridgeRiverValley> Relation(const std::string& skew = "10") {
  auto r = std::make_shared<cBridgeRiverValley>();
  r->setBridgeRiverSkew(skew);
  r->setAlignBridgeStation("1000");
  r->setAlignValleyStation("1000");
  r->setValleyToBridgeSlope("0.001");
  r->setValleyToBridgeDistance("100");
  std::string msg;
  if (r->DataCheck(msg)) throw std::runtime_error(msg);
  return r;
}

// Coefficient tables and ten piers across the opening.
inline void InitTablesAndPiers() {
  modKb::InitKbCurves();
  modIBCPiers::InitPierCurves();
  modIBCEccentric::InitEccentricityCurves();
  modIBCKs::InitSkewCurves();
  modPiers::CreatePiers();
  for (int i = 0; i < 10; ++i) modPiers::GetPiers().AddAPier(760 + i * 50, 118, 1 + i % 5, 2.5, 30);
}

// Eight design discharges from frequent to rare floods.
inline const double kDischarges[8] = {2000, 4000, 6000, 8000, 10000, 12500, 15000, 20000};

}  // namespace bench
