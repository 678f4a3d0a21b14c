/*
 * Builds the model objects the plot tests draw and searches the calls a RecordingSurface has
 * recorded. Each builder fills a rt::MemoryGrid from row 1 on, loads it with GetDataFromGrid,
 * expects its check to return false (printing the message otherwise), then processes or computes.
 * The expectations are non-fatal, so a failed check still returns the object. FixedSite holds
 * fixed identification texts for its lifetime and clears them when destroyed. ScourCrossing::Init
 * must run before Run, since it loads the coefficient tables and fills the project pier set that
 * the tests hand to the scour plot.
 */
#pragma once
// Small builders for the plot tests: checked and processed model objects, and
// helpers to pick calls out of a recording surface.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "compute/cFloodway.h"
#include "compute/cRoadGradeProfile.h"
#include "compute/cScour.h"
#include "compute/modLarsonPierK.h"
#include "model/cBridgeRiverValley.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "model/cBridgeXSection.h"
#include "model/cPiers.h"
#include "model/cXSectionData.h"
#include "platform/RecordingSurface.h"
#include "plots/PlotSite.h"
#include "runtime/TextGrid.h"

namespace plotfix {

// One valley point as typed: x, y and n fill the first three grid columns in that order, and an
// empty string leaves a cell blank, as in Compound.
struct Pt {
  std::string x, y, n;
};

// lob and rob are station texts passed with the slope to GetDataFromGrid; in Compound they are 100
// and 140.
inline std::shared_ptr<cXSectionData> Valley(const std::vector<Pt>& pts, const std::string& lob,
                                             const std::string& rob, const std::string& slope = "0.001") {
  // Row 0 stays empty and the points go to rows 1 to n, so 8 points make a 9-row grid; the fourth
  // column is never set.
  rt::MemoryGrid g(static_cast<long>(pts.size()) + 1, 4);
  for (size_t i = 0; i < pts.size(); ++i) g.SetRow(static_cast<long>(i) + 1, {pts[i].x, pts[i].y, pts[i].n});
  auto v = std::make_shared<cXSectionData>();
  v->GetDataFromGrid(g, slope, lob, rob);
  std::string msg;
  // EXPECT_FALSE only records a failure with the check's message; the section is still processed
  // and returned, so later asserts show what follows from the bad input.
  EXPECT_FALSE(v->CheckData(msg)) << msg;
  v->ProcessRawData();
  return v;
}

// The deck's four texts default to empty; every bridge gets abutment type 1 and a low structure
// elevation of 200 before its check.
inline std::shared_ptr<cBridgeXSection> Bridge(const std::vector<std::pair<std::string, std::string>>& pts,
                                               const std::array<std::string, 4>& deck = {"", "", "", ""}) {
  // Three columns, of which only the first two are filled for each point, again from row 1.
  rt::MemoryGrid g(static_cast<long>(pts.size()) + 1, 3);
  for (size_t i = 0; i < pts.size(); ++i) g.SetRow(static_cast<long>(i) + 1, {pts[i].first, pts[i].second});
  auto b = std::make_shared<cBridgeXSection>();
  b->GetDataFromGrid(g, deck);
  b->setAbutmentType(1);
  b->setLowStructureElevation("200");
  std::string msg;
  EXPECT_FALSE(b->CheckData(msg)) << msg;
  b->ProcessRawData();
  return b;
}

inline std::shared_ptr<cRoadGradeProfile> Road(const std::vector<std::pair<std::string, std::string>>& pts) {
  rt::MemoryGrid g(static_cast<long>(pts.size()) + 1, 3);
  for (size_t i = 0; i < pts.size(); ++i) g.SetRow(static_cast<long>(i) + 1, {pts[i].first, pts[i].second});
  auto r = std::make_shared<cRoadGradeProfile>();
  r->GetDataFromGrid(g, "0");
  std::string msg;
  EXPECT_FALSE(r->CheckData(msg)) << msg;
  r->ProcessRawData();
  return r;
}

// A fixed site identification for every printed page of the tests.
struct FixedSite {
  // Both providers return fixed strings: the one-line identification used in titles and the six
  // header texts that the printed-page tests search for.
  FixedSite() {
    PlotSite::Install([] { return std::string("6/15/2024, P-7, POLK, Beaver Creek"); },
                      [] {
                        return std::array<std::string, 6>{"Date: 6/15/2024", "  County: POLK", "  Design No.: D1",
                                                          "  Project: P-7", "  By: JS", "  Over: Beaver Creek"};
                      });
  }
  // Installing null providers on destruction keeps the fixed texts out of later tests, such as the
  // one that reads the site identification.
  ~FixedSite() { PlotSite::Install(nullptr, nullptr); }
};

using Call = RecordingSurface::Call;

inline const Call* FindText(const RecordingSurface& s, const std::string& text) {
  for (const auto& c : s.calls)
    if (c.op == "Text" && c.text == text) return &c;
  return nullptr;
}

inline std::vector<Call> TextsStartingWith(const RecordingSurface& s, const std::string& prefix) {
  std::vector<Call> out;
  for (const auto& c : s.calls)
    if (c.op == "Text" && c.text.rfind(prefix, 0) == 0) out.push_back(c);
  return out;
}

// Lines whose two ends match (within a hundredth of a twip).
inline std::vector<Call> LinesAt(const RecordingSurface& s, double x1, double y1, double x2, double y2) {
  std::vector<Call> out;
  auto near = [](double a, double b) { return std::abs(a - b) < 0.01; };
  // Both ends must match in the given order, so a line recorded from (x2, y2) to (x1, y1) is not
  // found; callers pass the ends in drawing order.
  for (const auto& c : s.calls)
    if (c.op == "Line" && near(c.x1, x1) && near(c.y1, y1) && near(c.x2, x2) && near(c.y2, y2)) out.push_back(c);
  return out;
}

inline std::vector<Call> LinesColoured(const RecordingSurface& s, long colour, int width) {
  std::vector<Call> out;
  for (const auto& c : s.calls)
    if (c.op == "Line" && c.color == colour && c.drawWidth == width) out.push_back(c);
  return out;
}

// A screen surface with round metrics: 100 twips a character, 240 a line.
inline std::unique_ptr<RecordingSurface> Screen(double w = 12000, double h = 8000) {
  // The third argument false makes a screen surface, so PlotFrame::Begin gets false from IsPaper.
  auto s = std::make_unique<RecordingSurface>(w, h, false);
  s->setFontSize(10);
  return s;
}

// Letter paper in portrait; the plots turn it landscape (14760 x 10800).
inline std::unique_ptr<RecordingSurface> Paper() { return std::make_unique<RecordingSurface>(10800, 14760, true); }

// A compound valley: a 40-ft channel between flat overbanks, walls to 12 ft.
inline std::shared_ptr<cXSectionData> Compound() {
  return Valley({{"0", "12", "0.06"}, {"10", "5", ""}, {"100", "5", "0.035"}, {"105", "0", ""}, {"135", "0", ""},
                 {"140", "5", "0.06"}, {"290", "5", ""}, {"300", "12", ""}},
                "100", "140");
}

// One design discharge labelled 100 with a target rise of 1; mode goes to setCompOption, and empty
// left and right stations are passed on unchanged.
inline std::shared_ptr<cFloodway> FloodwayComputed(const std::shared_ptr<cXSectionData>& xs, double q, long mode,
                                    const std::string& left = "", const std::string& right = "") {
  auto fw = std::make_shared<cFloodway>();
  // Only a raw pointer is handed over, so the caller must keep xs alive while the floodway is
  // used; the tests hold it in a local.
  fw->setValleyXSection(xs.get());
  fw->AddDesignQ("100", q);
  fw->setTargetRise("1");
  fw->setCompOption(mode);
  fw->setUserLeftEncroachmentStation(left);
  fw->setUserRightEncroachmentStation(right);
  std::string msg;
  EXPECT_FALSE(fw->DataCheck(msg)) << msg;
  fw->ComputeFloodWays();
  return fw;
}

// A crossing with one pier at station 150 and its scour engine for one discharge.
struct ScourCrossing {
  // The coefficient tables and a fresh project pier set holding the pier.
  static void Init() {
    modKb::InitKbCurves();
    modIBCPiers::InitPierCurves();
    modLarsonPierK::LoadLaursenSkewTable();
    // The pier at station 150 sits between the channel points 130 and 170 of both sections and at
    // the alignment stations that Run sets.
    modPiers::CreatePiers();
    modPiers::GetPiers().AddAPier(150, 112, 5, 2, 20);
  }
  // Default member initializers, so each ScourCrossing runs the builders' checks inside the test
  // that constructs it.
  std::shared_ptr<cXSectionData> valley =
      Valley({{"0", "110", "0.06"}, {"100", "102", "0.035"}, {"130", "100", ""}, {"170", "100", ""},
              {"200", "102", "0.06"}, {"400", "112", ""}},
             "100", "200");
  std::shared_ptr<cBridgeXSection> bridge =
      Bridge({{"80", "112"}, {"130", "100"}, {"170", "100"}, {"220", "112"}}, {"80", "108", "220", "108"});

  // overtop goes to setScourWithOverTopping; the default false yields the page titled "Bridge
  // Scour - NO Overtopping".
  std::shared_ptr<cScour> Run(bool overtop = false) {
    auto s = std::make_shared<cScour>();
    s->setFroelichAbutmentLengthPercent("80");
    s->AddDesignQ("100", 3000.5, 3000.5, 0, 0, 3000.5);
    s->setAngleOfAttack(0);
    s->setValleyXSection(valley);
    s->setBridgeXSection(bridge);
    s->setBridgeRiverSkew("0");
    std::string msg;
    // The skew check comes after the discharge, angle, sections and skew are set, and before live
    // bed and the bridge-river-valley object are attached.
    EXPECT_FALSE(s->SkewDataCheck(msg)) << msg;
    s->setLiveBed(true);
    auto r = std::make_shared<cBridgeRiverValley>();
    r->setBridgeRiverSkew("0");
    r->setAlignBridgeStation("150");
    r->setAlignValleyStation("150");
    r->setValleyToBridgeSlope("0.002");
    r->setValleyToBridgeDistance("0");
    EXPECT_FALSE(r->DataCheck(msg)) << msg;
    s->setBridgeRiverValley(r);
    s->setScourWithOverTopping(overtop);
    // Runs last, once every input above is set.
    s->ComputeScour();
    return s;
  }
};

}  // namespace plotfix
