#include "compute/modWeir.h"

#include <gtest/gtest.h>

namespace {

class modWeirTest : public ::testing::Test {
 protected:
  void SetUp() override { modWeir::InitWeirCurve(); }
};

TEST_F(modWeirTest, SubmergenceFactorRules) {
  struct Case {
    double t, h, kt;
  };
  const Case cases[] = {
      {-0.5, 1, 1},            // tailwater below the crest
      {0, 1, 1},               // tailwater at the crest
      {0.5, 0, 0.3},           // no head
      {0.5, -1, 0.3},
      {0.76, 1, 1},            // ratio at the free-flow limit
      {0.9985, 1, 0.3},        // start of the linear fall
      {0.99925, 1, 0.15},      // half-way down the linear fall
      {1, 1, 0.000001},        // tailwater level with the headwater
      {2, 1, 0.000001},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(modWeir::WeirSubmergenceFactor(c.t, c.h), c.kt, 1e-12) << "t=" << c.t << " h=" << c.h;
}

TEST_F(modWeirTest, PolynomialBetweenTheLimits) {
  const std::pair<double, double> cases[] = {
      {0.8, 0.9932}, {0.9, 0.9300}, {0.95, 0.7800}, {0.99, 0.4408}, {0.9985, 0.3005}, {0.7600001, 0.9975}};
  for (const auto& [r, p] : cases) {
    EXPECT_NEAR(modWeir::WeirSubmergencePoly(r), p, 5e-5) << r;
    // Inside the range the factor is the polynomial itself (it stays above 0.3 there).
    if (r < 0.9985) {
      EXPECT_EQ(modWeir::WeirSubmergenceFactor(r, 1), modWeir::WeirSubmergencePoly(r)) << r;
    }
  }
  // The factor falls as the tailwater rises.
  double last = 1.1;
  for (double r = 0.77; r < 1.0; r += 0.005) {
    const double kt = modWeir::WeirSubmergenceFactor(r, 1);
    EXPECT_LE(kt, last) << r;
    EXPECT_GT(kt, 0) << r;
    last = kt;
  }
}

}  // namespace
