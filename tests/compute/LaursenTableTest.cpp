/*
 * Checks the Laursen skew lookup, the CSU armouring factor K4 and the pier-scour record list. The
 * fixture loads the skew table before each table test because the table queries read it, while the
 * K4 and list tests need no table. Failures come back as rt::RuntimeFailure, and the tests compare
 * its number field.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "compute/cLarsonPierScour.h"
#include "compute/modLarsonPierK.h"
#include "runtime/RuntimeFailure.h"

namespace {

class LaursenTable : public ::testing::Test {
 protected:
  void SetUp() override { modLarsonPierK::LoadLaursenSkewTable(); }
};

TEST_F(LaursenTable, LayoutOfTheTable) {
  EXPECT_EQ(modLarsonPierK::LaursenSkewTableAngles(), 9);
  EXPECT_EQ(modLarsonPierK::LaursenSkewTableRatios(), 6);
  // Row 0 and column 0 hold the headings. Value(0, 9) is the last of the 9 angles, 45, and
  // Value(6, 0) is the last of the 6 ratios, 14. Row 7 is past the end and throws.
  EXPECT_EQ(modLarsonPierK::LaursenSkewTableValue(0, 0), 0);
  EXPECT_EQ(modLarsonPierK::LaursenSkewTableValue(0, 9), 45);
  EXPECT_EQ(modLarsonPierK::LaursenSkewTableValue(6, 0), 14);
  EXPECT_EQ(modLarsonPierK::LaursenSkewTableValue(6, 9), 4.6);
  EXPECT_THROW(modLarsonPierK::LaursenSkewTableValue(7, 0), rt::RuntimeFailure);
}

// Each case is an angle, a pier length L, a width b and the expected K. L/b picks the ratio rows,
// clamped to 4..14 and interpolated, so 7/1 lies halfway between rows 6 and 8, giving 1.6.
TEST_F(LaursenTable, Lookup) {
  struct Case {
    long angle;
    double L, b, k;
  };
  const Case cases[] = {
      {10, 7, 1, 1.6},     // between rows 6 and 8: 1.5 .. 1.7
      {10, 3, 1, 1.4},     // at or below 4: row 4
      {10, 20, 1, 2.3},    // at or above 14: row 14
      {30, 6.05, 1, 2.4},  // within 0.1 of a row: that row as is
      {45, 9, 1, 3.55},    // 3.3 .. 3.8 halfway
      {5, 4, 1, 1.2},      {45, 14, 1, 4.6},
      {25, 11, 1, 2.95},   // 2.8 .. 3.1 halfway, rounded to 2 decimals
  };
  for (const auto& c : cases)
    EXPECT_NEAR(modLarsonPierK::GetLaursenKfromSkew(c.angle, c.L, c.b), c.k, 1e-12) << c.angle << " " << c.L;
}

TEST_F(LaursenTable, AnglesOutsideTheTableAndZeroWidthsFail) {
  // Angle 7 fails just as 0 and 50 do, so an angle between table columns is rejected rather than
  // interpolated, with failure number 5. A zero width gives 11.
  for (long angle : {0L, 7L, 50L}) {
    try {
      modLarsonPierK::GetLaursenKfromSkew(angle, 8, 1);
      FAIL() << angle;
    } catch (const rt::RuntimeFailure& f) {
      EXPECT_EQ(f.number, 5);
    }
  }
  try {
    modLarsonPierK::GetLaursenKfromSkew(10, 8, 0);
    FAIL();
  } catch (const rt::RuntimeFailure& f) {
    EXPECT_EQ(f.number, 11);
  }
}

TEST(CsuK4, ArmouringFactor) {
  // A hand computation of the armouring formula.
  const double V1 = 6, y = 8, b = 3, D50 = 0.5 / 12, D95 = 0.8 / 12;
  const double Vc50 = 11.17 * std::pow(y, 1.0 / 6.0) * std::pow(D50, 1.0 / 3.0);
  const double Vc95 = 11.17 * std::pow(y, 1.0 / 6.0) * std::pow(D95, 1.0 / 3.0);
  const double Vi50 = 0.645 * std::pow(D50 / b, 0.053) * Vc50;
  const double Vi95 = 0.645 * std::pow(D95 / b, 0.053) * Vc95;
  const double VR = (V1 - Vi50) / (Vc50 - Vi95);
  ASSERT_GT(VR, 0);
  double expected = 0.4 * std::pow(VR, 0.15);
  expected = std::min(1.0, std::max(0.4, expected));
  EXPECT_NEAR(modLarsonPierK::GetCSU_K4(V1, y, b, D50, D95), expected, 1e-12);
  EXPECT_EQ(modLarsonPierK::GetCSU_K4(0, y, b, D50, D95), 1.0);  // VR <= 0
  EXPECT_THROW(modLarsonPierK::GetCSU_K4(V1, y, 0, D50, D95), rt::RuntimeFailure);
}

TEST(cLarsonPierScour, RecordsInOrder) {
  cLarsonPierScour list;
  EXPECT_EQ(list.NumPiers(), 0);
  list.AddPier(4, 5.5, 1.1, 1.0, 1.21, 2.2, 100);
  list.AddPier(2, 5.5, 1.3, 0.9, 1.1, 2.4, 200);
  EXPECT_EQ(list.NumPiers(), 2);
  EXPECT_EQ(list.SortedIndexNum(1), 4);
  EXPECT_EQ(list.CSUPierScour(2), 2.4);
  EXPECT_EQ(list.CSU_KTotal(1), 1.21);
  EXPECT_THROW(list.LaursenPierScour(3), rt::RuntimeFailure);
}

}  // namespace
