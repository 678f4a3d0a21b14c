/*
 * Tests cBridgeXSection. The cross-section is read from a point grid and four deck texts with
 * GetDataFromGrid, and the abutment type and low structure elevation are set separately. CheckData
 * validates all of these in a fixed order. After a passing check, ProcessRawData adds a wall at
 * each end and computes the extents, and only then can the section be queried. The queries are
 * wetted area and perimeter at a water surface, the b-line elevation and its stations,
 * water-surface plot lines, elevation at a station, and segment intersections. ResetClass clears
 * everything back to the unread state.
 */
#include "model/cBridgeXSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "model/cWSLine.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/TextGrid.h"

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;
using Deck = std::array<std::string, 4>;

// The bridge window's point grid: 51 rows, point number, station, elevation.
rt::MemoryGrid MakeGrid(const Rows& rows) {
  // Rows after the given ones stay blank, and the check skips them just as it skips blank rows in
  // the middle.
  rt::MemoryGrid g(51, 3);
  for (size_t i = 0; i < rows.size(); ++i) g.SetRow(static_cast<long>(i) + 1, {rows[i].first, rows[i].second});
  return g;
}

// The defaults are no deck, abutment type 1 and low structure "20", and together they pass the
// check. Read does not call CheckData itself.
cBridgeXSection Read(const Rows& rows, const Deck& deck = {}, long abut = 1, const std::string& low = "20") {
  cBridgeXSection b;
  b.GetDataFromGrid(MakeGrid(rows), deck);
  b.setAbutmentType(abut);
  b.setLowStructureElevation(low);
  return b;
}

// ProcessRawData is only reached after a passing check, so a failing input is reported here rather
// than being processed.
cBridgeXSection Processed(const Rows& rows) {
  cBridgeXSection b = Read(rows);
  std::string msg;
  EXPECT_FALSE(b.CheckData(msg)) << msg;
  b.ProcessRawData();
  return b;
}

// A V shape whose bottom is elevation 0 at station 10, with rims of 10 at stations 0 and 20.
const Rows kV = {{"0", "10"}, {"10", "0"}, {"20", "10"}};
// Two pools around an island whose top is at 8.
const Rows kIsland = {{"0", "10"}, {"10", "0"}, {"20", "8"}, {"30", "0"}, {"40", "10"}};

struct CheckCase {
  const char* name;
  Rows rows;
  Deck deck;
  long abut;
  std::string low;
  std::string message;  // empty: the check passes
};

TEST(cBridgeXSection, CheckDataRulesInOrder) {
  const Deck noDeck{};
  // The shared tail of every "not a number" message.
  const std::string num = " can not be evaluated as a number. Please re-enter.";
  const std::vector<CheckCase> cases = {
      {"no rows", {}, noDeck, 1, "20", "There are no data points in the cross-section."},
      {"only blank rows", {{"  ", " "}, {"", ""}}, noDeck, 1, "20", "There are no data points in the cross-section."},
      {"missing station after a blank row", {{"0", "5"}, {"", ""}, {"", "3"}}, noDeck, 1, "20",
       "You are missing a value for the \"Station\" for Point 3"},
      {"missing elevation", {{"0", ""}}, noDeck, 1, "20", "You are missing a value for the \"Elevation\" for Point 1"},
      // every point's texts are looked at before any number is parsed
      {"missing before non-numeric", {{"x", "5"}, {"3", ""}}, noDeck, 1, "20",
       "You are missing a value for the \"Elevation\" for Point 2"},
      {"station not numeric", {{"0", "5"}, {"1,5", "4"}}, noDeck, 1, "20",
       "The value entered for \"Station\" for Point 2" + num},
      {"elevation not numeric", {{"0", "5"}, {"", ""}, {"2", "abc"}}, noDeck, 1, "20",
       "The value entered for \"Elevation\" for Point 3" + num},
      {"station decreases", {{"0", "5"}, {"", ""}, {"10", "4"}, {"9", "5"}}, noDeck, 1, "20",
       "\"Station\" values can not decrease (although they can be equal). Check the \"Station\" values for Point 3 and "
       "Point 4."},
      {"equal stations pass", {{"0", "5"}, {"0", "1"}, {"10", "5"}}, noDeck, 1, "20", ""},
      {"left deck station not numeric", kV, {"a", "12", "20", "12"}, 1, "20",
       "The \"Station\" value for the LEFT Abutment of the Bottom of the Bridge Deck" + num},
      {"right deck elevation not numeric", kV, {"0", "12", "20", "x"}, 1, "20",
       "The \"Elevation\" value for the RIGHT Abutment of the Bottom of the Bridge Deck" + num},
      // the deck rules run before the abutment type
      {"deck before abutment", kV, {"0", "12", "-", ""}, 0, "20",
       "The \"Station\" value for the RIGHT Abutment of the Bottom of the Bridge Deck" + num},
      {"no abutment type", kV, noDeck, 0, "20", "Please select a Bridge Abutment Type."},
      {"no low structure", kV, noDeck, 5, "", "You need to enter a value for \"Low Structure Elevation\"."},
      {"low structure not numeric", kV, noDeck, 1, "12ft",
       "The value entered for \"Low Structure Elevation\"" + num},
      {"a single point passes", {{"5", "5"}}, noDeck, 1, "20", ""},
  };
  // The message starts as "untouched" so the passing cases can show that CheckData did not write
  // to it.
  for (const CheckCase& c : cases) {
    cBridgeXSection b = Read(c.rows, c.deck, c.abut, c.low);
    std::string msg = "untouched";
    const bool err = b.CheckData(msg);
    EXPECT_EQ(err, !c.message.empty()) << c.name;
    EXPECT_EQ(msg, c.message.empty() ? "untouched" : c.message) << c.name;
  }
}

// The deck is valid only when all four texts are given. A side given by halves makes it invalid
// but is not an error.
TEST(cBridgeXSection, DeckPoints) {
  struct DeckCase {
    Deck deck;
    bool valid;
  };
  const DeckCase cases[] = {
      {{"", "", "", ""}, false},
      {{"1", "", "19", "12.5"}, false},  // a half-given side is not valid and not an error
      {{"1", "12", "19", "12.5"}, true},
  };
  for (const DeckCase& c : cases) {
    cBridgeXSection b = Read(kV, c.deck);
    std::string msg;
    ASSERT_FALSE(b.CheckData(msg)) << msg;
    EXPECT_EQ(b.ValidDeckData(), c.valid) << c.deck[0] << "/" << c.deck[1];
  }
  cBridgeXSection b = Read(kV, {"1", "12", "19", "12.5"}, 3, " 15.5 ");
  std::string msg;
  ASSERT_FALSE(b.CheckData(msg));
  // The vector starts with one element, 9, and LowerDeckData replaces the whole contents with the
  // four deck values.
  std::vector<double> d{9};
  b.LowerDeckData(d);
  EXPECT_EQ(d, (std::vector<double>{1, 12, 19, 12.5}));
  // The surrounding spaces in " 15.5 " do not stop it being read as 15.5.
  EXPECT_EQ(b.LowStructureElevationValue(), 15.5);
  EXPECT_EQ(b.AbutmentType(), 3);
}

// The four points sit at indices 1 to 4, and indices 0 and 5 hold the walls. Each wall stands at
// an end station and rises to Ymax 15 plus 1000, which is 1015. NumDataPoints reports 5. The
// extents come from the real points only, so Ymax stays 15.
TEST(cBridgeXSection, ProcessingAddsWallsAndExtents) {
  const cBridgeXSection b = Processed({{"5", "12"}, {"10", "3"}, {"20", "4"}, {"30", "15"}});
  EXPECT_EQ(b.NumDataPoints(), 5);
  EXPECT_EQ(b.GetPointX(0), 5);
  EXPECT_EQ(b.GetPointY(0), 1015);
  EXPECT_EQ(b.GetPointX(5), 30);
  EXPECT_EQ(b.GetPointY(5), 1015);
  EXPECT_EQ(b.Xmin(), 5);
  EXPECT_EQ(b.Xmax(), 30);
  EXPECT_EQ(b.Ymin(), 3);
  EXPECT_EQ(b.Ymax(), 15);
  // Index 6 is past the last wall and fails instead of reading outside the points.
  EXPECT_THROW(b.GetPointX(6), rt::RuntimeFailure);

  const cBridgeXSection unprocessed = Read(kV);
  EXPECT_EQ(unprocessed.NumDataPoints(), 0);
  EXPECT_EQ(unprocessed.Xmax(), 0);
}

// At a water surface of 5 the water spans stations 5 to 15, so the area is 10·5/2 = 25. Each bank
// is wet along √(5² + 5²) = √50.
TEST(cBridgeXSection, VSectionAreaPerimeterAndBLine) {
  const cBridgeXSection b = Processed(kV);
  double area = -1, perim = -1;
  b.FindWettedAreaGivenWS(5, area, perim);
  EXPECT_NEAR(area, 25, 1e-12);
  EXPECT_NEAR(perim, 2 * std::sqrt(50.0), 1e-12);
  EXPECT_NEAR(perim, 14.1421, 5e-5);

  double bElev = 0, left = -1, right = -1;
  // At a water surface of 6 the b-line lies at 4, which is two-thirds of the depth. The left bank
  // y = 10 - x reaches 4 at station 6, and the mirrored right bank reaches it at station 14.
  b.FindBLeftRight(6, bElev, left, right);
  EXPECT_NEAR(bElev, 4, 1e-12);
  EXPECT_NEAR(left, 6, 1e-12);
  EXPECT_NEAR(right, 14, 1e-12);

  // At or below the lowest point nothing is wet and the b-line stations stay as passed.
  for (double ws : {0.0, -2.0}) {
    b.FindWettedAreaGivenWS(ws, area, perim);
    EXPECT_EQ(area, 0);
    EXPECT_EQ(perim, 0);
    left = -7;
    right = -8;
    b.FindBLeftRight(ws, bElev, left, right);
    EXPECT_EQ(left, -7);
    EXPECT_EQ(right, -8);
  }

  // Above the ground the walls add their wet height to the perimeter, nothing to the area.
  b.FindWettedAreaGivenWS(12, area, perim);
  // The water is the V's 100 plus a strip 20·2 = 40, which makes 140, or 20·12 - 100. The banks
  // give √200 each, and each wall adds its 2 ft of wetted height.
  EXPECT_NEAR(area, 20 * 12 - 100, 1e-9);
  EXPECT_NEAR(perim, 2 * std::sqrt(200.0) + 4, 1e-9);
}

TEST(cBridgeXSection, IslandMakesTwoPoolsAndTheBLineSpansBoth) {
  const cBridgeXSection b = Processed(kIsland);
  double area = 0, perim = 0;
  b.FindWettedAreaGivenWS(7, area, perim);
  // In the left pool the falling bank is wet from station 3 to 10, giving 7·7/2 = 24.5. The island
  // bank rises 0.8 per foot, so it reaches 7 at 18.75, giving 8.75·7/2 = 30.625. The right pool
  // mirrors these.
  EXPECT_NEAR(area, 24.5 + 30.625 + 30.625 + 24.5, 1e-9);

  cWSLine ws;
  ws.setWSElev(7);
  b.GetWSPlotLines(ws);
  ASSERT_EQ(ws.NumberOfLines(), 2);
  // There is one line per pool, and each ends where the water surface meets the island's banks.
  const double expected[2][4] = {{3, 7, 18.75, 7}, {21.25, 7, 37, 7}};
  for (long l = 1; l <= 2; ++l)
    for (long p = 1; p <= 4; ++p) EXPECT_NEAR(ws.GetLinePoint(l, p), expected[l - 1][p - 1], 1e-12) << l << "," << p;

  // The b-line (at 14/3) also stands below the island top: leftmost falling to rightmost rising.
  double bElev = 0, left = 0, right = 0;
  b.FindBLeftRight(7, bElev, left, right);
  EXPECT_NEAR(bElev, 14.0 / 3, 1e-12);
  // The b-line at 14/3 lies below the island top of 8, yet its stations are taken on the first
  // falling bank, 10 - 14/3, and the last rising bank, 30 + 14/3.
  EXPECT_NEAR(left, 10 - 14.0 / 3, 1e-12);
  EXPECT_NEAR(right, 30 + 14.0 / 3, 1e-12);
}

TEST(cBridgeXSection, ElevFromStation) {
  // A vertical bank at station 30 (from 4 down to 1).
  const cBridgeXSection b = Processed({{"0", "10"}, {"10", "2"}, {"30", "4"}, {"30", "1"}, {"40", "9"}});
  // Station 5 lies between 10 and 2, giving 6. Station 20 lies between 2 and 4, giving 3. Station
  // 35 lies between 1 and 9, giving 5.
  const std::pair<double, double> cases[] = {
      {0, 10},     // the first station: the zero-width wall is passed over, no 0/0
      {5, 6},      {10, 2}, {20, 3},
      {30, 4},     // the first of the points at a vertical bank
      {35, 5},     {40, 9},  // the last station
      {-50, 10},   // outside: the nearer end point's elevation
      {1e6, 9},
  };
  for (const auto& [station, elev] : cases) EXPECT_DOUBLE_EQ(b.ElevFromStation(station), elev) << station;

  EXPECT_EQ(Processed({{"5", "7"}}).ElevFromStation(5), 7);  // a section of one point
  // A vertical first bank: the first station is the first point's elevation.
  EXPECT_EQ(Processed({{"0", "10"}, {"0", "2"}, {"10", "2"}}).ElevFromStation(0), 10);
  // Before processing there are no points to interpolate, so the call fails.
  const cBridgeXSection unprocessed = Read(kV);
  EXPECT_THROW(unprocessed.ElevFromStation(5), rt::RuntimeFailure);
}

TEST(cBridgeXSection, FindIntersectWarnsAndClampsOutsideTheSegment) {
  const cBridgeXSection b = Processed(kV);
  rt::RecordingNotifier rec;
  // The scope routes notifications into rec, so the warning can be read back.
  rt::ScopedNotifier scope(rec);
  double x = 0, y = 0;
  // A water surface of -5 lies 15 below the segment's top of 10, and the segment is 10 high, so
  // the ratio reported is 1.5. The answer is clamped to the low end, (10, 0).
  b.FindIntersect(-5, 1, x, y);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, "Bridge Cross-Section, Warning: Alpha = 1.5, out of range for segment 1.");
  EXPECT_EQ(rec.messages[0].title, "");
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 0);
  // Within 0.00001 of the high end the high end itself is the answer.
  b.FindIntersect(10 - 5e-6, 1, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 10);
  EXPECT_EQ(rec.messages.size(), 1u);
}

// After ResetClass the deck, the abutment type, the low structure text and the points are all
// gone, so the next check fails on the empty section.
TEST(cBridgeXSection, ResetAndRereadStartAfresh) {
  cBridgeXSection b = Read(kV, {"1", "2", "3", "4"}, 4, "9");
  std::string msg;
  ASSERT_FALSE(b.CheckData(msg));
  b.ResetClass();
  EXPECT_FALSE(b.ValidDeckData());
  EXPECT_EQ(b.AbutmentType(), 0);
  EXPECT_EQ(b.LowStructureElevation(), "");
  EXPECT_EQ(b.CheckData(msg), true);
  EXPECT_EQ(msg, "There are no data points in the cross-section.");
}

}  // namespace
