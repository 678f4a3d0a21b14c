/*
 * Tests cUSGSEash2001Qs against the modUSGSEash2001 equation table. Each case sets the per-region
 * drainage area texts, MCS and DML, calls CheckData, then ComputeQs, and reads QbyRPEqnum and
 * DMLCoeff. The expected discharges are built from the same table or from the equations written
 * out. The fixture fills the table before every test, so each test starts from an initialized
 * module.
 */
#include "compute/cUSGSEash2001Qs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "compute/modUSGSEash2001.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace {

// Compared whole against the warning that CheckData returns, so every space in the text, doubled
// ones included, must match.
const std::string kRegion2Warning =
    "WARNING: You have entered a Drainage Area for Region 2 and a Main Channel Slope (MCS) value, "
    " but you have not entered a value for the Des Moines Lobe (DML) drainage area. "
    " The Q contribution of Region 2 has been computed using the equation based only on drainage area. "
    " To use the equation for Region 2 that uses drainage area, main channel slope "
    " and Des Moines lobe, you must enter a value for the Main Channel Slope (MCS) and a value for the area of the "
    " watershed in the Des Moines lobe (DML). If the area of the watershed in the Des Moines lobe (DML) "
    " is 0, enter 0 for DML. ";

// areas[i] is typed into region i + 1, and an empty vector leaves every region untouched; mcs and
// dml are set even when empty, which clears any earlier text.
struct Input {
  std::vector<std::string> areas;
  std::string mcs;
  std::string dml;
};

// The error and warning results of one CheckData call.
struct Outcome {
  bool isError = false;
  std::string msg;
  bool isWarning = false;
  std::string warning;
};

class Eash2001 : public ::testing::Test {
 protected:
  void SetUp() override { modUSGSEash2001::InitEash2001Equations(); }

  // Sets the texts in the order areas, MCS, DML, then runs the check; CheckData returns true on an
  // error.
  static Outcome Check(cUSGSEash2001Qs& q, const Input& in) {
    for (size_t i = 0; i < in.areas.size(); ++i) q.setDrainageArea(static_cast<long>(i + 1), in.areas[i]);
    q.setMCS(in.mcs);
    q.setDML(in.dml);
    // Seeded with "stale" and with the warning flag set, so a case expecting "" or false proves
    // that CheckData wrote every out-parameter.
    Outcome out{false, "stale", true, "stale"};
    out.isError = q.CheckData(out.msg, out.isWarning, out.warning);
    return out;
  }
};

// Returns the number carried by a thrown rt::RuntimeFailure, or 0 when f returns normally; other
// exceptions propagate.
int FailureOf(auto&& f) {
  try {
    f();
  } catch (const rt::RuntimeFailure& e) {
    return e.number;
  }
  return 0;
}

TEST_F(Eash2001, TableShapeAndEquationSets) {
  EXPECT_EQ(modUSGSEash2001::NumEash2001Regions(), 3);
  ASSERT_EQ(modUSGSEash2001::NumEash2001RPs(), 8);
  const long rps[] = {2, 5, 10, 25, 50, 100, 200, 500};
  for (long i = 1; i <= 8; ++i) EXPECT_EQ(modUSGSEash2001::Eash2001RP(i), rps[i - 1]);
  // Index 9 is one past the eight return periods and throws.
  EXPECT_EQ(FailureOf([] { modUSGSEash2001::Eash2001RP(9); }), rt::kSubscriptOutOfRange);

  // Region 1 has one set for both variants, regions 2 and 3 have two each (sets 2 to 5), and index
  // 0 on either axis maps to set 0.
  const long sets[4][3] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 3}, {0, 4, 5}};  // [region][variant]
  for (long r = 0; r <= 3; ++r)
    for (long v = 0; v <= 2; ++v) EXPECT_EQ(modUSGSEash2001::Eash2001EquationSet(r, v), sets[r][v]) << r << "," << v;
  // Out-of-range regions or variants give set 0 rather than throwing, and a region without a set
  // yields Q = 0.
  EXPECT_EQ(modUSGSEash2001::Eash2001EquationSet(4, 1), 0);
  EXPECT_EQ(modUSGSEash2001::Eash2001EquationSet(2, 3), 0);
  EXPECT_EQ(modUSGSEash2001::Eash2001RegionQ(4, 1, 100, true, 5, true, 0.5), 0);
  // Only the return-period index is range-checked here; 9 throws.
  EXPECT_EQ(FailureOf([] { modUSGSEash2001::Eash2001Q(1, 1, 9, 100, 0, 0); }), rt::kSubscriptOutOfRange);
}

// Sums over the eight return periods of every coefficient column: a slip in
// any cell of the table moves one of them. a comes from DA = 1 (with MCS = 1
// and F = 0), b from DA = 10, c from MCS = 10 and d from F = 1.
TEST_F(Eash2001, CoefficientsPerSet) {
  struct Set {
    long region, variant;
    double a, b, c, d;
  };
  const Set sets[] = {
      {1, 1, 885.7, 5.32, 0, 0},       {2, 1, 10724, 3.57, 0, 0},  {2, 2, 3160.2, 4.597, 2.496, -4.765},
      {3, 1, 19603, 3.224, 0, 0},      {3, 2, 1022.65, 5.705, 6.833, 0},
  };
  // b and c come out as exponents because Q(10)/Q(1) = 10^exponent. d uses log2 because F = 1
  // makes the DML factor 2^d. Sets whose MCS or DML does not enter expect 0 for c or d.
  for (const auto& s : sets) {
    double a = 0, b = 0, c = 0, d = 0;
    for (long i = 1; i <= 8; ++i) {
      const double q1 = modUSGSEash2001::Eash2001Q(s.region, s.variant, i, 1, 1, 0);
      a += q1;
      b += std::log10(modUSGSEash2001::Eash2001Q(s.region, s.variant, i, 10, 1, 0) / q1);
      c += std::log10(modUSGSEash2001::Eash2001Q(s.region, s.variant, i, 1, 10, 0) / q1);
      d += std::log2(modUSGSEash2001::Eash2001Q(s.region, s.variant, i, 1, 1, 1) / q1);
    }
    // a sums discharges in the hundreds to thousands, so its tolerance is looser than the exponent
    // sums'.
    EXPECT_NEAR(a, s.a, 1e-9) << s.region << "/" << s.variant;
    EXPECT_NEAR(b, s.b, 1e-12) << s.region << "/" << s.variant;
    EXPECT_NEAR(c, s.c, 1e-12) << s.region << "/" << s.variant;
    EXPECT_NEAR(d, s.d, 1e-12) << s.region << "/" << s.variant;
  }
}

TEST_F(Eash2001, DischargesOfTheWorkedWatersheds) {
  struct Case {
    Input in;
    double q2;
    std::string shown;
    bool warning;
    std::string dmlCoeff;
  };
  // Region 1's equation and region 2's drainage-area-only equation, both at the first return
  // period and DA = 100.
  const double set1 = 33.8 * std::pow(100.0, 0.656);
  const double set2 = 182 * std::pow(100.0, 0.54);
  // An empty area text means the region was not entered. Every case totals 100, so a region's
  // weight is its area / 100, for example 1.0 for one region and 0.5 each in the 50/50 case. The
  // DML factor is (1 + DML/total)^d, so DML 25 gives 1.25.
  const Case cases[] = {
      // Region 1 has one equation whatever MCS and DML say.
      {{{"100"}, "5", "25"}, 1.0 * set1, "693", false, "0.250"},
      {{{"", "100"}, "5", "25"},
       1.0 * (std::pow(1.25, -0.753) * (std::pow(5.0, 0.316) * (52.2 * std::pow(100.0, 0.677)))), "1,658", false,
       "0.250"},
      // Region 2 with MCS but no DML falls back to its drainage-area equation, with the warning.
      {{{"", "100"}, "5", ""}, 1.0 * set2, "2,188", true, ""},
      // DML alone does not select the richer region-2 equation, and warns of nothing.
      {{{"", "100"}, "", "25"}, 1.0 * set2, "2,188", false, "0.250"},
      // DML of 0: factor 1; DML equal to the total: factor 2^d.
      {{{"", "100"}, "5", "0"}, 1.0 * (1.0 * (std::pow(5.0, 0.316) * (52.2 * std::pow(100.0, 0.677)))), "1,961",
       false, "0.000"},
      {{{"", "100"}, "5", "100"},
       1.0 * (std::pow(2.0, -0.753) * (std::pow(5.0, 0.316) * (52.2 * std::pow(100.0, 0.677)))), "1,164", false,
       "1.000"},
      {{{"", "", "100"}, "5", ""}, 1.0 * (std::pow(5.0, 0.977) * (7.75 * std::pow(100.0, 0.888))), "2,229", false, ""},
      // Region 3 uses its MCS equation whatever DML is.
      {{{"", "", "100"}, "5", "30"}, 1.0 * (std::pow(5.0, 0.977) * (7.75 * std::pow(100.0, 0.888))), "2,229", false,
       "0.300"},
      {{{"", "", "100"}, "", ""}, 1.0 * (286 * std::pow(100.0, 0.536)), "3,376", false, ""},
      {{{"50", "50"}, "", ""}, 0.5 * set1 + 0.5 * set2, "1,441", false, ""},
  };
  // A fresh object per case, so no text from an earlier case carries over.
  for (const auto& c : cases) {
    cUSGSEash2001Qs q;
    const Outcome out = Check(q, c.in);
    ASSERT_FALSE(out.isError) << out.msg;
    EXPECT_EQ(out.msg, "");
    EXPECT_EQ(out.isWarning, c.warning) << c.shown;
    EXPECT_EQ(out.warning, c.warning ? kRegion2Warning : "");
    q.ComputeQs();
    // Exact to a few ulps, and the formatted figure with thousands separators must match as well.
    EXPECT_DOUBLE_EQ(q.QbyRPEqnum(1), c.q2) << c.shown;
    EXPECT_EQ(rt::FormatFixed(q.QbyRPEqnum(1), 0, true), c.shown);
    EXPECT_EQ(q.DMLCoeff(), c.dmlCoeff) << c.shown;
    // Every case totals 100, the 50 + 50 split included.
    EXPECT_EQ(q.TotalDrainageArea(), 100);
  }
}

TEST_F(Eash2001, MixedWatershedEveryReturnPeriod) {
  cUSGSEash2001Qs q;
  // Region shares are 0.2, 0.3 and 0.5 of 100, and DML 10 gives F = 0.1.
  ASSERT_FALSE(Check(q, {{"20", "30", "50"}, "4", "10"}).isError);
  q.ComputeQs();
  for (long i = 1; i <= 8; ++i) {
    // Only region 2 takes the DML fraction. Region 1's single equation ignores MCS and F, and
    // region 3's MCS equation ignores F, so those regions are given 0.
    const double expected = 0.2 * modUSGSEash2001::Eash2001Q(1, 1, i, 100, 0, 0) +
                            0.3 * modUSGSEash2001::Eash2001Q(2, 2, i, 100, 4, 0.1) +
                            0.5 * modUSGSEash2001::Eash2001Q(3, 2, i, 100, 4, 0);
    // A relative tolerance, since discharges grow across return periods.
    EXPECT_NEAR(q.QbyRPEqnum(i), expected, 1e-12 * expected) << i;
    if (i > 1) {
      EXPECT_GT(q.QbyRPEqnum(i), q.QbyRPEqnum(i - 1));
    }
  }
  // DMLCoeff is DML / total to three decimals: 10 / 100 gives 0.100.
  EXPECT_EQ(q.DMLCoeff(), "0.100");
}

TEST_F(Eash2001, CheckMessages) {
  // Region texts are checked in region order, number before sign, then the total, then MCS, then
  // DML; the first failure is the only message.
  const std::string total = "Total drainage area is = 0. Can not compute Q's.";
  const std::pair<Input, std::string> cases[] = {
      // MCS and DML are not looked at before the total passes.
      {{{}, "abc", "abc"}, total},
      {{{"0", "0", "0"}, "-1", ""}, total},
      {{{"", "x"}, "", ""}, "Drainage area for Region 2 can not be evaluated as a number. Please re-enter."},
      {{{"1", "", "-3"}, "", ""}, "Drainage area for Region 3 is < 0. Drainage area must be >= 0.0"},
      {{{"-1", "x"}, "", ""}, "Drainage area for Region 1 is < 0. Drainage area must be >= 0.0"},
      {{{"10"}, "5 ft", ""}, "The Main Channel Slope (MCS) can not be evaluated as a number. Please re-enter."},
      {{{"10"}, "0", ""}, "The Main Channel Slope (MCS) must be >0."},
      {{{"10"}, "-2", "x"}, "The Main Channel Slope (MCS) must be >0."},
      {{{"10"}, "", "1,0"}, "The Des Moines Lobe Area (DML) can not be evaluated as a number. Please re-enter."},
      {{{"10"}, "", "-0.1"}, "The Des Moines Lobe Area (DML) must >=0."},
      {{{"4", "6"}, "1", "10.000001"}, "The Des Moines Lobe Area (DML) must <= the total Watershed Drainage Area."},
  };
  for (const auto& [in, msg] : cases) {
    cUSGSEash2001Qs q;
    const Outcome out = Check(q, in);
    // A failing check clears the warning flag and text as well.
    EXPECT_TRUE(out.isError) << msg;
    EXPECT_EQ(out.msg, msg);
    EXPECT_FALSE(out.isWarning);
    EXPECT_EQ(out.warning, "");
  }
}

TEST_F(Eash2001, RecheckClearsFlagsAndIndices) {
  cUSGSEash2001Qs q;
  // Before any check, DMLCoeff is empty, discharges read 0, and DrainageArea(0) gives "" instead
  // of throwing; index 4 is past the three regions.
  EXPECT_EQ(q.DMLCoeff(), "");
  EXPECT_EQ(q.QbyRPEqnum(8), 0);
  EXPECT_EQ(q.DrainageArea(0), "");
  EXPECT_EQ(FailureOf([&] { q.DrainageArea(4); }), rt::kSubscriptOutOfRange);
  EXPECT_EQ(FailureOf([&] { q.QbyRPEqnum(9); }), rt::kSubscriptOutOfRange);

  ASSERT_FALSE(Check(q, {{"", "100"}, "5", "25"}).isError);
  EXPECT_EQ(q.DMLCoeff(), "0.250");
  // The texts are read afresh: without MCS and DML region 2 uses its drainage-area equation.
  ASSERT_FALSE(Check(q, {{"", "100"}, "", ""}).isError);
  EXPECT_EQ(q.DMLCoeff(), "");
  q.ComputeQs();
  // Exact equality: the weight of 1.0 times region 2's drainage-area equation, evaluated the same
  // way.
  EXPECT_EQ(q.QbyRPEqnum(1), 1.0 * (182 * std::pow(100.0, 0.54)));
  // Index 0 reads 0 rather than throwing.
  EXPECT_EQ(q.QbyRPEqnum(0), 0);
}

}  // namespace
