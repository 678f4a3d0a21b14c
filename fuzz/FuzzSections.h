#pragma once
// Sections and a bridge-river relation drawn from fuzz input, read, checked
// and processed the way the windows do it. A section whose check refuses it
// is returned empty (the refusal must carry a message).
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "model/modIBCEccentric.h"
#include "model/modIBCKs.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "runtime/TextGrid.h"

namespace fuzz {

// Station texts: usually rising from a start by fuzzed steps, so that the
// check often passes and the engines get to run.
inline std::string NextStation(Input& in, double& x) {
  if (in.Byte() % 16 == 0) return in.Text();
  x = x + in.Positive();
  return rt::FormatGeneral(x);
}

inline std::shared_ptr<cXSectionData> Valley(Input& in) {
  const long n = 2 + in.Byte() % 14;
  rt::MemoryGrid g(n + 1, 4);
  double x = in.Number();
  std::string stations[20];
  for (long i = 1; i <= n; ++i) {
    stations[i] = NextStation(in, x);
    g.SetRow(i, {stations[i], in.Text(), i == 1 ? in.Pick({"0.035", "0.06"}) : in.Pick({"", "", "", "0.04"})});
  }
  const long lob = 1 + in.Byte() % n, rob = lob + in.Byte() % (n - lob + 1);
  auto xs = std::make_shared<cXSectionData>();
  xs->GetDataFromGrid(g, in.Pick({"0.001", "0.0015"}), in.Byte() % 8 ? stations[lob] : in.Text(),
                      in.Byte() % 8 ? stations[rob] : in.Text());
  std::string msg;
  if (Refused(xs->CheckData(msg), msg)) return nullptr;
  xs->ProcessRawData();
  return xs;
}

inline std::shared_ptr<cBridgeXSection> Bridge(Input& in) {
  const long n = 2 + in.Byte() % 10;
  rt::MemoryGrid g(n + 1, 3);
  double x = in.Number();
  for (long i = 1; i <= n; ++i) g.SetRow(i, {NextStation(in, x), in.Text()});
  auto b = std::make_shared<cBridgeXSection>();
  b->GetDataFromGrid(g, {"", "", "", ""});
  b->setAbutmentType(1 + in.Byte() % 4);
  b->setLowStructureElevation(in.Text());
  std::string msg;
  if (Refused(b->CheckData(msg), msg)) return nullptr;
  b->ProcessRawData();
  return b;
}

inline std::shared_ptr<cBridgeRiverValley> Relation(Input& in) {
  auto r = std::make_shared<cBridgeRiverValley>();
  r->setBridgeRiverSkew(in.Pick({"0", "10", "30"}));
  r->setAlignBridgeStation(in.Text());
  r->setAlignValleyStation(in.Text());
  r->setValleyToBridgeSlope(in.Pick({"0.001", "0.002"}));
  r->setValleyToBridgeDistance(in.Pick({"0", "100", "-200"}));
  std::string msg;
  if (Refused(r->DataCheck(msg), msg)) return nullptr;
  return r;
}

// The coefficient curves every crossing engine reads, loaded once.
inline void LoadCurves() {
  static const bool loaded = [] {
    modKb::InitKbCurves();
    modIBCPiers::InitPierCurves();
    modIBCEccentric::InitEccentricityCurves();
    modIBCKs::InitSkewCurves();
    return true;
  }();
  (void)loaded;
}

// A crossing: a fresh pier set (with one fuzzed pier or none), the valley,
// the bridge and their relation. False when a check refuses one of them.
struct Crossing {
  std::shared_ptr<cXSectionData> valley;
  std::shared_ptr<cBridgeXSection> bridge;
  std::shared_ptr<cBridgeRiverValley> relation;
};

inline bool MakeCrossing(Input& in, Crossing& c) {
  LoadCurves();
  modPiers::CreatePiers();
  if (in.Byte() % 2)
    modPiers::GetPiers().AddAPier(in.Number(), in.Number(), 1 + in.Byte() % 6, in.Positive(), in.Positive());
  c.valley = Valley(in);
  c.bridge = c.valley ? Bridge(in) : nullptr;
  c.relation = c.bridge ? Relation(in) : nullptr;
  return c.relation != nullptr;
}

}  // namespace fuzz
