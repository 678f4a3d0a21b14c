#include "model/cPiers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/modIBCPiers.h"
#include "model/modPiers.h"
#include "runtime/RuntimeFailure.h"

namespace {

class cPiersTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { modIBCPiers::InitPierCurves(); }
};

std::vector<long> Sorted(cPiers& p) {
  p.SortAscending();
  std::vector<long> out;
  for (long k = 1; k <= p.NumActivePiers(); ++k) out.push_back(p.SortedIndex(k));
  return out;
}

int FailureNumber(auto&& call) {
  try {
    call();
  } catch (const rt::RuntimeFailure& f) {
    return f.number;
  }
  return 0;
}

TEST_F(cPiersTest, EmptySet) {
  cPiers p;
  EXPECT_TRUE(Sorted(p).empty());
  EXPECT_EQ(FailureNumber([&] { p.SortedIndex(1); }), 9);
  p.setAngleOfAttackDeg(20);
  EXPECT_FALSE(p.PierLengthsAreMissing());
  bool err = true;
  std::string msg = "as passed";
  p.ComputeKp(10, err, msg);  // An2 is 0, but with no pier nothing divides
  EXPECT_EQ(p.APiers(), 0);
  EXPECT_EQ(p.j(), 0);
  EXPECT_EQ(p.Kp(), 0);
  EXPECT_TRUE(err);
  EXPECT_EQ(msg, "as passed");
}

TEST_F(cPiersTest, SortDeleteAndCounts) {
  cPiers p;
  for (double station : {30.0, 10.0, 20.0, 10.0}) p.AddAPier(station, 50, 1, 2, 10);
  EXPECT_EQ(Sorted(p), (std::vector<long>{2, 4, 3, 1}));  // equal stations keep their order

  p.DeleteAPier(2);
  EXPECT_EQ(Sorted(p), (std::vector<long>{4, 3, 1}));
  EXPECT_EQ(p.NumPiers(), 4);
  EXPECT_EQ(p.NumActivePiers(), 3);
  EXPECT_FALSE(p.PierActive(2));
  EXPECT_EQ(p.PierStation(2), 10);  // a deleted record keeps its values

  // Deleting again, or a number outside the records, changes nothing.
  for (long i : {2L, 0L, 5L, -1L}) p.DeleteAPier(i);
  EXPECT_EQ(p.NumActivePiers(), 3);
  EXPECT_EQ(Sorted(p), (std::vector<long>{4, 3, 1}));

  // An edited station moves its record; all-equal stations stay in record order.
  p.setPierStation(1, 0);
  EXPECT_EQ(Sorted(p), (std::vector<long>{1, 4, 3}));
  cPiers same;
  for (int i = 0; i < 5; ++i) same.AddAPier(7, 0, 1, 1, 1);
  EXPECT_EQ(Sorted(same), (std::vector<long>{1, 2, 3, 4, 5}));

  EXPECT_EQ(FailureNumber([&] { p.PierWidth(5); }), 9);
  EXPECT_EQ(FailureNumber([&] { p.setCSU_K2(6, 1); }), 9);

  p.ClassReset();
  EXPECT_EQ(p.NumPiers(), 0);
  EXPECT_TRUE(Sorted(p).empty());
}

TEST_F(cPiersTest, RecordProperties) {
  cPiers p;
  p.AddAPier(12.5, 101, 7, 2.5, 30);
  EXPECT_EQ(p.PierStation(1), 12.5);
  EXPECT_EQ(p.PierTOP(1), 101);
  EXPECT_EQ(p.PierType(1), 7);
  EXPECT_EQ(p.PierWidth(1), 2.5);
  EXPECT_EQ(p.PierLength(1), 30);
  EXPECT_EQ(p.PierBottomElev(1), 0);
  EXPECT_EQ(p.LaursenPierK(1), 0);
  p.setPierBottomElev(1, 90);
  p.setLaursenPierK(1, 0.9);
  p.setCSU_K1(1, 1.1);
  p.setCSU_K2(1, 1.2);
  p.setCSU_K3(1, 1.3);
  p.setPierType(1, 2);
  EXPECT_EQ(p.PierBottomElev(1), 90);
  EXPECT_EQ(p.LaursenPierK(1), 0.9);
  EXPECT_EQ(p.CSU_K1(1) + p.CSU_K2(1) + p.CSU_K3(1), 1.1 + 1.2 + 1.3);
  EXPECT_EQ(p.PierType(1), 2);
}

// One pier of type 1 (curve 1), bottom 0, in water 1 ft deep: its area is its effective width.
double EffectiveWidth(double angleDeg, double width, double length) {
  cPiers p;
  p.AddAPier(0, 10, 1, width, length);
  p.setAngleOfAttackDeg(angleDeg);
  p.setAn2(100);
  p.setM(0.5);
  bool err = false;
  std::string msg;
  p.ComputeKp(1, err, msg);
  return p.APiers();
}

TEST_F(cPiersTest, EffectiveWidthWithAngleOfAttack) {
  EXPECT_NEAR(EffectiveWidth(10, 2, 20), 3.47296, 1e-5);
  EXPECT_DOUBLE_EQ(EffectiveWidth(10, 2, 20), 20 * std::sin(10 * 3.14159265358979 / 180));
  EXPECT_EQ(EffectiveWidth(0, 2, 20), 2);
  EXPECT_EQ(EffectiveWidth(10, 2, 0.05), 2);  // too short to count
  EXPECT_EQ(EffectiveWidth(5, 3, 20), 3);      // 20 sin 5 deg is narrower than the pier
  EXPECT_EQ(EffectiveWidth(0.5, 2, 20), 2);    // below 0.01 radian the angle is ignored
}

TEST_F(cPiersTest, KpIsTheAreaWeightedMeanOfTheCurves) {
  cPiers p;
  p.AddAPier(10, 50, 1, 3, 0);  // curve 1, area 6
  p.AddAPier(20, 50, 8, 5, 0);  // T pier: curve 2, area 10
  p.AddAPier(30, 50, 1, 2, 0);  // curve 1, area 4
  p.AddAPier(40, 50, 1, 9, 0);  // bottom at the water surface: no area
  p.AddAPier(50, 50, 1, 9, 0);  // deleted: no area
  p.DeleteAPier(5);
  for (long i = 1; i <= 3; ++i) p.setPierBottomElev(i, 98);
  p.setPierBottomElev(4, 100);
  p.setPierBottomElev(5, 0);
  p.setAn2(400);
  p.setM(0.6);
  bool err = true;
  std::string msg = "stale";
  p.ComputeKp(100, err, msg);
  EXPECT_EQ(p.APiers(), 20);
  EXPECT_EQ(p.j(), 20.0 / 400);

  double dK = 0, sigma = 0;
  bool e = false;
  std::string m;
  const double k1 = modIBCPiers::GetDelKp(1, 0.05, 0.6, dK, sigma, e, m);
  const double k2 = modIBCPiers::GetDelKp(2, 0.05, 0.6, dK, sigma, e, m);
  EXPECT_GT(k1, 0);
  EXPECT_DOUBLE_EQ(p.Kp(), 0.5 * k1 + 0.5 * k2);
  EXPECT_FALSE(err);
  EXPECT_EQ(msg, "");
}

TEST_F(cPiersTest, ComputeKpFailures) {
  cPiers p;
  p.AddAPier(10, 50, 1, 2, 0);
  p.setAn2(100);
  p.setM(0.05);  // refused by the pier curve: -1 enters the sum, the message comes back
  bool err = false;
  std::string msg;
  p.ComputeKp(5, err, msg);
  EXPECT_TRUE(err);
  EXPECT_EQ(msg, "Piers: GetDelKp M = 0.05, M must be >=0.10");
  EXPECT_EQ(p.Kp(), -1);

  // No projected area: Division by zero, also when the pier stands above the water.
  p.setAn2(0);
  p.setM(0.5);
  EXPECT_EQ(FailureNumber([&] { p.ComputeKp(5, err, msg); }), 11);
  EXPECT_EQ(FailureNumber([&] { p.ComputeKp(-5, err, msg); }), 11);

  // A pier type outside the table is a subscript failure, not a silent zero.
  p.setAn2(100);
  p.setPierType(1, 12);
  EXPECT_EQ(FailureNumber([&] { p.ComputeKp(5, err, msg); }), 9);
  p.setPierType(1, 0);
  EXPECT_EQ(FailureNumber([&] { p.ComputeKp(5, err, msg); }), 9);
}

TEST_F(cPiersTest, PierLengthsAreMissing) {
  cPiers p;
  p.AddAPier(10, 50, 1, 2, 0);
  p.setAngleOfAttackDeg(5);
  EXPECT_TRUE(p.PierLengthsAreMissing());
  p.setAngleOfAttackDeg(0.09);
  EXPECT_FALSE(p.PierLengthsAreMissing());
  p.setAngleOfAttackDeg(5);
  p.DeleteAPier(1);
  EXPECT_FALSE(p.PierLengthsAreMissing());
  p.AddAPier(20, 50, 1, 2, 0.001);
  EXPECT_FALSE(p.PierLengthsAreMissing());
  p.AddAPier(30, 50, 1, 2, 0.0009);
  EXPECT_TRUE(p.PierLengthsAreMissing());
  p.setAngleOfAttackDeg(0);
  EXPECT_FALSE(p.PierLengthsAreMissing());
}

TEST_F(cPiersTest, ProjectSetIsReplacedByCreate) {
  modPiers::CreatePiers();
  modPiers::GetPiers().AddAPier(1, 2, 3, 4, 5);
  modPiers::GetPiers().setAngleOfAttackDeg(15);
  EXPECT_EQ(modPiers::GetPiers().NumPiers(), 1);
  modPiers::CreatePiers();
  EXPECT_EQ(modPiers::GetPiers().NumPiers(), 0);
  EXPECT_EQ(modPiers::GetPiers().AngleOfAttackDeg(), 0);
}

}  // namespace
