/*
 * Tests cBridgeRiverValley, which takes its inputs as text through setters and checks them with
 * DataCheck. DataCheck returns true and writes a message when it finds a problem, and leaves the
 * message alone when it passes. After a passing check the numeric values can be read: the datum
 * adjustment, the skew in degrees and radians, and the elevation offset. AdjustedX then projects a
 * bridge station onto the valley section. Make builds an object from a Texts record, and the
 * record's defaults pass the check.
 */
#include "model/cBridgeRiverValley.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/RuntimeFailure.h"

namespace {

// Each default passes the check, so a case only has to change the one field it tests. With both
// datums left empty no datum adjustment is asked for.
struct Texts {
  std::string skew = "0", bridgeStation = "100", valleyStation = "1000";
  std::string valleyDatum, bridgeDatum;
  std::string slope = "0.002", distance = "-500";
};

// Make sets every text except the elevation offset, which DataCheck fills in from the slope and
// the distance.
cBridgeRiverValley Make(const Texts& t) {
  cBridgeRiverValley r;
  r.setBridgeRiverSkew(t.skew);
  r.setAlignBridgeStation(t.bridgeStation);
  r.setAlignValleyStation(t.valleyStation);
  r.setValleyDatum(t.valleyDatum);
  r.setBridgeDatum(t.bridgeDatum);
  r.setValleyToBridgeSlope(t.slope);
  r.setValleyToBridgeDistance(t.distance);
  return r;
}

TEST(cBridgeRiverValley, DataCheckRules) {
  const std::string range = "The Bridge Skew Angle must be between -90 and 90 degrees.";
  struct Case {
    const char* name;
    Texts t;
    std::string message;  // empty: passes
  };
  // Each case starts from the passing defaults and then applies its single edit.
  auto with = [](auto edit) {
    Texts t;
    edit(t);
    return t;
  };
  const std::vector<Case> cases = {
      {"no skew", with([](Texts& t) { t.skew = ""; }), "Please enter a value for the Bridge Skew Angle."},
      {"skew abc", with([](Texts& t) { t.skew = "abc"; }),
       "The Bridge Skew angle cannot be evaluated as a number. Please re-enter."},
      {"skew 90", with([](Texts& t) { t.skew = "90"; }), range},
      {"skew -90", with([](Texts& t) { t.skew = "-90"; }), range},
      {"skew 89.9", with([](Texts& t) { t.skew = "89.9"; }), ""},
      {"skew -89.9", with([](Texts& t) { t.skew = "-89.9"; }), ""},
      {"no bridge station", with([](Texts& t) { t.bridgeStation = ""; }),
       "Please enter a value for the Bridge Channel Station."},
      {"bridge station text", with([](Texts& t) { t.bridgeStation = "1OO"; }),
       "The Bridge Channel Station cannot be evaluated as a number. Please re-enter."},
      {"no valley station", with([](Texts& t) { t.valleyStation = ""; }),
       "Please enter a value for the Valley Channel Station."},
      {"valley station text", with([](Texts& t) { t.valleyStation = "$5"; }),
       "The Valley Channel Station cannot be evaluated as a number. Please re-enter."},
      {"only a valley datum", with([](Texts& t) { t.valleyDatum = "95"; }),
       "You need to enter a Bridge ELEVATION for DATUM."},
      {"only a bridge datum", with([](Texts& t) { t.bridgeDatum = "95"; }),
       "You need to enter a Valley ELEVATION for DATUM."},
      // a non-numeric bridge datum is reported before the missing valley datum
      {"bad bridge datum", with([](Texts& t) { t.bridgeDatum = "x"; }),
       "The Bridge ELEVATION for DATUM can not be evaluated as a number. Please re-enter."},
      {"bad valley datum", with([](Texts& t) { t.bridgeDatum = "1"; t.valleyDatum = "y"; }),
       "The Valley ELEVATION for DATUM can not be evaluated as a number. Please re-enter."},
      {"no slope", with([](Texts& t) { t.slope = ""; }),
       "You must enter a value for the \"Channel Slope from Valley Section to the Bridge\"."},
      {"slope text", with([](Texts& t) { t.slope = "0.00.2"; }),
       "The \"Channel Slope from Valley Section to the Bridge\" cannot be evaluated as a number. Please re-enter."},
      {"no distance", with([](Texts& t) { t.distance = ""; }),
       "You must enter a value for the \"Distance from Valley Section to the Bridge\"."},
      {"distance text", with([](Texts& t) { t.distance = "far"; }),
       "The \"Distance from Valley Section to the Bridge\" cannot be evaluated as a number. Please re-enter."},
      {"zero slope and distance pass", with([](Texts& t) { t.slope = "0"; t.distance = "-0"; }), ""},
  };
  // A fresh object is built for each case. The message starts as "untouched", so a passing case
  // can show that DataCheck did not write to it.
  for (const Case& c : cases) {
    cBridgeRiverValley r = Make(c.t);
    std::string msg = "untouched";
    EXPECT_EQ(r.DataCheck(msg), !c.message.empty()) << c.name;
    EXPECT_EQ(msg, c.message.empty() ? "untouched" : c.message) << c.name;
  }
}

// A bridge datum of 100 and a valley datum of 95 give an adjustment of 100 - 95 = 5.
TEST(cBridgeRiverValley, ComputedValues) {
  Texts t;
  t.skew = "45";
  t.bridgeDatum = "100";
  t.valleyDatum = "95";
  cBridgeRiverValley r = Make(t);
  r.setElevOffSet("typed");
  std::string msg;
  ASSERT_FALSE(r.DataCheck(msg)) << msg;
  EXPECT_EQ(r.DatumAdjustment(), 5);
  EXPECT_EQ(r.BridgeSkewDegreeValue(), 45);
  EXPECT_EQ(r.BridgeSkewRadValue(), 45 * 3.14159265358979 / 180);
  // The default slope 0.002 times the default distance -500 gives the expected offset of -1.
  EXPECT_DOUBLE_EQ(r.ElevOffSetValue(), -1);
  EXPECT_EQ(r.ElevOffSet(), "-1");  // the typed text is replaced

  // Both datums empty: no adjustment, also after an earlier check set one.
  r.setBridgeDatum("");
  // Clearing both datums must bring the adjustment from the earlier 5 back to 0, not keep the
  // stale value.
  r.setValleyDatum("");
  ASSERT_FALSE(r.DataCheck(msg));
  EXPECT_EQ(r.DatumAdjustment(), 0);
}

// The bridge station is 100 and the valley station is 1000. Station 150 maps to 1000 + (150 -
// 100)·cos 30° ≈ 1043.301. Because cosine is even, the result is the same for +30 and -30. Station
// 100 maps exactly onto 1000.
TEST(cBridgeRiverValley, AdjustedXProjectsAlongTheSkew) {
  cBridgeRiverValley fresh;
  EXPECT_EQ(fresh.AdjustedX(150), 150);  // before a check: skew 0, stations 0

  for (const char* skew : {"30", "-30"}) {
    Texts t;
    t.skew = skew;
    cBridgeRiverValley r = Make(t);
    std::string msg;
    ASSERT_FALSE(r.DataCheck(msg)) << msg;
    EXPECT_NEAR(r.AdjustedX(150), 1043.301, 5e-4) << skew;
    EXPECT_DOUBLE_EQ(r.AdjustedX(150), 1000 + 50 * std::cos(30 * 3.14159265358979 / 180)) << skew;
    EXPECT_DOUBLE_EQ(r.AdjustedX(100), 1000) << skew;
  }
}

// A slope and a distance of 1E200 each multiply to 1E400, which is beyond the double range.
// DataCheck throws a RuntimeFailure for this instead of returning a message.
TEST(cBridgeRiverValley, OverflowingOffsetFails) {
  Texts t;
  t.slope = "1E200";
  t.distance = "1E200";
  cBridgeRiverValley r = Make(t);
  std::string msg;
  try {
    r.DataCheck(msg);
    // This line is reached only if DataCheck returns normally.
    FAIL() << "no failure";
  } catch (const rt::RuntimeFailure& f) {
    EXPECT_EQ(f.number, 6);
  }
}

}  // namespace
