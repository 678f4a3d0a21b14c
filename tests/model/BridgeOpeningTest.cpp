/*
 * Tests the bridge-opening geometry: cCoordSys turns points into and out of a frame laid along a
 * line, cBridgeOpening finds segment intercepts and, from a cross section and two abutments, the
 * opening polygon, its wetted areas and water-surface crossings, and cBridgeRiverParameters checks
 * the typed bridge-to-river angle. An opening needs its section set, then both abutments, then
 * FindBridgeOpeningPoints before its polygon or areas are read. Warnings are caught by a recording
 * notifier installed for a scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/cBridgeOpening.h"
#include "model/cBridgeRiverParameters.h"
#include "model/cCoordSys.h"
#include "model/cXSectionData.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/TextGrid.h"

namespace {

// The line from (1,1) to (4,5) is 5 long with direction (0.6, 0.8), so its end lands at (5,0) in
// the frame.
TEST(cCoordSys, FrameAlongALine) {
  cCoordSys f;
  f.setx1(1);
  f.sety1(1);
  f.setx2(4);
  f.sety2(5);
  f.Rotate();
  double xn = 0, yn = 0;
  f.RotatePointForward(4, 5, xn, yn);
  EXPECT_NEAR(xn, 5, 1e-12);
  EXPECT_NEAR(yn, 0, 1e-12);
  // Start (1,1) plus two units of the left normal (-0.8, 0.6) gives (-0.6, 2.2), which maps to
  // (0,2).
  f.RotatePointForward(-0.6, 2.2, xn, yn);  // two units to the left of the start
  EXPECT_NEAR(xn, 0, 1e-12);
  EXPECT_NEAR(yn, 2, 1e-12);
  double x = 0, y = 0;
  // Mapping back and then forward again must return the original frame point.
  f.RotatePointBack(2.5, -1, x, y);
  f.RotatePointForward(x, y, xn, yn);
  EXPECT_NEAR(xn, 2.5, 1e-12);
  EXPECT_NEAR(yn, -1, 1e-12);

  cCoordSys point;  // a line of no length has no direction
  EXPECT_THROW(point.Rotate(), rt::RuntimeFailure);
}

// The first line runs from (0,0) to (10,0). loc is 0 when the first end of line2 is the hit, 2
// when the second end is, and 1 for a point between them.
TEST(cBridgeOpening, FindIntercept) {
  struct Case {
    cBridgeOpening::Line line2;
    bool hit;
    long loc;
    double x, y;
  };
  const Case cases[] = {
      {{5, -1, 5, 1}, true, 1, 5, 0},    // crossing
      {{5, 0, 5, 3}, true, 0, 5, 0},     // first end on the line
      {{5, 3, 5, 0}, true, 2, 5, 0},     // second end on the line
      {{2, 0, 4, 0}, true, 0, 2, 0},     // along the line: the nearer end
      {{4, 0, 2, 0}, true, 2, 2, 0},
      {{-2, 0, 3, 0}, true, 1, 0, 0},    // along the line, reaching back past its start
      {{12, -1, 12, 1}, false, 0, 0, 0},  // beyond its end
      {{5, 1, 6, 2}, false, 0, 0, 0},     // on one side
  };
  const cBridgeOpening o;
  for (const Case& c : cases) {
    // hit and loc start at values the call must overwrite, so a call that leaves them untouched
    // fails.
    bool hit = !c.hit;
    long loc = -1;
    double x = 0, y = 0;
    o.FindIntercept({0, 0, 10, 0}, c.line2, hit, loc, x, y);
    EXPECT_EQ(hit, c.hit) << c.line2[0] << "," << c.line2[1];
    if (!c.hit) continue;
    EXPECT_EQ(loc, c.loc) << c.line2[0] << "," << c.line2[1];
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
}

// Builds a five-point section on a 6-by-4 grid whose rows start at 1, with roughness given only on
// the first row. CheckData returns false when the data pass, and ProcessRawData runs before the
// section is used.
std::shared_ptr<cXSectionData> Valley() {
  // A V between two shoulders: (0,20) (10,10) (20,0) (30,10) (40,20).
  rt::MemoryGrid g(6, 4);
  const char* pts[5][2] = {{"0", "20"}, {"10", "10"}, {"20", "0"}, {"30", "10"}, {"40", "20"}};
  for (long i = 0; i < 5; ++i) g.SetRow(i + 1, {pts[i][0], pts[i][1], i == 0 ? "0.035" : ""});
  auto xs = std::make_shared<cXSectionData>();
  xs->GetDataFromGrid(g, "0.001", "0", "40");
  std::string msg;
  EXPECT_FALSE(xs->CheckData(msg)) << msg;
  xs->ProcessRawData();
  return xs;
}

// Opening points are numbered from 1.
std::vector<std::pair<double, double>> Polygon(const cBridgeOpening& o) {
  std::vector<std::pair<double, double>> p;
  for (long i = 1; i <= o.NumBridgeOpeningPoints(); ++i) p.push_back({o.BridgeOpeningPointX(i), o.BridgeOpeningPointY(i)});
  return p;
}

// Both abutments are vertical at stations 5 and 35; the ground there is at elevation 15, so the
// polygon runs down the left abutment, along the ground and up the right one.
TEST(cBridgeOpening, VerticalAbutmentsCutTheValley) {
  cBridgeOpening o;
  o.setXSection(Valley());
  o.SetAbutment(0, 5, 25, 0);
  o.SetAbutment(1, 35, 26, 0);
  o.FindBridgeOpeningPoints();
  const std::vector<std::pair<double, double>> want = {{5, 25}, {5, 15}, {10, 10}, {20, 0}, {30, 10}, {35, 15}, {35, 26}};
  const auto got = Polygon(o);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].first, want[i].first, 1e-9) << i;
    EXPECT_NEAR(got[i].second, want[i].second, 1e-9) << i;
  }
  EXPECT_EQ(o.Xmin(), 0);
  EXPECT_EQ(o.Xmax(), 40);
  EXPECT_EQ(o.Ymin(), 0);
  EXPECT_EQ(o.Ymax(), 26);  // raised to the right top point

  // At 10 only the V below it is wet: 20 wide by 10 deep, area 100. At 15 the width between
  // abutments is 30, adding (20 + 30) / 2 * 5 = 125 for 225. At 20 the abutments cap the width at
  // 30, adding 150 for 375.
  const std::pair<double, double> areas[] = {{0, 0}, {10, 100}, {15, 225}, {20, 375}};
  for (const auto& [ws, area] : areas) {
    double a = -1;
    o.FindBOWettedArea(ws, a);
    EXPECT_NEAR(a, area, 1e-9) << ws;
  }

  rt::RecordingNotifier rec;
  rt::ScopedNotifier scope(rec);
  double x = 0, y = 0;
  // Segment 3 runs from (10,10) to (20,0); elevation 12 lies above it, giving (12 - 10) / (0 - 10)
  // = -0.2, so a warning is issued and the segment's start is returned.
  o.FindBOWSIntersect(12, 3, x, y);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, "Warning: Bridge Opening, Alpha = -0.2, out of range for segment 3.");
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 10);
}

// An angle of 30 degrees moves each abutment face inward by tan 30 for every unit it drops below
// its top at 25.
TEST(cBridgeOpening, SlopedAbutmentsMeetTheGroundOnTheirLines) {
  const auto xs = Valley();
  cBridgeOpening o;
  o.setXSection(xs);
  o.SetAbutment(0, 2, 25, 30);   // leaning to the right as it goes down
  o.SetAbutment(1, 38, 25, 30);  // leaning to the left
  o.FindBridgeOpeningPoints();
  const auto p = Polygon(o);
  ASSERT_GE(p.size(), 4u);
  const double t = std::tan(30 * 3.14159265358979 / 180);
  const auto& lh = p[1];
  const auto& rh = p[p.size() - 2];
  EXPECT_NEAR(lh.first, 2 + (25 - lh.second) * t, 1e-9);
  EXPECT_NEAR(rh.first, 38 - (25 - rh.second) * t, 1e-9);
  EXPECT_NEAR(lh.second, xs->BottomElevFromStation(lh.first), 1e-9);
  EXPECT_NEAR(rh.second, xs->BottomElevFromStation(rh.first), 1e-9);
  // symmetric section and abutments: a symmetric opening
  EXPECT_NEAR(lh.first + rh.first, 40, 1e-9);

  // Without a section the points cannot be found, and only abutments 0 and 1 exist.
  cBridgeOpening unset;
  EXPECT_THROW(unset.FindBridgeOpeningPoints(), rt::RuntimeFailure);
  EXPECT_THROW(unset.SetAbutment(2, 0, 0, 0), rt::RuntimeFailure);
}

// DataCheck returns true when it finds a fault and always overwrites msg, with an empty string
// when the angle passes. The limits -90 and 90 are themselves refused.
TEST(cBridgeRiverParameters, DataCheck) {
  struct Case {
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"   ", "Missing value for the angle between the bridge and river."},
      {"ten", "Value for the angle between the bridge and river cannot be evaluated as a number. Please re-enter."},
      {"90", "The angle between the bridge and river must be between -90 and 90 degrees."},
      {"-90", "The angle between the bridge and river must be between -90 and 90 degrees."},
      {" 45 ", ""},
  };
  for (const Case& c : cases) {
    cBridgeRiverParameters p;
    EXPECT_TRUE(p.AbutRiverAlign());
    p.setBridgeRiverAngleDeg(c.text);
    std::string msg = "stale";
    EXPECT_EQ(p.DataCheck(msg), !c.message.empty()) << c.text;
    EXPECT_EQ(msg, c.message) << c.text;
  }
  // The setter trims the spaces around the value, and after a passing check the radian value
  // equals the degrees times pi over 180.
  cBridgeRiverParameters p;
  p.setBridgeRiverAngleDeg(" 45 ");
  EXPECT_EQ(p.BridgeRiverAngleDeg(), "45");
  std::string msg;
  ASSERT_FALSE(p.DataCheck(msg));
  EXPECT_EQ(p.BridgeRiverAngleRad(), 45 * 3.14159265358979 / 180);
}

}  // namespace
