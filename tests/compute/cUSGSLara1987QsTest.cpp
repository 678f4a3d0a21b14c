/*
 * Tests cUSGSLara1987Qs against the modUSGSLara1987 table of five regions and six return periods.
 * Each case types area texts per region, runs CheckData for a message, then ComputeQs. Each
 * region's equation is evaluated at the total area and weighted by that region's share.
 */
#include "compute/cUSGSLara1987Qs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compute/modUSGSLara1987.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace {

class Lara1987 : public ::testing::Test {
 protected:
  void SetUp() override { modUSGSLara1987::InitLara1987Equations(); }

  // Areas of regions 1..n as typed; returns the check's message ("" when it passes).
  static std::string Check(cUSGSLara1987Qs& q, const std::vector<std::string>& areas) {
    for (size_t i = 0; i < areas.size(); ++i) q.setDrainageArea(static_cast<long>(i + 1), areas[i]);
    std::string msg = "stale";
    const bool isError = q.CheckData(msg);
    // The returned error flag must agree with the message: true exactly when the message is
    // non-empty. The "stale" seed proves that a pass clears it.
    EXPECT_EQ(isError, !msg.empty()) << msg;
    return msg;
  }
};

// Gives the rt::RuntimeFailure number thrown by f, or 0 if none is thrown.
int FailureOf(auto&& f) {
  try {
    f();
  } catch (const rt::RuntimeFailure& e) {
    return e.number;
  }
  return 0;
}

TEST_F(Lara1987, TableShape) {
  EXPECT_EQ(modUSGSLara1987::NumLara1987Regions(), 5);
  ASSERT_EQ(modUSGSLara1987::NumLara1987RPs(), 6);
  const long rps[] = {2, 5, 10, 25, 50, 100};
  for (long i = 1; i <= 6; ++i) EXPECT_EQ(modUSGSLara1987::Lara1987RP(i), rps[i - 1]);
  EXPECT_EQ(FailureOf([] { modUSGSLara1987::Lara1987RP(7); }), rt::kSubscriptOutOfRange);
  // Unlike the Eash table, an out-of-range region or return period throws here.
  EXPECT_EQ(FailureOf([] { modUSGSLara1987::Lara1987Q(6, 1, 10); }), rt::kSubscriptOutOfRange);
  EXPECT_EQ(FailureOf([] { modUSGSLara1987::Lara1987Q(1, 7, 10); }), rt::kSubscriptOutOfRange);
}

// Per region, the sum of its six coefficients a and of its six exponents b:
// a transcription slip anywhere in the table moves one of these.
TEST_F(Lara1987, CoefficientsPerRegion) {
  const double sumA[] = {5990, 4239, 2876, 748, 250};
  const double sumB[] = {3.59, 3.27, 3.4, 4.18, 4.47};
  for (long r = 1; r <= 5; ++r) {
    double a = 0, b = 0;
    for (long i = 1; i <= 6; ++i) {
      // At DA = 1, Q is the coefficient a itself, since 1^b = 1; the ratio at DA = 10 is 10^b.
      const double q1 = modUSGSLara1987::Lara1987Q(r, i, 1);
      a += q1;
      b += std::log10(modUSGSLara1987::Lara1987Q(r, i, 10) / q1);
    }
    EXPECT_DOUBLE_EQ(a, sumA[r - 1]) << "region " << r;
    EXPECT_NEAR(b, sumB[r - 1], 1e-12) << "region " << r;
  }
  // Region 1 at 25 years has its own exponent.
  EXPECT_DOUBLE_EQ(modUSGSLara1987::Lara1987Q(1, 4, 100), 1140 * std::pow(100.0, 0.57));
}

TEST_F(Lara1987, AreaWeightedAtTotalArea) {
  struct Case {
    std::vector<std::string> areas;
    double total;
    double q2;
    std::string shown;
  };
  // The first-return-period equations of regions 1 and 4 at DA 100.
  const double r1 = 211 * std::pow(100.0, 0.62);
  const double r4 = 31 * std::pow(100.0, 0.77);
  const Case cases[] = {
      {{"100"}, 100, 1.0 * r1, "3,667"},
      {{"60", "", "", "40"}, 100, 0.6 * r1 + 0.4 * r4, "2,630"},
      // A region entered as 0 contributes nothing, like an empty one.
      {{"60", "0", "", "40", "0"}, 100, 0.6 * r1 + 0.4 * r4, "2,630"},
      {{" 1,000.0 "}, 1000, 211 * std::pow(1000.0, 0.62), "15,286"},
  };
  for (const auto& c : cases) {
    cUSGSLara1987Qs q;
    ASSERT_EQ(Check(q, c.areas), "");
    q.ComputeQs();
    EXPECT_EQ(q.TotalDrainageArea(), c.total);
    EXPECT_EQ(q.QbyRPEqnum(1), c.q2);
    EXPECT_EQ(rt::FormatFixed(q.QbyRPEqnum(1), 0, true), c.shown);
  }
}

TEST_F(Lara1987, EveryReturnPeriodOfAMixedWatershed) {
  cUSGSLara1987Qs q;
  ASSERT_EQ(Check(q, {"10", "20", "30", "15", "25"}), "");
  q.ComputeQs();
  for (long i = 1; i <= 6; ++i) {
    double expected = 0;
    for (long r = 1; r <= 5; ++r) {
      // The weight is read back from the stored text; the areas total 100.
      const double w = std::stod(q.DrainageArea(r)) / 100;
      expected += w * modUSGSLara1987::Lara1987Q(r, i, 100);
    }
    EXPECT_NEAR(q.QbyRPEqnum(i), expected, 1e-9 * expected) << i;
  }
  // Discharges grow with the return period.
  for (long i = 2; i <= 6; ++i) EXPECT_GT(q.QbyRPEqnum(i), q.QbyRPEqnum(i - 1));
}

// Regions are checked in order and the first failure stops the check; the total is checked only
// after every region passes.
TEST_F(Lara1987, CheckMessages) {
  const std::string total = "Total drainage area is = 0. Can not compute Q's.";
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, total},
      {{"0", "0", "0", "0", "0"}, total},
      {{"", "abc"}, "Drainage area for Region 2 can not be evaluated as a number. Please re-enter."},
      {{"", "", "1,5"}, "Drainage area for Region 3 can not be evaluated as a number. Please re-enter."},
      {{"10", "", "", "-0.5"}, "Drainage area for Region 4 is < 0. Drainage area must be >= 0.0"},
      // The first bad region wins even when a later one is also wrong.
      {{"-1", "abc"}, "Drainage area for Region 1 is < 0. Drainage area must be >= 0.0"},
      {{"5", "abc", "-1"}, "Drainage area for Region 2 can not be evaluated as a number. Please re-enter."},
  };
  for (const auto& [areas, msg] : cases) {
    cUSGSLara1987Qs q;
    EXPECT_EQ(Check(q, areas), msg);
  }
}

TEST_F(Lara1987, IndicesAndRecheck) {
  cUSGSLara1987Qs q;
  EXPECT_EQ(q.DrainageArea(0), "");
  EXPECT_EQ(q.QbyRPEqnum(3), 0);  // before ComputeQs
  // Region 6 is past the five regions, even for a setter.
  EXPECT_EQ(FailureOf([&] { q.setDrainageArea(6, "1"); }), rt::kSubscriptOutOfRange);
  EXPECT_EQ(FailureOf([&] { q.QbyRPEqnum(7); }), rt::kSubscriptOutOfRange);

  ASSERT_EQ(Check(q, {"100"}), "");
  q.ComputeQs();
  EXPECT_EQ(q.QbyRPEqnum(0), 0);
  // The return-period index is rounded half to even, so 2.5 reads index 2 and 3.5 reads index 4.
  EXPECT_EQ(q.QbyRPEqnum(2.5), q.QbyRPEqnum(2));  // half to even
  EXPECT_EQ(q.QbyRPEqnum(3.5), q.QbyRPEqnum(4));

  // A new check re-reads the texts; a new computation replaces every discharge.
  ASSERT_EQ(Check(q, {"", "100"}), "");
  q.ComputeQs();
  EXPECT_EQ(q.QbyRPEqnum(1), 1.0 * (196 * std::pow(100.0, 0.57)));
}

}  // namespace
