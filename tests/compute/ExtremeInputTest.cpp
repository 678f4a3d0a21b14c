// Inputs far outside any real crossing (a station typed 120000000 for 120,
// sections shifted or scaled to the ends of the doubles): every command ends,
// either with finite results or with Overflow (6) whose description names the
// value that makes it so, and none of its stepping searches takes a step more
// than its section asks for; a search too long for the step bound is refused
// before its first step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compute/cFloodway.h"
#include "compute/cRoadGradeProfile.h"
#include "compute/cScour.h"
#include "compute/modLarsonPierK.h"
#include "compute/modWeir.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cXSectionData.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modPiers.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/StepSearch.h"
#include "runtime/TextGrid.h"

namespace {

// %.17g keeps enough digits for the text to read back as the same double, so a station such as
// 3e15 + 100 reaches the grid exactly.
std::string Text(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// n is the text put in the grid's third column, left empty on rows that give none.
struct Pt {
  double x, y;
  const char* n;
};

// The compound valley of the floodway tests (channel 100..140 ft between flat
// overbanks), its stations moved by dx and elevations by dy, or both scaled.
const std::vector<Pt> kCompound = {{0, 12, "0.06"},     {10, 5, ""},  {100, 5, "0.035"}, {105, 0, ""},
                                   {135, 0, ""},        {140, 5, "0.06"}, {290, 5, ""}, {300, 12, ""}};

// Each point becomes x*xScale+dx and y*yScale+dy, and lob and rob move the same way, so the banks
// stay on the same points. For example, dx 1e9 puts bank 100 at 1000000100.
std::shared_ptr<cXSectionData> Valley(const std::vector<Pt>& pts, double lob, double rob, double dx = 0,
                                      double dy = 0, double xScale = 1, double yScale = 1) {
  rt::MemoryGrid g(static_cast<long>(pts.size()) + 1, 4);
  long row = 1;
  for (const auto& p : pts) g.SetRow(row++, {Text(p.x * xScale + dx), Text(p.y * yScale + dy), p.n});
  auto xs = std::make_shared<cXSectionData>();
  xs->GetDataFromGrid(g, "0.001", Text(lob * xScale + dx), Text(rob * xScale + dx));
  std::string msg;
  EXPECT_FALSE(xs->CheckData(msg)) << msg;
  xs->ProcessRawData();
  return xs;
}

// Each row fills only the first two of the three columns; the abutment type is fixed at 1.
std::shared_ptr<cBridgeXSection> Bridge(const std::vector<std::pair<double, double>>& pts, double low) {
  rt::MemoryGrid g(static_cast<long>(pts.size()) + 1, 3);
  long row = 1;
  for (const auto& [x, y] : pts) g.SetRow(row++, {Text(x), Text(y)});
  auto b = std::make_shared<cBridgeXSection>();
  b->GetDataFromGrid(g, {});
  b->setAbutmentType(1);
  b->setLowStructureElevation(Text(low));
  std::string msg;
  EXPECT_FALSE(b->CheckData(msg)) << msg;
  b->ProcessRawData();
  return b;
}

// The scour crossing of the scour tests with the valley's last station as given.
void RunScour(const std::string& lastStation, double firstStation = 0) {
  // The loop writes only the first five points. Row 6 gets lastStation as typed text, so a value
  // like "120000000" reaches the grid unchanged.
  std::vector<Pt> pts = {{firstStation, 110, "0.06"}, {100, 102, "0.035"}, {130, 100, ""},
                         {170, 100, ""},              {200, 102, "0.06"},  {0, 112, ""}};
  rt::MemoryGrid g(7, 4);
  for (size_t i = 0; i + 1 < pts.size(); ++i) g.SetRow(static_cast<long>(i) + 1, {Text(pts[i].x), Text(pts[i].y), pts[i].n});
  g.SetRow(6, {lastStation, "112", ""});
  auto valley = std::make_shared<cXSectionData>();
  valley->GetDataFromGrid(g, "0.002", "100", "200");
  std::string msg;
  ASSERT_FALSE(valley->CheckData(msg)) << msg;
  valley->ProcessRawData();
  auto relation = std::make_shared<cBridgeRiverValley>();
  relation->setBridgeRiverSkew("0");
  relation->setAlignBridgeStation("150");
  relation->setAlignValleyStation("150");
  relation->setValleyToBridgeSlope("0.002");
  relation->setValleyToBridgeDistance("0");
  ASSERT_FALSE(relation->DataCheck(msg)) << msg;
  cScour s;
  s.setFroelichAbutmentLengthPercent("80");
  // Two discharges are run, which is why results are checked at indices 1 and 2 below.
  for (double q : {3000.0, 6000.0}) s.AddDesignQ("100", q, q, 0, 0, q);
  s.setValleyXSection(valley);
  s.setBridgeXSection(Bridge({{80, 112}, {130, 100}, {170, 100}, {220, 112}}, 108));
  s.setBridgeRiverSkew("0");
  ASSERT_FALSE(s.SkewDataCheck(msg)) << msg;
  s.setLiveBed(true);
  s.setBridgeRiverValley(relation);
  s.ComputeScour();
  for (long i = 1; i <= 2; ++i) {
    EXPECT_TRUE(std::isfinite(s.TWa(i)) && std::isfinite(s.TWc(i)));
    EXPECT_TRUE(std::isfinite(s.ys_Froehlich_LA(i)) && std::isfinite(s.ys_Froehlich_RA(i)));
  }
}

// The case list pairs option 0 with an automatic floodway and option 1 with given left and right
// stations.
void RunFloodway(const std::shared_ptr<cXSectionData>& xs, long option, const std::string& left = "",
                 const std::string& right = "") {
  cFloodway fw;
  fw.setValleyXSection(xs.get());
  for (double q : {800.0, 2000.0}) fw.AddDesignQ("100", q);
  fw.setTargetRise("0.5");
  fw.setCompOption(option);
  fw.setUserLeftEncroachmentStation(left);
  fw.setUserRightEncroachmentStation(right);
  std::string msg;
  ASSERT_FALSE(fw.DataCheck(msg)) << msg;
  fw.ComputeFloodWays();
  // Every floodway the run produced must give a finite encroachment station and stage.
  for (long i = 1; i <= fw.NumFWs(); ++i) {
    EXPECT_TRUE(std::isfinite(fw.FW_LeftEncroachmentStation(i)) && std::isfinite(fw.FW_ValleyStageP1(i)));
  }
}

// Q and its three shares at a stage, with the shares adding up to Q.
void SplitAt(const cXSectionData& xs, double ws, double left, double right) {
  // The three entries of dist are the shares of q. The first two must be positive, and all three
  // must sum to q.
  double q = 0, area = 0, alpha = 0;
  std::array<double, 3> dist{}, wet{};
  xs.GetQGivenWS(ws, left, right, q, area, dist, alpha, wet);
  ASSERT_TRUE(std::isfinite(q) && q > 0) << q;
  for (double d : dist) EXPECT_TRUE(std::isfinite(d) && d >= 0) << d;
  EXPECT_GT(dist[0], 0);
  EXPECT_GT(dist[1], 0);
  // Comparing the ratio with 1 keeps the test meaningful for a 1e60 ft section as well as a normal
  // one.
  EXPECT_NEAR((dist[0] + dist[1] + dist[2]) / q, 1.0, 1e-12);
  EXPECT_TRUE(std::isfinite(area) && std::isfinite(alpha));
}

struct Reproducer {
  const char* name;
  std::function<void()> run;
  const char* failure;  // a part of the Overflow description, "" for any Overflow, nullptr for success
  long mostSteps;       // the steps of the command's longest stepping search, 0 when it takes none
};

class ExtremeInput : public ::testing::Test {
 protected:
  void SetUp() override {
    modKb::InitKbCurves();
    modIBCPiers::InitPierCurves();
    modLarsonPierK::LoadLaursenSkewTable();
    modPiers::CreatePiers();
    modWeir::InitWeirCurve();
  }
  rt::RecordingNotifier messages;
  rt::ScopedNotifier scope{messages};
};

// Each case must either run to the end when failure is nullptr, or throw an Overflow whose
// description contains failure. Either way, its longest stepping search must take exactly
// mostSteps steps.
TEST_F(ExtremeInput, EveryReproducerEndsWithinItsSteps) {
  const Reproducer cases[] = {
      {"scour, valley station 120000000 for 120", [] { RunScour("120000000"); }, "the last valley station 120000000",
       12},
      {"scour, valley station 1.2e6", [] { RunScour("1.2e6"); }, "would take more than 1,000,000 steps of 1 ft", 14},
      {"scour, a valley of real size", [] { RunScour("400"); }, nullptr, 48},
      {"scour, wet stretch beyond -3.4e38 ft", [] { RunScour("400", -4e38); }, "", 0},
      {"automatic floodway near station 3e15",
       [] { RunFloodway(Valley(kCompound, 100, 140, 3e15), 0); }, "can not step 0.1 ft", 0},
      {"automatic floodway near station 1e9, still exact to a tenth",
       [] { RunFloodway(Valley(kCompound, 100, 140, 1e9), 0); }, nullptr, 97},
      {"manual floodway at elevation 1e14",
       [] { RunFloodway(Valley(kCompound, 100, 140, 0, 1e14), 1, "50", "200"); }, "can not step 0.001 ft", 0},
      {"road profile (0, 0)-(2e9, 300000) through FindQWeirGivenWS",
       [] {
         cRoadGradeProfile p;
         p.AddDataPoint("0", "0", 1);
         p.AddDataPoint("2e9", "300000", 2);
         p.setSkewAngleDegrees("0");
         std::string msg;
         ASSERT_FALSE(p.CheckData(msg)) << msg;
         p.ProcessRawData();
         double q = 0;
         // The profile rises 300000 ft over 2e9 ft, and the case expects this weir search to be
         // refused by the step bound with no step recorded.
         p.FindQWeirGivenWS(200000, 100000, q);
       },
       "would take more than 1,000,000 steps of 1 ft", 0},
      {"discharge split of a 1e60 ft section",
       [] { SplitAt(*Valley(kCompound, 100, 140, 0, 0, 1e60, 1e60), 10e60, 50e60, 137e60); }, nullptr, 0},
      {"discharge split of a section 1e-100 ft wide",
       [] { SplitAt(*Valley(kCompound, 100, 140, 0, 0, 1e-100), 10, 50e-100, 137e-100); }, nullptr, 0},
      {"GetQGivenWS(1.0057e308)",
       [] {
         double q = 0, area = 0, alpha = 0;
         std::array<double, 3> dist{}, wet{};
         // A stage of 1.0057e308 is near the largest double, and the case accepts an Overflow with
         // any description.
         Valley(kCompound, 100, 140)->GetQGivenWS(1.0057e308, 100, 140, q, area, dist, alpha, wet);
       },
       "", 0},
      {"bridge section at 1e104 ft",
       [] {
         const double s = 1e104;
         auto b = Bridge({{80 * s, 112 * s}, {130 * s, 100 * s}, {170 * s, 100 * s}, {220 * s, 112 * s}}, 108 * s);
         double area = 0, perimeter = 0;
         b->FindWettedAreaGivenWS(106 * s, area, perimeter);
         EXPECT_TRUE(std::isfinite(area) && std::isfinite(perimeter));
         // The bank runs from (80s, 112s) to (130s, 100s), so at 100s the elevation is 112s −
         // 12s·20/50 = 107.2s, while 150s lies on the flat bed at 100s. Ratios keep both checks at
         // 1e-12 whatever the scale.
         EXPECT_NEAR(b->ElevFromStation(150 * s) / (100 * s), 1.0, 1e-12);
         EXPECT_NEAR(b->ElevFromStation(100 * s) / (107.2 * s), 1.0, 1e-12);
       },
       nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new recorder for each case makes MostSteps count only that case's searches.
    rt::StepRecorder steps;
    try {
      c.run();
      // Reaching this line means nothing was thrown, which only a case with nullptr expects.
      EXPECT_EQ(c.failure, nullptr) << "ran to the end";
    } catch (const rt::RuntimeFailure& f) {
      ASSERT_NE(c.failure, nullptr) << f.description;
      EXPECT_EQ(f.number, rt::kOverflow) << f.description;
      // find("") returns 0, so an empty failure text accepts any Overflow description.
      EXPECT_NE(f.description.find(c.failure), std::string::npos) << f.description;
    }
    // The step count is checked whether the case succeeded or failed.
    EXPECT_EQ(steps.MostSteps(), c.mostSteps);
  }
}

}  // namespace
