// The fitted coefficient curves: Kb and abutment types, pier increments and
// pier types, eccentricity and skew increments.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/modIBCEccentric.h"
#include "model/modIBCKs.h"
#include "model/modIBCPiers.h"
#include "model/modKb.h"
#include "model/modMath.h"
#include "runtime/RuntimeFailure.h"

namespace {

// Values quoted to six decimals.
constexpr double kSix = 5e-7;

// The curve tables are built once for the whole suite, before any test runs; each test gets a
// fresh err and msg for the output parameters.
class Curves : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    modKb::InitKbCurves();
    modIBCPiers::InitPierCurves();
    modIBCEccentric::InitEccentricityCurves();
    modIBCKs::InitSkewCurves();
  }
  bool err = false;
  std::string msg;
};

// Returns the number carried by a RuntimeFailure that f throws, or 0 when f returns normally; any
// other exception passes through.
int FailureNumber(void (*f)()) {
  try {
    f();
  } catch (const rt::RuntimeFailure& e) {
    return e.number;
  }
  return 0;
}

// ---- Kb ----

TEST_F(Curves, KbOnEachCurve) {
  struct Case {
    long curve;
    double M, kb;
  };
  // Each row pairs a curve and M with its expected Kb, all quoted to six decimals.
  const Case cases[] = {{1, 0.1, 2.972341}, {1, 0.5, 1.125524}, {1, 0.9, 0.085936},
                        {2, 0.5, 1.206907}, {3, 0.5, 1.301454}};
  for (const auto& c : cases) {
    msg = "stale";
    EXPECT_NEAR(modKb::GetKBfromM(c.curve, c.M, err, msg), c.kb, kSix) << c.curve << " " << c.M;
    EXPECT_FALSE(err);
    EXPECT_EQ(msg, "");
  }
  // The cubics dip just below zero at M = 1; the slack up to 1.01 counts as 1.
  for (long curve = 1; curve <= 3; ++curve)
    for (double M : {1.0, 1.005}) {
      // Both M = 1 and M = 1.005 must give exactly 0, with no error.
      EXPECT_EQ(modKb::GetKBfromM(curve, M, err, msg), 0.0) << curve << " " << M;
      EXPECT_FALSE(err);
    }
}

TEST_F(Curves, KbFailures) {
  const std::string p = "modKB.GetKBfromM: ";
  struct Case {
    long curve;
    double M;
    std::string message;
  };
  const Case cases[] = {
      {0, 0.5, p + "Curve Number = 0, Curve Number for Kb from M must be 1,2 or 3."},
      {4, 0.5, p + "Curve Number = 4, Curve Number for Kb from M must be 1,2 or 3."},
      {0, 5, p + "Curve Number = 0, Curve Number for Kb from M must be 1,2 or 3."},
      {1, 1.02, p + "M = 1.02, M must 0<=M<=1.\""},
      {2, -0.01, p + "M = -0.01, M must 0<=M<=1.\""},
      {1, 0.0999, p + "M = 0.0999, Kb is not defined for M < 0.10"},
      {3, 0, p + "M = 0, Kb is not defined for M < 0.10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(modKb::GetKBfromM(c.curve, c.M, err, msg), -1) << c.message;
    EXPECT_TRUE(err);
    EXPECT_EQ(msg, c.message);
  }
}

// Type 2 uses curve 2 and type 5 uses curve 3 at widths up to and including 200; above that both
// use curve 1.
TEST_F(Curves, AbutmentTypesChooseTheirCurve) {
  auto kb = [&](long type, double M, double width) { return modKb::GetKbForAbutment(type, M, width, err, msg); };
  auto curve = [&](long c, double M) { return modKb::GetKBfromM(c, M, err, msg); };
  // Types 2 and 5 switch to curve 1 only above 200 ft.
  EXPECT_EQ(kb(2, 0.5, 200), curve(2, 0.5));
  EXPECT_EQ(kb(2, 0.5, 200.01), curve(1, 0.5));
  EXPECT_EQ(kb(5, 0.5, 200), curve(3, 0.5));
  EXPECT_EQ(kb(5, 0.5, 250), curve(1, 0.5));
  // These equal the curve-2 and curve-1 values at M = 0.5 from the Kb cases above.
  EXPECT_NEAR(kb(2, 0.5, 150), 1.206907, kSix);
  EXPECT_NEAR(kb(2, 0.5, 250), 1.125524, kSix);
  EXPECT_FALSE(err);
  // Types 1, 3 and 4 share curve 1 whatever the width.
  for (double M : {0.1, 0.37, 0.8})
    for (double width : {50.0, 200.0, 5000.0})
      for (long type : {1, 3, 4}) EXPECT_EQ(kb(type, M, width), curve(1, M)) << type << " " << M << " " << width;

  // No type chosen reaches the empty entry and its curve 0.
  EXPECT_EQ(kb(0, 0.5, 100), -1);
  // Type 0 is passed through as curve 0, so the failure is GetKBfromM's own message.
  EXPECT_TRUE(err);
  EXPECT_EQ(msg, "modKB.GetKBfromM: Curve Number = 0, Curve Number for Kb from M must be 1,2 or 3.");
  // A number outside the table (typed by hand) is a subscript failure, not a read past the end.
  EXPECT_EQ(FailureNumber([] {
              bool e;
              std::string m;
              modKb::GetKbForAbutment(7, 0.5, 100, e, m);
            }),
            rt::kSubscriptOutOfRange);
  EXPECT_EQ(FailureNumber([] {
              bool e;
              std::string m;
              modKb::GetKbForAbutment(-1, 0.5, 100, e, m);
            }),
            rt::kSubscriptOutOfRange);
}

// The vector is replaced, not appended to, and entry 0 is empty, so type numbers index the names
// directly.
TEST_F(Curves, AbutmentTypeNames) {
  std::vector<std::string> names{"old"};
  modKb::GetAbutmentTypeNames(names);
  EXPECT_EQ(names, (std::vector<std::string>{"", "Spill-Through", "30-Degree Wing Wall", "45-Degree Wing Wall",
                                             "60-Degree Wing Wall", "90-Degree Wing Wall"}));
}

// ---- Piers ----

TEST_F(Curves, DelKFromJ) {
  // Curve 1 is a cubic up to J = 0.18 and a line beyond it.
  auto delK = [&](long c, double J) { return modIBCPiers::GetDelKfromJ(c, J, err, msg); };
  EXPECT_NEAR(delK(1, 0.05), 0.057415, kSix);
  const double atBreak = delK(1, 0.18);
  EXPECT_NEAR(atBreak, 0.276844, kSix);
  // Beyond the break point a straight line continues the cubic.
  EXPECT_NEAR(delK(1, 0.2), 0.312229, kSix);
  // 0.276844 + 0.02 * 1.769230769 = 0.312229.
  EXPECT_NEAR(delK(1, 0.2), atBreak + 0.02 * 1.769230769, 1e-12);
  // A negative constant is raised to 0; a positive one stands.
  EXPECT_EQ(delK(1, 0), 0.0);
  EXPECT_EQ(delK(4, 0), 0.00000578122997);
  EXPECT_FALSE(err);

  msg = "kept";
  // A negative J returns -1, sets err and replaces msg.
  EXPECT_EQ(delK(2, -0.5), -1);
  EXPECT_TRUE(err);
  EXPECT_EQ(msg, "modIBCPiers.GetDelKfromJ: J = -0.5, J must be >=0.");
  // The curve is not range-tested here, but it never reads past the table.
  EXPECT_EQ(FailureNumber([] {
              bool e;
              std::string m;
              modIBCPiers::GetDelKfromJ(7, 0.1, e, m);
            }),
            rt::kSubscriptOutOfRange);
}

// On success GetSigmafromM leaves msg as it was; it does not clear it.
TEST_F(Curves, SigmaFromM) {
  auto sigma = [&](double M) { return modIBCPiers::GetSigmafromM(1, M, err, msg); };
  msg = "kept";
  EXPECT_NEAR(sigma(0.5), 0.787834, kSix);
  EXPECT_NEAR(sigma(0.3), 0.618287, kSix);
  // Below 0.3 curve 1 falls with slope 1: 0.618287 - 0.2 = 0.418287.
  EXPECT_NEAR(sigma(0.1), 0.418287, kSix);  // straight line of slope 1 below 0.3
  EXPECT_NEAR(sigma(0.99), 0.999573, kSix);
  // From 0.995 through 1.005, sigma is exactly 1.
  EXPECT_EQ(sigma(0.995), 1.0);
  EXPECT_EQ(sigma(1.005), 1.0);
  EXPECT_FALSE(err);
  EXPECT_EQ(msg, "kept");

  // The low-M line of curves 2..6 has the slope 1.75 / 1.65 or 2 / 1.65.
  const double s2at3 = modIBCPiers::GetSigmafromM(2, 0.3, err, msg);
  EXPECT_NEAR(modIBCPiers::GetSigmafromM(2, 0.2, err, msg), s2at3 - (0.3 - 0.2) * (1.75 / 1.65), 1e-12);
  const double s5at3 = modIBCPiers::GetSigmafromM(5, 0.3, err, msg);
  EXPECT_NEAR(modIBCPiers::GetSigmafromM(5, 0.2, err, msg), s5at3 - (0.3 - 0.2) * (2 / 1.65), 1e-12);

  // M below 0.10 or beyond the 1.005 slack returns -1 with err set.
  EXPECT_EQ(sigma(0.05), -1);
  EXPECT_TRUE(err);
  EXPECT_EQ(msg, "modIBCPiers.GetSigmafromM: M = 0.05, M must be >=0.10");
  EXPECT_EQ(sigma(1.02), -1);
  EXPECT_EQ(msg, "modIBCPiers.GetSigmafromM: M = 1.02, M must be <= 1.0");
}

// The result is delta K times sigma: 0.138028 * 0.787834 = 0.108743, with both factors also
// written out and msg cleared.
TEST_F(Curves, DelKp) {
  double dk = 0, sg = 0;
  msg = "stale";
  EXPECT_NEAR(modIBCPiers::GetDelKp(1, 0.1, 0.5, dk, sg, err, msg), 0.108743, kSix);
  EXPECT_FALSE(err);
  EXPECT_EQ(msg, "");
  EXPECT_NEAR(dk, 0.138028, kSix);
  EXPECT_NEAR(sg, 0.787834, kSix);
  EXPECT_EQ(modIBCPiers::GetDelKp(1, 0.1, 0.5, dk, sg, err, msg), dk * sg);
}

// The curve is checked first, then J, then M, so J = -0.01 is reported even though M = 5 is also
// out of range. sigma is always left at -1 on failure, and delta K is -1 unless the J step
// finished first.
TEST_F(Curves, DelKpFailures) {
  struct Case {
    long curve;
    double J, M;
    std::string message;
    bool delKComputed;  // the J factor is computed before M is tested
  };
  const Case cases[] = {
      {7, 0.1, 0.5, "Not a valid pier curve number", false},
      {0, 0.1, 0.5, "Not a valid pier curve number", false},
      {1, -0.01, 5, "Piers: GetDelKp J = -0.01, J must be >=0.", false},
      {1, 0.1, 0.05, "Piers: GetDelKp M = 0.05, M must be >=0.10", true},
      {1, 0.1, 1.005, "Piers: GetDelKp M = 1.005, M must be <= 1.0", true},
  };
  for (const auto& c : cases) {
    double dk = 0, sg = 0;
    EXPECT_EQ(modIBCPiers::GetDelKp(c.curve, c.J, c.M, dk, sg, err, msg), -1) << c.message;
    EXPECT_TRUE(err);
    EXPECT_EQ(msg, c.message);
    EXPECT_EQ(sg, -1);
    if (c.delKComputed)
      EXPECT_NEAR(dk, 0.138028, kSix);
    else
      EXPECT_EQ(dk, -1);
  }
  // The factor alone takes the wider slack that the product refuses.
  EXPECT_EQ(modIBCPiers::GetSigmafromM(1, 1.005, err, msg), 1.0);
}

// Types run from 1 to 9 with an empty entry 0; Frame Pier shares curve 3, while T Pier and Pile
// Bent Encased share curve 2 with Round Nose Elongated.
TEST_F(Curves, PierTypes) {
  EXPECT_EQ(modIBCPiers::NumPierTypes(), 9);
  const std::vector<std::string> names{"",          "Single Round Column", "Round Nose Elongated", "Two Round Columns",
                                       "Pile Bent-Round",   "Pile Bent-Square",    "Pile Bent-Steel H",
                                       "Frame Pier",        "T Pier",              "Pile Bent Encased"};
  const long curves[] = {0, 1, 2, 3, 4, 5, 6, 3, 2, 2};
  for (long t = 0; t <= 9; ++t) {
    EXPECT_EQ(modIBCPiers::PierTypeName(t), names[t]);
    EXPECT_EQ(modIBCPiers::PierTypeCurve(t), curves[t]);
  }
  EXPECT_EQ(modIBCPiers::PierTypeRoundNose(6), false);
  EXPECT_EQ(modIBCPiers::PierTypeRoundNose(9), true);
  EXPECT_EQ(modIBCPiers::PierTypeLaursenK(5), 1.0);
  EXPECT_EQ(modIBCPiers::PierTypeCSUK1(5), 1.1);
  EXPECT_EQ(modIBCPiers::PierTypeLaursenK(7), 0.9);
  EXPECT_EQ(modIBCPiers::PierTypeCSUK1(1), 1.0);
  // Indexes outside 0 to 9 throw a subscript failure.
  EXPECT_EQ(FailureNumber([] { modIBCPiers::PierTypeName(10); }), rt::kSubscriptOutOfRange);
  EXPECT_EQ(FailureNumber([] { modIBCPiers::PierTypeCurve(-1); }), rt::kSubscriptOutOfRange);
}

// ---- Eccentricity ----

TEST_F(Curves, EccentricityInterpolatesBetweenCurves) {
  // lu receives the residual from solving for the fit through the curves.
  double lu = -1;
  auto ke = [&](double e, double M) { return modIBCEccentric::GetDelKefromMEccen(e, M, lu, err, msg); };
  msg = "kept";
  // The quartic passes through the curve values.
  EXPECT_NEAR(ke(0.85, 0.5), modIBCEccentric::GetDelKefromMCN(1, 0.5, err, msg), 1e-12);
  EXPECT_NEAR(ke(0.85, 0.5), 0.0199375, 1e-12);
  EXPECT_NEAR(ke(0.875, 0.5), 0.032774, kSix);
  EXPECT_NEAR(ke(0.9, 0.5), 0.049509, kSix);
  EXPECT_NEAR(ke(1.0, 0.5), 0.165610, kSix);
  // An e up to 1.005 is treated as 1.
  EXPECT_EQ(ke(1.005, 0.5), ke(1.0, 0.5));
  EXPECT_GE(lu, 0);
  EXPECT_LT(lu, 1e-12);
  const double justAbove = ke(0.8011, 0.5);
  EXPECT_GT(justAbove, 0);
  EXPECT_LT(justAbove, 1e-3);
  EXPECT_FALSE(err);
  EXPECT_EQ(msg, "kept");

  // Shortcuts: nothing is solved, so the residual output stays 0.
  lu = -1;
  // e = 0.801 returns 0 with lu reset to 0 and nothing solved, while 0.8011 is solved and gives a
  // small positive value.
  EXPECT_EQ(ke(0.801, 0.5), 0);
  EXPECT_EQ(lu, 0);
  for (double e : {0.85, 0.9, 1.0})
    for (double M : {0.999, 1.005}) EXPECT_EQ(ke(e, M), 0) << e << " " << M;
  EXPECT_FALSE(err);
}

// These failures return -0.1 rather than -1 and reset lu to 0. M is checked before e, so e = 2
// with M = 0.05 reports M.
TEST_F(Curves, EccentricityFailures) {
  const std::string p = "modIBCEccentric.GetDelKefromMEccen: ";
  struct Case {
    double e, M;
    std::string message;
  };
  const Case cases[] = {
      {1.02, 0.5, p + "e = 1.02, e must be between 0 and 1, inclusive."},
      {-0.1, 0.5, p + "e = -0.1, e must be between 0 and 1, inclusive."},
      {2, 0.05, p + "M = 0.05, M must be between 0.1 and 1.0, inclusive."},  // M is tested first
      {0.9, 1.02, p + "M = 1.02, M must be between 0.1 and 1.0, inclusive."},
  };
  for (const auto& c : cases) {
    double lu = -1;
    EXPECT_EQ(modIBCEccentric::GetDelKefromMEccen(c.e, c.M, lu, err, msg), -0.1) << c.message;
    EXPECT_TRUE(err);
    EXPECT_EQ(msg, c.message);
    EXPECT_EQ(lu, 0);
  }
}

TEST_F(Curves, EccentricityCurves) {
  auto cn = [&](long c, double M) { return modIBCEccentric::GetDelKefromMCN(c, M, err, msg); };
  // Curve 0 is zero for every M, even 1.01.
  for (double M : {0.1, 0.5, 0.9, 1.01}) EXPECT_EQ(cn(0, M), 0);
  // Curve 4 gives the same value as the fit at e = 1.
  EXPECT_NEAR(cn(4, 0.5), 0.165610, kSix);
  EXPECT_EQ(cn(4, 0.999), 0);
  EXPECT_FALSE(err);

  const std::string p = "modIBCEccentric.GetDelKefromMCN: ";
  EXPECT_EQ(cn(5, 0.5), -1);
  EXPECT_TRUE(err);
  EXPECT_EQ(msg, p + "Curve Number = 5, Curve Number must be between 0 and 4, inclusive.");
  EXPECT_EQ(cn(-1, 0.5), -1);
  EXPECT_EQ(msg, p + "Curve Number = -1, Curve Number must be between 0 and 4, inclusive.");
  EXPECT_EQ(cn(2, 0.05), -1);
  EXPECT_EQ(msg, p + "M = 0.05, M must be between 0.1 and 1.0, inclusive.");

  std::vector<double> values;
  // The list holds the e of each curve from 0 to 4.
  modIBCEccentric::GetEccentricityValues(values);
  EXPECT_EQ(values, (std::vector<double>{0.8, 0.85, 0.9, 0.95, 1}));
}

// ---- Skew ----

TEST_F(Curves, SkewFamilyA) {
  double lu = -1;
  // Family A fits across curves at angles 0, 10, 20, 30, 40 and 45 degrees; angle 10 reproduces
  // curve 1.
  auto ks = [&](double theta, double M) { return modIBCKs::GetDelKsAfromMTheta(theta, M, lu, err, msg); };
  struct Case {
    double theta, M, ks;
  };
  // 45.005 lies within the slack and gives the 45-degree value; M = 0.98 and 0.8 show the values
  // shrinking toward 0 as M nears 1.
  const Case cases[] = {{10, 0.5, -0.039122}, {15, 0.5, -0.054331}, {5, 0.5, -0.029755}, {45, 0.5, -0.310894},
                        {45.005, 0.5, -0.310894}, {20, 0.98, -0.00172}, {15, 0.8, -0.012513}};
  msg = "kept";
  for (const auto& c : cases) {
    EXPECT_NEAR(ks(c.theta, c.M), c.ks, kSix) << c.theta << " " << c.M;
    EXPECT_FALSE(err);
  }
  EXPECT_NEAR(ks(10, 0.5), modIBCKs::GetKsACN(1, 0.5, err, msg), 1e-12);
  EXPECT_NEAR(ks(0.02, 0.5), -0.000215, 5e-7);
  EXPECT_EQ(ks(20, 0.995), 0);  // every curve is 0 from M = 0.991
  EXPECT_EQ(msg, "kept");

  // Below a small angle the result is 0 and nothing is solved: 0.01 gives exactly 0 with lu reset,
  // while 0.02 is still solved.
  lu = -1;
  EXPECT_EQ(ks(0.01, 0.5), 0);
  EXPECT_EQ(lu, 0);
  EXPECT_FALSE(err);

  const std::string p = "modIBCKs.GetDelKsAfromMTheta: ";
  struct Bad {
    double theta, M;
    std::string message;
  };
  // Angles above 45.005 or below 0 fail with -0.1; M is checked first, so angle 60 with M = 0.05
  // reports M.
  const Bad bad[] = {
      {45.02, 0.5, p + "theta = 45.02, theta (angle) must be between 0 and 45 degrees, inclusive."},
      {-5, 0.5, p + "theta = -5, theta (angle) must be between 0 and 45 degrees, inclusive."},
      {60, 0.05, p + "M = 0.05, M must be between 0.1 and 1.0, inclusive."},
  };
  for (const auto& b : bad) {
    EXPECT_EQ(ks(b.theta, b.M), -0.1) << b.message;
    EXPECT_TRUE(err);
    EXPECT_EQ(msg, b.message);
  }
}

// Family B accepts M from 0.3 down to a slack that admits 0.29 but not 0.285. Its angle slack is
// tighter than family A's: 45.002 is refused here.
TEST_F(Curves, SkewFamilyB) {
  double lu = -1;
  auto ks = [&](double theta, double M) { return modIBCKs::GetDelKsBfromMTheta(theta, M, lu, err, msg); };
  // Negative values are kept below M = 0.6, positive ones from M = 0.5.
  struct Case {
    double M, ks;
  };
  const Case cases[] = {{0.4, -0.050258}, {0.5, -0.009108}, {0.55, 0.006819}, {0.8, 0.023757}};
  for (const auto& c : cases) {
    EXPECT_NEAR(ks(15, c.M), c.ks, kSix) << c.M;
    EXPECT_FALSE(err);
  }
  EXPECT_NE(ks(15, 0.29), -0.1);
  EXPECT_FALSE(err);
  EXPECT_EQ(ks(15, 0.285), -0.1);
  EXPECT_TRUE(err);
  EXPECT_EQ(msg, "modIBCKs.GetDelKsBfromMTheta: M = 0.285, M must be between 0.3 and 1.0, inclusive.");
  EXPECT_EQ(ks(45.002, 0.5), -0.1);
  EXPECT_EQ(msg,
            "modIBCKs.GetDelKsBfromMTheta: theta = 45.002, theta (angle) must be between 0 and 45 degrees, inclusive.");
}

TEST_F(Curves, SkewSingleCurves) {
  // Single family-A curves run from 0 to 5, curve 0 is zero for every M, and curve 3 is zero from
  // M = 0.991.
  EXPECT_EQ(modIBCKs::GetKsACN(3, 0.991, err, msg), 0);
  EXPECT_NEAR(modIBCKs::GetKsACN(3, 0.99, err, msg), -0.001753, kSix);
  EXPECT_EQ(modIBCKs::GetKsACN(0, 0.5, err, msg), 0);
  EXPECT_FALSE(err);

  EXPECT_EQ(modIBCKs::GetKsACN(6, 0.5, err, msg), -1);
  EXPECT_TRUE(err);
  EXPECT_EQ(msg, "modIBCKs.GetKsACN: Curve Number = 6, Curve Number must be between 0 and 5, inclusive.");
  EXPECT_EQ(modIBCKs::GetKsACN(2, 1.02, err, msg), -1);
  EXPECT_EQ(msg, "modIBCKs.GetKsACN: M = 1.02, M must be between 0.1 and 1.0, inclusive.");
  // Family-B curves run only from 0 to 3, and M = 1.002 is already outside their range.
  EXPECT_EQ(modIBCKs::GetDelKsBCN(4, 0.5, err, msg), -1);
  EXPECT_EQ(msg, "modIBCKs.GetDelKsBCN: Curve Number = 4, Curve Number must be between 0 and 3, inclusive.");
  EXPECT_EQ(modIBCKs::GetDelKsBCN(1, 1.002, err, msg), -1);
  EXPECT_EQ(msg, "modIBCKs.GetDelKsBCN: M = 1.002, M must be between 0.3 and 1.0, inclusive.");
}

TEST_F(Curves, SkewSystemPivotOrder) {
  // The family-A system: rows 1, t, t^2 .. t^5 for the curve angles. After the
  // first step the last row always has the greater entry and is exchanged in.
  const double thetas[] = {0, 10, 20, 30, 40, 45};
  // The matrix is indexed from 1 to 6 in both directions, and row r holds the powers 0 to 5 of
  // angle r.
  auto A = modMath::MakeMatrix(6);
  for (long r = 1; r <= 6; ++r)
    for (long c = 1; c <= 6; ++c) A[r][c] = std::pow(thetas[r - 1], c - 1);
  // Column 1 is all ones, so row 1 stays first. After it is eliminated, column 2 holds the angles
  // less 0, and the largest is 45 in row 6, so row 6 comes second.
  EXPECT_EQ(modMath::LUsolveRowOrder(6, A), (std::vector<long>{1, 6, 2, 3, 4, 5}));
}

}  // namespace
