/*
 * Checks small numeric helpers: the eccentricity of two discharges, point distance, Manning
 * discharge, and an LU solver on 1-based matrices and vectors. PowerRows builds ill-conditioned
 * systems from closely spaced nodes to pin down the pivot rule. Captured notifications show how a
 * singular system is reported.
 */
#include "model/modMath.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/Notifier.h"

namespace {

TEST(modMath, Eccentricity) {
  const std::tuple<double, double, double> cases[] = {
      {0, 100, 1}, {100, 0, 1}, {50, 100, 0.5}, {100, 50, 0.5}, {80, 80, 0}, {0, 0, 0}, {-5, 0, 0}};
  // Equal pairs, both-zero pairs and a negative paired with zero all give 0. One discharge at zero
  // gives 1, and one half of the other gives 0.5.
  for (const auto& [qa, qc, e] : cases) EXPECT_DOUBLE_EQ(modMath::Eccentricity(qa, qc), e) << qa << "," << qc;
}

TEST(modMath, DistanceAndManning) {
  EXPECT_DOUBLE_EQ(modMath::Distance(0, 0, 3, 4), 5);
  EXPECT_NEAR(modMath::ManningQ(0.035, 100, 50, 0.001), 213.13, 0.005);
  const double expected = (1.486 / 0.035) * std::pow(100.0, 5.0 / 3.0) * std::sqrt(0.001) / std::pow(50.0, 2.0 / 3.0);
  // This is exact equality: the same terms in the same order.
  EXPECT_EQ(modMath::ManningQ(0.035, 100, 50, 0.001), expected);
}

// Row r holds powers 0 to n-1 of node r, filled from index 1; close nodes make the rows nearly
// alike.
modMath::Matrix1 PowerRows(const std::vector<double>& nodes) {
  const long n = static_cast<long>(nodes.size());
  auto A = modMath::MakeMatrix(n);
  for (long r = 1; r <= n; ++r)
    for (long c = 1; c <= n; ++c) A[r][c] = std::pow(nodes[r - 1], c - 1);
  return A;
}

TEST(modMath, LUsolvePivotRuleTakesLastGreaterRow) {
  // At the fourth step the diagonal entry is -0.01 and both entries below are
  // -0.0075: the last row is exchanged in although it is not the largest in size.
  const auto A = PowerRows({0.8, 0.85, 0.9, 0.95, 1.0});
  EXPECT_EQ(modMath::LUsolveRowOrder(5, A), (std::vector<long>{1, 5, 2, 3, 4}));
}

TEST(modMath, LUsolveSolvesAndLeavesInputsAlone) {
  const auto A = PowerRows({0.8, 0.85, 0.9, 0.95, 1.0});
  auto b = modMath::MakeVector(5);
  for (long i = 1; i <= 5; ++i) b[i] = std::sin(static_cast<double>(i));
  const auto A0 = A;
  const auto b0 = b;
  auto x = modMath::MakeVector(5);
  double residual = -1;
  rt::RecordingNotifier rec;
  rt::ScopedNotifier scope(rec);
  ASSERT_TRUE(modMath::LUsolve(5, A, b, x, residual));
  // Solving works on copies, so the matrix and the right side are unchanged.
  EXPECT_EQ(A, A0);
  EXPECT_EQ(b, b0);
  EXPECT_LT(residual, 1e-9);
  for (long r = 1; r <= 5; ++r) {
    double s = 0;
    for (long c = 1; c <= 5; ++c) s += A[r][c] * x[c];
    EXPECT_NEAR(s, b[r], 1e-9);
  }
  EXPECT_TRUE(rec.messages.empty());

  auto one = modMath::MakeMatrix(1);
  one[1][1] = 4;
  auto b1 = modMath::MakeVector(1);
  b1[1] = 3;
  auto x1 = modMath::MakeVector(1);
  // 4x = 3 gives 0.75 with no residual.
  ASSERT_TRUE(modMath::LUsolve(1, one, b1, x1, residual));
  EXPECT_DOUBLE_EQ(x1[1], 0.75);
  EXPECT_DOUBLE_EQ(residual, 0);
}

TEST(modMath, LUsolveSingularSystemShowsItsBox) {
  auto A = modMath::MakeMatrix(2);
  A[1][1] = 1; A[1][2] = 2;
  A[2][1] = 1; A[2][2] = 2;
  auto b = modMath::MakeVector(2);
  b[1] = 1; b[2] = 1;
  auto x = modMath::MakeVector(2);
  double residual = 123;
  rt::RecordingNotifier rec;
  rt::ScopedNotifier scope(rec);
  EXPECT_FALSE(modMath::LUsolve(2, A, b, x, residual));
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.messages[0].text, "modMath.LUsolve: 11, Division by zero");
  EXPECT_EQ(rec.messages[0].title, "");
  // pointerRestores counts one, and the residual keeps its starting 123 when solving fails.
  EXPECT_EQ(rec.pointerRestores, 1);
  EXPECT_EQ(residual, 123);
}

}  // namespace
