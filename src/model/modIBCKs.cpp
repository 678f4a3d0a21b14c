/*
 * Holds the two skew-curve families in file-level tables that InitSkewCurves fills and that must
 * be filled before any lookup. Both single-curve lookups go through CurveValue, which applies one
 * family's CurveRules limits and evaluates that curve's quartic in M. The angle lookups call
 * Interpolate. It asks the single-curve lookup for every curve of the family at the same M, solves
 * the polynomial in angle through those points with modMath::LUsolve and evaluates it at theta.
 * Each angle lookup then applies its own clamps.
 */
#include "model/modIBCKs.h"

#include <cmath>

#include "model/modMath.h"
#include "runtime/List1.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace modIBCKs {

namespace {

using Coeffs = rt::List1<rt::List1<double>>;  // by power 0..4, then curve

long gMaxKsACurve = 0;
rt::List1<double> gKsAThetas;
Coeffs gKsACoeffs;
long gMaxKsBCurve = 0;
rt::List1<double> gKsBThetas;
Coeffs gKsBCoeffs;

// Clears each table before sizing it by maxCurve, with one coefficient row per power 0..4.
void SizeFamily(long maxCurve, rt::List1<double>& thetas, Coeffs& coeffs) {
  coeffs.Clear();
  coeffs.Resize(4);
  for (long p = 0; p <= 4; ++p) coeffs[p].Resize(maxCurve);
  thetas.Clear();
  thetas.Resize(maxCurve);
}

void SetCurve(rt::List1<double>& thetas, Coeffs& coeffs, long curve, double theta, double k0, double k1, double k2,
              double k3, double k4) {
  thetas[curve] = theta;
  coeffs[0][curve] = k0;
  coeffs[1][curve] = k1;
  coeffs[2][curve] = k2;
  coeffs[3][curve] = k3;
  coeffs[4][curve] = k4;
}

// Evaluates k0 + k1 M + ... + k4 M^4. Example, family A curve 1 at M = 0.5: -0.352749 + 0.666358 -
// 0.507834 + 0.178776 - 0.023674 = -0.0391.
double Quartic(const Coeffs& coeffs, long curve, double M) {
  const double k0 = coeffs[0][curve];
  const double k1 = coeffs[1][curve];
  const double k2 = coeffs[2][curve];
  const double k3 = coeffs[3][curve];
  const double k4 = coeffs[4][curve];
  return (k1 * M + k2 * std::pow(M, 2) + k3 * std::pow(M, 3) + k4 * std::pow(M, 4)) + k0;
}

// The two single-curve lookups differ only in their limits and texts.
struct CurveRules {
  const char* prefix;
  const char* curveText;
  const char* mText;
  double minM;
  double maxM;
  double zeroFromM;  // every curve of the family is taken as 0 from this M up
};

// Family A accepts M from 0.1 to 1.01 and zeroes every curve from 0.991 up.
const CurveRules kFamilyA{"modIBCKs.GetKsACN: ", ", Curve Number must be between 0 and 5, inclusive.",
                          ", M must be between 0.1 and 1.0, inclusive.", 0.1, 1.01, 0.991};
// Family B accepts M from 0.29 to 1.001, slightly wider than its message's 0.3 to 1.0, and zeroes
// every curve from 0.999 up.
const CurveRules kFamilyB{"modIBCKs.GetDelKsBCN: ", ", Curve Number must be between 0 and 3, inclusive.",
                          ", M must be between 0.3 and 1.0, inclusive.", 0.29, 1.001, 0.999};

double CurveValue(const CurveRules& rules, long maxCurve, const Coeffs& coeffs, long curveNumber, double M,
                  bool& bIsError, std::string& sErrMsg) {
  bIsError = true;
  if (curveNumber < 0 || curveNumber > maxCurve) {
    sErrMsg = std::string(rules.prefix) + "Curve Number = " + rt::FormatInt(curveNumber) + rules.curveText;
    return -1;
  }
  if (M < rules.minM || M > rules.maxM) {
    sErrMsg = std::string(rules.prefix) + "M = " + rt::FormatGeneral(M) + rules.mText;
    return -1;
  }
  // Any M at or above zeroFromM gives 0, and so does every M cut back to 1.
  if (M > 1) M = 1;
  double delKs = 0;
  // Curve 0 is the zero-angle curve and gives 0 whatever M is; its stored coefficients are also 0.
  if (!(M >= rules.zeroFromM || curveNumber == 0)) delKs = Quartic(coeffs, curveNumber, M);
  delKs = rt::Finite(delKs);
  bIsError = false;
  return delKs;
}

// Solves for the polynomial in theta (degree n - 1) through the n curve values
// of a family at M and evaluates it at theta. False when a curve value or the
// solve failed (bIsError and sErrMsg then say why). The solver only fails on
// coinciding angles, which the tables do not have.
bool Interpolate(const std::string& prefix, long n, const rt::List1<double>& thetas,
                 double (*curveAt)(long, double, bool&, std::string&), double theta, double M,
                 double& maxLUError, bool& bIsError, std::string& sErrMsg, double& result) {
  modMath::Matrix1 A = modMath::MakeMatrix(n);
  modMath::Vector1 b = modMath::MakeVector(n);
  // Row i+1 of the 1-based matrix holds 1, ti, ..., ti^(n-1), and b[i+1] holds the curve value;
  // with six angles for family A this is a 6 x 6 system.
  for (long i = 0; i <= n - 1; ++i) {
    const double ti = thetas[i];
    A[i + 1][1] = 1;
    for (long p = 1; p <= n - 1; ++p) A[i + 1][p + 1] = std::pow(ti, p);
    b[i + 1] = curveAt(i, M, bIsError, sErrMsg);
    // The curve lookup's flag and message are passed up unchanged.
    if (bIsError) return false;
  }
  modMath::Vector1 q = modMath::MakeVector(n);
  if (!modMath::LUsolve(n, A, b, q, maxLUError)) {
    bIsError = true;
    sErrMsg = prefix + "the interpolation could not be solved.";
    return false;
  }
  // q[1] is the constant and q[p+1] the coefficient of theta^p; result is written only after a
  // successful solve.
  double sum = q[2] * theta;
  for (long p = 2; p <= n - 1; ++p) sum = sum + q[p + 1] * std::pow(theta, p);
  result = rt::Finite(sum + q[1]);
  return true;
}

}  // namespace

void InitSkewCurves() {
  gMaxKsACurve = 5;
  SizeFamily(gMaxKsACurve, gKsAThetas, gKsACoeffs);
  // The zero-angle curve of each family is all zeros, so both interpolations pass through 0 at
  // theta = 0.
  SetCurve(gKsAThetas, gKsACoeffs, 0, 0, 0, 0, 0, 0, 0);
  SetCurve(gKsAThetas, gKsACoeffs, 1, 10, -0.35274891774908, 1.33271677817232, -2.03133608815666, 1.43021120294104,
           -0.37878787878887);
  SetCurve(gKsAThetas, gKsACoeffs, 2, 20, -0.60791125541147, 2.04421979535732, -2.77255509642131, 1.76652892562253,
           -0.43044077135087);
  SetCurve(gKsAThetas, gKsACoeffs, 3, 30, -0.86810064935091, 2.55979027285941, -3.49474862259102, 2.70603764922078,
           -0.90392561983521);
  SetCurve(gKsAThetas, gKsACoeffs, 4, 40, -1.28360389610422, 3.76661583366218, -5.05044765840289, 3.72015610651997,
           -1.15358126721776);
  SetCurve(gKsAThetas, gKsACoeffs, 5, 45, -1.33488095238111, 3.14249803227017, -2.44128787878469, 0.37534435261341,
           0.25826446281144);

  gMaxKsBCurve = 3;
  SizeFamily(gMaxKsBCurve, gKsBThetas, gKsBCoeffs);
  SetCurve(gKsBThetas, gKsBCoeffs, 0, 0, 0, 0, 0, 0, 0);
  SetCurve(gKsBThetas, gKsBCoeffs, 1, 15, -0.07708333333273, -0.93719582185901, 4.42777203857759, -5.71223599633751,
           2.2985537190122);
  SetCurve(gKsBThetas, gKsBCoeffs, 2, 30, -0.35776515151379, -1.36227617080802, 8.4895833333557, -11.1518595041558,
           4.38188705235041);
  SetCurve(gKsBThetas, gKsBCoeffs, 3, 45, -0.52015692640397, -3.69499458876463, 18.9597968320054, -24.240702479391,
           9.49552341599747);
}

double GetKsACN(long curveNumber, double M, bool& bIsError, std::string& sErrMsg) {
  return CurveValue(kFamilyA, gMaxKsACurve, gKsACoeffs, curveNumber, M, bIsError, sErrMsg);
}

double GetDelKsBCN(long curveNumber, double M, bool& bIsError, std::string& sErrMsg) {
  return CurveValue(kFamilyB, gMaxKsBCurve, gKsBCoeffs, curveNumber, M, bIsError, sErrMsg);
}

double GetDelKsAfromMTheta(double theta, double M, double& maxLUError, bool& bIsError, std::string& sErrMsg) {
  const std::string prefix = "modIBCKs.GetDelKsAfromMTheta: ";
  const double failed = -0.1;
  bIsError = true;
  maxLUError = 0;
  if (M < 0.1 || M > 1.01) {
    sErrMsg = prefix + "M = " + rt::FormatGeneral(M) + ", M must be between 0.1 and 1.0, inclusive.";
    return failed;
  }
  // Theta up to 45.01 passes and is cut to 45 below.
  if (theta < 0 || theta > 45.01) {
    sErrMsg = prefix + "theta = " + rt::FormatGeneral(theta) +
              ", theta (angle) must be between 0 and 45 degrees, inclusive.";
    return failed;
  }
  // Angles up to 0.01 degree return 0 without a solve, matching the zero curve, so maxLUError
  // stays 0.
  if (theta <= 0.01) {
    bIsError = false;
    return 0;
  }
  if (theta > 45) theta = 45;
  // At M >= 0.999 every family-A curve is zero, so no solve is needed.
  if (M >= 0.999) {
    bIsError = false;
    return 0;
  }
  double delKs = 0;
  // n = 6 takes curves 0..5. On failure the result is -0.1, and bIsError and sErrMsg come from
  // Interpolate.
  if (!Interpolate(prefix, 6, gKsAThetas, GetKsACN, theta, M, maxLUError, bIsError, sErrMsg, delKs)) return failed;
  // The family-A increment is held at or below 0, so a fitted value that overshoots to a positive
  // number becomes 0.
  if (delKs > 0) delKs = 0;
  bIsError = false;
  return delKs;
}

double GetDelKsBfromMTheta(double theta, double M, double& maxLUError, bool& bIsError, std::string& sErrMsg) {
  const std::string prefix = "modIBCKs.GetDelKsBfromMTheta: ";
  const double failed = -0.1;
  bIsError = true;
  maxLUError = 0;
  // This M range equals family B's curve rules, and M stays below 0.999 when the solve runs, so
  // every curve call inside the interpolation passes its M test.
  if (M < 0.29 || M > 1.001) {
    sErrMsg = prefix + "M = " + rt::FormatGeneral(M) + ", M must be between 0.3 and 1.0, inclusive.";
    return failed;
  }
  if (theta < 0 || theta > 45.001) {
    sErrMsg = prefix + "theta = " + rt::FormatGeneral(theta) +
              ", theta (angle) must be between 0 and 45 degrees, inclusive.";
    return failed;
  }
  if (theta <= 0.001) {
    bIsError = false;
    return 0;
  }
  if (theta > 45) theta = 45;
  if (M >= 0.999) {
    bIsError = false;
    return 0;
  }
  double delKs = 0;
  // n = 4 uses all four family-B curves in a cubic in theta.
  if (!Interpolate(prefix, 4, gKsBThetas, GetDelKsBCN, theta, M, maxLUError, bIsError, sErrMsg, delKs)) return failed;
  // Above M = 0.6 the increment is never negative, below 0.5 never positive;
  // in between it keeps its sign.
  if (M > 0.6 && delKs < 0) delKs = 0;
  if (M < 0.5 && delKs > 0) delKs = 0;
  bIsError = false;
  return delKs;
}

}  // namespace modIBCKs
