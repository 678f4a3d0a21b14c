/*
 * Builds small valley, bridge, alignment and road-profile objects from text rows through the same
 * grid entry, check and processing steps the program uses. If a check reports an error, the
 * current test fails with the check's message, but the object is still returned. EngineTest
 * reloads every coefficient table and makes a new pier set before each test. Engine then feeds
 * discharges and the three sections to a cBackWater and runs it. Messages shown meanwhile are
 * recorded, and Shown returns their texts in order.
 */
#pragma once
// Small checked and processed inputs for the backwater and overtopping tests:
// box-shaped valley and bridge sections, the relation between them, the
// coefficient tables and a fresh project pier set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "compute/cBackWater.h"
#include "compute/cRoadGradeProfile.h"
#include "compute/modWeir.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "model/modIBCEccentric.h"
#include "model/modIBCKs.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "runtime/Notifier.h"
#include "runtime/TextGrid.h"

namespace bwtest {

using Rows = std::vector<std::vector<std::string>>;

// Row 0 of the grid is left empty and the data fills rows 1..n, so four rows give a grid of five.
inline rt::MemoryGrid Grid(const Rows& rows, long cols) {
  rt::MemoryGrid g(static_cast<long>(rows.size()) + 1, cols);
  for (size_t i = 0; i < rows.size(); ++i) g.SetRow(static_cast<long>(i) + 1, rows[i]);
  return g;
}

// A rectangular valley from station 0 to `width`, bed at 100, banks to 110,
// Manning n 0.035, slope 0.001.
inline std::shared_ptr<cXSectionData> BoxValley(double width = 300) {
  auto v = std::make_shared<cXSectionData>();
  const std::string w = std::to_string(width);
  // Only the first row carries the Manning n; the strings after the grid are the slope and the
  // stations 0 and width.
  v->GetDataFromGrid(Grid({{"0", "110", "0.035"}, {"0", "100", ""}, {w, "100", ""}, {w, "110", ""}}, 4), "0.001",
                     "0", w);
  std::string msg;
  // CheckData returns true on an error, with its text in msg; EXPECT rather than ASSERT lets the
  // helper still return the object.
  EXPECT_FALSE(v->CheckData(msg)) << msg;
  v->ProcessRawData();
  return v;
}

// A rectangular opening from bridge station 0 to 100, bed at 100, banks to 120,
// low structure elevation 115, spill-through abutments.
inline std::shared_ptr<cBridgeXSection> BoxBridge(long abutmentType = 1) {
  auto b = std::make_shared<cBridgeXSection>();
  // The second argument gives one empty string for each of the four rows.
  b->GetDataFromGrid(Grid({{"0", "120"}, {"0", "100"}, {"100", "100"}, {"100", "120"}}, 3), {"", "", "", ""});
  b->setAbutmentType(abutmentType);
  b->setLowStructureElevation("115");
  std::string msg;
  EXPECT_FALSE(b->CheckData(msg)) << msg;
  b->ProcessRawData();
  return b;
}

// Bridge station 50 lines up with valley station `valleyStation`.
inline std::shared_ptr<cBridgeRiverValley> Relation(const std::string& skew = "0", double valleyStation = 150) {
  auto r = std::make_shared<cBridgeRiverValley>();
  r->setBridgeRiverSkew(skew);
  r->setAlignBridgeStation("50");
  r->setAlignValleyStation(std::to_string(valleyStation));
  r->setValleyToBridgeSlope("0.001");
  r->setValleyToBridgeDistance("0");
  std::string msg;
  EXPECT_FALSE(r->DataCheck(msg)) << msg;
  return r;
}

inline std::shared_ptr<cRoadGradeProfile> Road(const Rows& rows, const std::string& skew = "0") {
  auto p = std::make_shared<cRoadGradeProfile>();
  p->GetDataFromGrid(Grid(rows, 3), skew);
  // An all-empty grid gives a profile with no data, which is returned unchecked and unprocessed so
  // a test can run a crossing with no road points.
  if (p->ThereIsData()) {
    std::string msg;
    EXPECT_FALSE(p->CheckData(msg)) << msg;
    p->ProcessRawData();
  }
  return p;
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    modWeir::InitWeirCurve();
    modKb::InitKbCurves();
    modIBCPiers::InitPierCurves();
    modIBCEccentric::InitEccentricityCurves();
    modIBCKs::InitSkewCurves();
    modPiers::CreatePiers();
  }

  std::shared_ptr<cBackWater> Engine(const std::vector<double>& qs, std::shared_ptr<cXSectionData> valley,
                                     std::shared_ptr<cBridgeXSection> bridge,
                                     std::shared_ptr<cBridgeRiverValley> relation) {
    auto bw = std::make_shared<cBackWater>();
    long n = 0;
    // Discharges are named 10, 20, 30 and so on, in the order given.
    for (double q : qs) bw->AddDesignQ(std::to_string(++n * 10), q);
    bw->setValleyXSection(std::move(valley));
    bw->setBridgeXSection(std::move(bridge));
    bw->setBridgeRiverValley(std::move(relation));
    // The computation runs before return, so callers read results straight away.
    bw->ComputeBackWaters();
    return bw;
  }

  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& m : rec.messages) texts.push_back(m.text);
    return texts;
  }

  rt::RecordingNotifier rec;
  // scope comes after rec, so recording covers the whole test and ends before rec is destroyed.
  rt::ScopedNotifier scope{rec};
};

}  // namespace bwtest
