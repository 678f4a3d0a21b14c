/*
 * Numeric helpers built on 1-based vectors and matrices whose element 0 is unused. LUsolve checks
 * the sizes, copies A and b, and factors the copy in place through Decompose. It then runs forward
 * and back substitution and measures the residual against the untouched A and b. Size failures
 * raise before the try; runtime failures inside the solve are caught and shown as a message.
 */
#include "model/modMath.h"

#include <cmath>

#include "runtime/NumText.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"

namespace modMath {

Matrix1 MakeMatrix(long n) { return Matrix1(n + 1, Vector1(n + 1, 0.0)); }
Vector1 MakeVector(long n) { return Vector1(n + 1, 0.0); }

namespace {

// The decomposition itself; rowOrder tracks where each original row went.
void Decompose(long n, Matrix1& LU, Vector1& bb, std::vector<long>& rowOrder) {
  for (long i = 2; i <= n; ++i) {
    const long k = i - 1;
    const double v = LU[k][k];
    long p = k;
    for (long r = i; r <= n; ++r)
      if (LU[r][k] > v) p = r;
    if (p != k) {
      // Whole rows move, carrying the multipliers already stored in earlier columns. bb and
      // rowOrder follow so the right-hand side stays matched to its row.
      std::swap(LU[k], LU[p]);
      std::swap(bb[k], bb[p]);
      std::swap(rowOrder[k], rowOrder[p]);
    }
    for (long r = i; r <= n; ++r) {
      const double f = rt::Divide(LU[r][k], LU[k][k]);
      for (long c = i; c <= n; ++c) LU[r][c] = rt::Finite(LU[r][c] - f * LU[k][c]);
      // The multiplier is stored in the eliminated position, so LU holds a unit-diagonal L below
      // the diagonal and U on and above it. This is why forward substitution needs no division.
      LU[r][k] = f;
    }
  }
}

void CheckSizes(long n, const Matrix1& A, const Vector1& b) {
  if (n < 1 || static_cast<long>(A.size()) <= n || static_cast<long>(b.size()) <= n) rt::Fail(rt::kSubscriptOutOfRange);
  for (long r = 1; r <= n; ++r)
    if (static_cast<long>(A[r].size()) <= n) rt::Fail(rt::kSubscriptOutOfRange);
}

}  // namespace

bool LUsolve(long n, const Matrix1& A, const Vector1& b, Vector1& x, double& maxResidual) {
  CheckSizes(n, A, b);
  if (static_cast<long>(x.size()) <= n) rt::Fail(rt::kSubscriptOutOfRange);
  try {
    Matrix1 LU = A;
    Vector1 bb = b;
    std::vector<long> order(n + 1);
    for (long r = 0; r <= n; ++r) order[r] = r;
    Decompose(n, LU, bb, order);
    Vector1 y = MakeVector(n);
    y[1] = bb[1];
    for (long i = 2; i <= n; ++i) {
      double s = 0.0;
      for (long j = 1; j <= i - 1; ++j) s = s + LU[i][j] * y[j];
      y[i] = rt::Finite(bb[i] - s);
    }
    x[n] = rt::Divide(y[n], LU[n][n]);
    for (long i = n - 1; i >= 1; --i) {
      double s = 0.0;
      for (long j = i + 1; j <= n; ++j) s = s + LU[i][j] * x[j];
      x[i] = rt::Divide(y[i] - s, LU[i][i]);
    }
    // Residuals use the original A and b, so they follow the caller's row order whatever the
    // pivoting did.
    double worst = 0.0;
    for (long i = 1; i <= n; ++i) {
      double s = 0.0;
      for (long j = 1; j <= n; ++j) s = s + A[i][j] * x[j];
      const double d = std::fabs(s - b[i]);
      if (d > worst) worst = d;
    }
    maxResidual = worst;
    return true;
  } catch (const rt::RuntimeFailure& f) {
    rt::GetNotifier().RestorePointer();
    rt::ShowMessage("modMath.LUsolve: " + rt::FormatInt(f.number) + ", " + f.description);
    return false;
  }
}

std::vector<long> LUsolveRowOrder(long n, const Matrix1& A) {
  // A zero vector of the right size passes the b check and serves as Decompose's right-hand side.
  // Failures here are not caught.
  CheckSizes(n, A, MakeVector(n));
  Matrix1 LU = A;
  Vector1 bb = MakeVector(n);
  std::vector<long> order(n + 1);
  for (long r = 0; r <= n; ++r) order[r] = r;
  Decompose(n, LU, bb, order);
  return std::vector<long>(order.begin() + 1, order.end());
}

double Distance(double x1, double y1, double x2, double y2) {
  double d = (x1 - x2) * (x1 - x2);
  d = d + (y1 - y2) * (y1 - y2);
  // Beyond about 1e154 ft the squares overflow though the distance does not.
  if (!std::isfinite(d)) return rt::Finite(std::hypot(x1 - x2, y1 - y2));
  return std::sqrt(d);
}

double Interpolate(double x1, double y1, double x2, double y2, double x) {
  const double y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
  if (std::isfinite(y)) return y;
  // Halving y1 and y2 before subtracting keeps the difference finite. For y1 = -1e308, y2 = 1e308
  // at the midpoint, this gives -1e308 + 1e308 * 0.5 * 2 = 0.
  return rt::Finite(y1 + (y2 / 2 - y1 / 2) * ((x - x1) / (x2 - x1)) * 2);
}

double ManningQ(double n, double A, double P, double S) {
  return (1.486 / n) * std::pow(A, 5.0 / 3.0) * std::sqrt(S) / std::pow(P, 2.0 / 3.0);
}

void SegmentIntersect(double ws, double ax, double ay, double bx, double by, double hiX, double hiY, double tolerance,
                      const std::string& warningPrefix, long segNum, double& xi, double& yi) {
  if (std::fabs(ws - hiY) < tolerance) {
    xi = hiX;
    yi = hiY;
    return;
  }
  double t = rt::Divide(ws - ay, by - ay);
  if (t < 0 || t > 1) {
    rt::ShowMessage(warningPrefix + "Alpha = " + rt::FormatGeneral(t) + ", out of range for segment " +
                    rt::FormatInt(segNum) + ".");
    // For ay = 10, by = 20, ws = 25, t = 1.5 is shown and then clamped to 1, which returns (bx,
    // 20).
    t = t < 0 ? 0 : 1;
  }
  xi = ax + (bx - ax) * t;
  yi = ay + (by - ay) * t;
}

double Eccentricity(double Qa, double Qc) {
  if (Qa <= 0 && Qc <= 0) return 0;
  if (Qa == Qc) return 0;
  // The result is one minus the smaller discharge over the larger: Qa = 100, Qc = 25 gives 0.75,
  // and Qa = 0, Qc = 50 gives 1.
  if (Qc < Qa) return 1 - Qc / Qa;
  return 1 - Qa / Qc;
}

}  // namespace modMath
