#include "model/cBridgePlotPoints.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "runtime/RuntimeFailure.h"

namespace {

using Lines = std::vector<std::array<double, 4>>;

Lines Outline(double thetaDeg, bool left, bool riverAlign, double x0, double y0, double b, double l1, double l2) {
  cBridgePlotPoints p;
  p.setXStart(x0);
  p.setYStart(y0);
  p.setthetarad(thetaDeg * 3.14159265358979 / 180);
  p.setBWidth(b);
  p.setL1(l1);
  p.setL2(l2);
  p.setAbutRiverAlign(riverAlign);
  p.setLeftSide(left);
  p.Compute();
  Lines out;
  for (long i = 1; i <= p.NumOfLines(); ++i) out.push_back({p.LineX1(i), p.LineY1(i), p.LineX2(i), p.LineY2(i)});
  return out;
}

void ExpectLines(const Lines& got, const Lines& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i)
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(got[i][k], want[i][k], 1e-9) << what << " line " << i + 1 << " [" << k << "]";
}

TEST(cBridgePlotPoints, SquareCrossing) {
  ExpectLines(Outline(0, false, true, 1000, 500, 400, 1000, 1000),
              {{3000, 900, 2000, 900}, {2000, 900, 2000, 100}, {2000, 100, 3000, 100}}, "right");
  ExpectLines(Outline(0, true, true, 1000, 500, 400, 1000, 1000),
              {{-1000, 900, 0, 900}, {0, 900, 0, 100}, {0, 100, -1000, 100}}, "left");
}

TEST(cBridgePlotPoints, SkewedFaceAlongTheRiverOrSquareToTheRoad) {
  const double s = std::sin(60 * 3.14159265358979 / 180);
  const Lines along = Outline(60, false, true, 0, 0, 10, 100, 100);
  EXPECT_NEAR(along[1][0], 50, 1e-9);  // the face is vertical, parallel to the river
  EXPECT_NEAR(along[1][2], 50, 1e-9);
  EXPECT_NEAR(along[1][1] - along[1][3], 2 * 10 / 0.5, 1e-9);
  EXPECT_NEAR(along[0][0], 200 * 0.5 + 10 * s, 1e-9);
  EXPECT_NEAR(along[0][1], -200 * s + 10 * 0.5, 1e-9);

  const Lines square = Outline(60, false, false, 0, 0, 10, 100, 100);
  EXPECT_NEAR(square[1][0], 50 + 10 * s, 1e-9);
  EXPECT_NEAR(square[1][2], 50 - 10 * s, 1e-9);
  // The face is square to the centre line: perpendicular to its direction (cos, -sin).
  const double dx = square[1][2] - square[1][0], dy = square[1][3] - square[1][1];
  EXPECT_NEAR(dx * 0.5 + dy * -s, 0, 1e-9);
}

TEST(cBridgePlotPoints, SidesAndSignsAreTurnsAndMirrors) {
  const double x0 = 300, y0 = -40;
  for (bool align : {true, false}) {
    const Lines right = Outline(25, false, align, x0, y0, 8, 60, 90);
    // For a positive skew the left outline is the right one turned half a turn about the origin.
    const Lines left = Outline(25, true, align, x0, y0, 8, 60, 90);
    Lines turned;
    for (size_t i = 0; i < 3; ++i) {
      const auto& l = right[2 - i];
      turned.push_back({2 * x0 - l[2], 2 * y0 - l[3], 2 * x0 - l[0], 2 * y0 - l[1]});
    }
    ExpectLines(left, turned, "left = right turned");

    // A negative skew mirrors the outline in the horizontal line through the origin...
    const Lines rightNeg = Outline(-25, false, align, x0, y0, 8, 60, 90);
    Lines mirrored;
    for (const auto& l : right) mirrored.push_back({l[0], 2 * y0 - l[1], l[2], 2 * y0 - l[3]});
    ExpectLines(rightNeg, mirrored, "right, negative skew");
    // ...and its left side mirrors that in the vertical line through the origin.
    const Lines leftNeg = Outline(-25, true, align, x0, y0, 8, 60, 90);
    Lines flipped;
    for (const auto& l : right) flipped.push_back({2 * x0 - l[0], l[1], 2 * x0 - l[2], l[3]});
    ExpectLines(leftNeg, flipped, "left, negative skew");
  }
}

TEST(cBridgePlotPoints, NoLinesBeforeCompute) {
  cBridgePlotPoints p;
  EXPECT_EQ(p.NumOfLines(), 0);
  EXPECT_THROW(p.LineX1(1), rt::RuntimeFailure);
}

}  // namespace
