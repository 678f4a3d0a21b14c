#pragma once
// Small processed sections, a relation between them, fixed results and the
// recording surfaces that the water-surface plot tests draw on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "model/modPiers.h"
#include "platform/RecordingSurface.h"
#include "plots/profiles/WaterSurfacePlot.h"
#include "runtime/TextGrid.h"

namespace profiles_test {

using Rows = std::vector<std::vector<std::string>>;
using Call = RecordingSurface::Call;

inline rt::MemoryGrid Grid(const Rows& rows, long cols) {
  rt::MemoryGrid g(static_cast<long>(rows.size()) + 1, cols);
  for (size_t i = 0; i < rows.size(); ++i) g.SetRow(static_cast<long>(i) + 1, rows[i]);
  return g;
}

// Valley ground 100..110 from station 0 to 80; n 0.06 / 0.035 / 0.06.
inline const Rows kValley = {{"0", "110", "0.06"}, {"20", "104", ""},    {"30", "100", "0.035"},
                             {"50", "100", ""},    {"60", "104", "0.06"}, {"80", "110", ""}};
// A valley with a ridge up to 106 in the middle: two pools below it.
inline const Rows kRidgeValley = {{"0", "110", "0.035"}, {"20", "100", ""}, {"40", "106", ""},
                                  {"60", "100", ""},     {"80", "110", ""}};
// Bridge ground 100..110, a V from station 0 to 100.
inline const Rows kBridge = {{"0", "110"}, {"50", "100"}, {"100", "110"}};

inline std::shared_ptr<cXSectionData> Valley(const Rows& rows = kValley) {
  auto v = std::make_shared<cXSectionData>();
  v->GetDataFromGrid(Grid(rows, 4), "0.002", rows.front()[0], rows.back()[0]);
  std::string msg;
  EXPECT_FALSE(v->CheckData(msg)) << msg;
  v->ProcessRawData();
  return v;
}

inline std::shared_ptr<cBridgeXSection> Bridge(const Rows& rows = kBridge,
                                               const std::array<std::string, 4>& deck = {"", "", "", ""}) {
  auto b = std::make_shared<cBridgeXSection>();
  b->GetDataFromGrid(Grid(rows, 3), deck);
  b->setAbutmentType(1);
  b->setLowStructureElevation("120");
  std::string msg;
  EXPECT_FALSE(b->CheckData(msg)) << msg;
  b->ProcessRawData();
  return b;
}

struct RelationInput {
  std::string skew = "0";
  std::string alignBridge = "50";
  std::string alignValley = "40";
  std::string slope = "0.002";
  std::string distance = "500";  // offset 1 ft
  std::string valleyDatum, bridgeDatum;
};

inline std::shared_ptr<cBridgeRiverValley> Relation(std::shared_ptr<cXSectionData> valley,
                                                    std::shared_ptr<cBridgeXSection> bridge,
                                                    const RelationInput& in = {}) {
  auto r = std::make_shared<cBridgeRiverValley>();
  r->setBridgeRiverSkew(in.skew);
  r->setAlignBridgeStation(in.alignBridge);
  r->setAlignValleyStation(in.alignValley);
  r->setValleyToBridgeSlope(in.slope);
  r->setValleyToBridgeDistance(in.distance);
  r->setValleyDatum(in.valleyDatum);
  r->setBridgeDatum(in.bridgeDatum);
  std::string msg;
  EXPECT_FALSE(r->DataCheck(msg)) << msg;
  r->setVXSection(std::move(valley));
  r->setBXSection(std::move(bridge));
  return r;
}

// A fixed result of one design discharge.
inline WSPlotResult Result() {
  WSPlotResult r;
  r.RP = "100";
  r.Q = 12500;
  r.ValleyStage = 105;
  r.BridgeStage = 105;
  r.Hbw = 0.45;
  r.FreeBoard = 2.5;
  r.An2 = 1234.56;
  r.An2Skew = 1200.04;
  r.Vn2 = 10.416;
  r.BridgeBElev = 103;
  r.BridgeBLeftStation = 35;
  r.BridgeBRightStation = 65;
  r.ValleyBLeftStation = 25;
  r.ValleyBRightStation = 55;
  r.Qa = 1000;
  r.Qb = 10000;
  r.Qc = 1500;
  r.M = 0.8;
  r.Kb = 0.1234;
  r.QBridge = 9800;
  r.QOverTop = 2700;
  r.HbwOT = 0.3;
  r.Vn2OT = 8.1666;
  return r;
}

// The screen and paper surfaces a plot draws on in place of its picture and the printer.
struct Surfaces {
  RecordingSurface screen{12000, 9000};
  RecordingSurface paper{10800, 14760, true};
  template <class Plot>
  void Attach(Plot& plot) {
    plot.RedirectForTests(&screen, &paper);
  }
};

inline std::vector<Call> TextsNamed(const RecordingSurface& s, const std::string& text) {
  std::vector<Call> out;
  for (const Call& c : s.CallsOf("Text"))
    if (c.text == text) out.push_back(c);
  return out;
}

inline bool HasText(const RecordingSurface& s, const std::string& text) { return !TextsNamed(s, text).empty(); }

// Texts that start with `prefix`.
inline std::vector<std::string> TextsStarting(const RecordingSurface& s, const std::string& prefix) {
  std::vector<std::string> out;
  for (const std::string& t : s.Texts())
    if (t.rfind(prefix, 0) == 0) out.push_back(t);
  return out;
}

// Lines drawn in a colour with a width.
inline std::vector<Call> Lines(const RecordingSurface& s, long colour, int width) {
  std::vector<Call> out;
  for (const Call& c : s.CallsOf("Line"))
    if (c.color == colour && c.drawWidth == width) out.push_back(c);
  return out;
}

// Positions of the last drawing: x of a station, target y of an elevation
// (the reference elevation and the depth axis minimum below it; `offset` raises it).
inline double XOf(const PlotFrame& f, double station) { return (station - f.station.min) * f.sx + f.xL; }
inline double YOf(const PlotFrame& f, double elevation, double offset = 0) {
  return f.sh - ((elevation + offset - f.refElev - f.depth.min) * f.sy + f.yB);
}

// Left elevation labels (ending one "0" left of the frame) and right depth
// labels (starting one "0" right of it), bottom to top, of the first layer.
inline std::vector<std::string> LeftLabels(const RecordingSurface& s, const PlotFrame& f) {
  std::vector<std::string> out;
  for (const Call& c : s.CallsOf("Text"))
    if (std::abs(c.x1 + s.TextWidth(c.text) - (f.xL - s.TextWidth("0"))) < 0.01 &&
        out.size() <= static_cast<size_t>(f.depth.intervals))
      out.push_back(c.text);
  return out;
}
inline std::vector<std::string> RightLabels(const RecordingSurface& s, const PlotFrame& f) {
  std::vector<std::string> out;
  for (const Call& c : s.CallsOf("Text"))
    if (std::abs(c.x1 - (f.xR + s.TextWidth("0"))) < 0.01 && out.size() <= static_cast<size_t>(f.depth.intervals))
      out.push_back(c.text);
  return out;
}

class ProfilesTest : public ::testing::Test {
 protected:
  void SetUp() override { modPiers::CreatePiers(); }
  Surfaces surfaces;
};

}  // namespace profiles_test
