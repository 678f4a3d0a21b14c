/*
 * Keeps the eccentricity dKe curves in file-level tables that InitEccentricityCurves fills, and it
 * must run before either lookup: until then the highest curve index is 0, so any curve above 0 is
 * rejected. GetDelKefromMCN evaluates one cubic in M. GetDelKefromMEccen calls it for all five
 * curves at the same M and fits the quartic in e through those values with modMath::LUsolve.
 */
#include "model/modIBCEccentric.h"

#include <cmath>

#include "model/modMath.h"
#include "runtime/List1.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace modIBCEccentric {

namespace {

long gMaxEccenCurve = 0;
rt::List1<double> gEccenValues;
// Coefficients by power 0..3 then curve 0..4.
rt::List1<rt::List1<double>> gDelKeCoeffs;

// Writes one curve's eccentricity and its four cubic coefficients into column curve of each power
// row.
void SetCurve(long curve, double e, double b0, double b1, double b2, double b3) {
  gEccenValues[curve] = e;
  gDelKeCoeffs[0][curve] = b0;
  gDelKeCoeffs[1][curve] = b1;
  gDelKeCoeffs[2][curve] = b2;
  gDelKeCoeffs[3][curve] = b3;
}

}  // namespace

void InitEccentricityCurves() {
  gMaxEccenCurve = 4;
  gDelKeCoeffs.Clear();
  gDelKeCoeffs.Resize(3);
  for (long p = 0; p <= 3; ++p) gDelKeCoeffs[p].Resize(gMaxEccenCurve);
  gEccenValues.Clear();
  gEccenValues.Resize(gMaxEccenCurve);
  // Curve 0 is all zeros, so dKe is 0 at e = 0.8, which agrees with the e <= 0.801 shortcut in
  // GetDelKefromMEccen.
  SetCurve(0, 0.8, 0, 0, 0, 0);
  SetCurve(1, 0.85, 0.019508, -0.002953, 0.032035, -0.048822);
  SetCurve(2, 0.9, 0.058524, -0.077194, 0.218074, -0.199495);
  SetCurve(3, 0.95, 0.118143, -0.155989, 0.422079, -0.383839);
  SetCurve(4, 1.0, 0.205484, -0.266695, 0.68366, -0.61953);
}

void GetEccentricityValues(std::vector<double>& values) {
  values.assign(static_cast<size_t>(gMaxEccenCurve) + 1, 0.0);
  for (long i = 0; i <= gMaxEccenCurve; ++i) values[static_cast<size_t>(i)] = gEccenValues[i];
}

double GetDelKefromMCN(long curveNumber, double M, bool& bIsError, std::string& sErrMsg) {
  const char* const prefix = "modIBCEccentric.GetDelKefromMCN: ";
  bIsError = true;
  if (curveNumber < 0 || curveNumber > gMaxEccenCurve) {
    sErrMsg = std::string(prefix) + "Curve Number = " + rt::FormatInt(curveNumber) +
              ", Curve Number must be between 0 and 4, inclusive.";
    return -1;
  }
  // The upper limit is 1.01 so that a value just above 1 passes; it is then cut to 1.
  if (M < 0.1 || M > 1.01) {
    sErrMsg = std::string(prefix) + "M = " + rt::FormatGeneral(M) + ", M must be between 0.1 and 1.0, inclusive.";
    return -1;
  }
  if (M > 1) M = 1;
  double delKe = 0;
  // Example, curve 4 at M = 0.5: 0.205484 - 0.133348 + 0.170915 - 0.077441 = 0.1656. At M >= 0.999
  // or on curve 0, dKe stays 0 without evaluating.
  if (!(M >= 0.999 || curveNumber == 0)) {
    const double b0 = gDelKeCoeffs[0][curveNumber];
    const double b1 = gDelKeCoeffs[1][curveNumber];
    const double b2 = gDelKeCoeffs[2][curveNumber];
    const double b3 = gDelKeCoeffs[3][curveNumber];
    delKe = (b1 * M + b2 * std::pow(M, 2) + b3 * std::pow(M, 3)) + b0;
    if (delKe < 0) delKe = 0;
  }
  delKe = rt::Finite(delKe);
  bIsError = false;
  return delKe;
}

double GetDelKefromMEccen(double e, double M, double& maxLUError, bool& bIsError, std::string& sErrMsg) {
  const char* const prefix = "modIBCEccentric.GetDelKefromMEccen: ";
  const double failed = -0.1;
  bIsError = true;
  maxLUError = 0;
  if (M < 0.1 || M > 1.01) {
    sErrMsg = std::string(prefix) + "M = " + rt::FormatGeneral(M) + ", M must be between 0.1 and 1.0, inclusive.";
    return failed;
  }
  if (e < 0 || e > 1.01) {
    sErrMsg = std::string(prefix) + "e = " + rt::FormatGeneral(e) + ", e must be between 0 and 1, inclusive.";
    return failed;
  }
  // Below 0.8 there is no curve; the result is 0 there as on curve 0, and nothing is solved, so
  // maxLUError stays 0.
  if (e <= 0.801) {
    bIsError = false;
    return 0;
  }
  if (e > 1) e = 1;
  if (M >= 0.999) {
    bIsError = false;
    return 0;
  }

  // The quartic in e through the five curve values at this M.
  const long n = 5;
  modMath::Matrix1 A = modMath::MakeMatrix(n);
  modMath::Vector1 b = modMath::MakeVector(n);
  // Row i+1 of the 1-based matrix holds 1, ei, ei^2, ei^3, ei^4, and b[i+1] is curve i's dKe at M,
  // giving a 5 x 5 system for the quartic's coefficients.
  for (long i = 0; i <= n - 1; ++i) {
    const double ei = gEccenValues[i];
    A[i + 1][1] = 1;
    for (long p = 1; p <= n - 1; ++p) A[i + 1][p + 1] = std::pow(ei, p);
    b[i + 1] = GetDelKefromMCN(i, M, bIsError, sErrMsg);
    // A curve failure returns -0.1 with the curve lookup's own message.
    if (bIsError) return failed;
  }
  modMath::Vector1 q = modMath::MakeVector(n);
  if (!modMath::LUsolve(n, A, b, q, maxLUError)) {
    // The solver has shown its own box; the nodes are distinct, so this is
    // not expected, but a failed solve must not pass as a result.
    bIsError = true;
    sErrMsg = std::string(prefix) + "the interpolation could not be solved.";
    return failed;
  }
  // q[1] is the constant and q[p+1] the coefficient of e^p.
  double delKe = (q[2] * e + q[3] * std::pow(e, 2) + q[4] * std::pow(e, 3) + q[5] * std::pow(e, 4)) + q[1];
  if (delKe < 0) delKe = 0;
  delKe = rt::Finite(delKe);
  bIsError = false;
  return delKe;
}

}  // namespace modIBCEccentric
