/*
 * Holds the pier-type table and the per-curve pier factors in file-level tables that
 * InitPierCurves fills; any lookup before it reads empty tables. Each pier type record carries a
 * curve number, read by PierTypeCurve. GetDelKfromJ gives dK from J as a cubic up to the curve's
 * break point and a straight line beyond it. GetSigmafromM gives sigma from M as a cubic from 0.3
 * up and a straight line below it. GetDelKp checks its inputs and returns the product of the two.
 */
#include "model/modIBCPiers.h"

#include <cmath>

#include "runtime/List1.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace modIBCPiers {

namespace {

// Records are read at 1..NumPierTypes(); index 0 is not written.
rt::List1<PierTypeRecord> gPierTypes;
long gNumPierTypes = 0;
long gNumPierCurves = 0;

// dK: cubic coefficients by power 0..3 then curve 0..6, the break point of J
// and the slope of the straight line beyond it.
rt::List1<rt::List1<double>> gDelKCoeffs;
rt::List1<double> gDelKBreakJ;
rt::List1<double> gDelKSlope;
// sigma: cubic coefficients by power 0..3 then curve 0..6, and the slope of
// the straight line below M = 0.3.
rt::List1<rt::List1<double>> gSigmaCoeffs;
rt::List1<double> gSigmaLowSlope;

// Clears the table, then sizes one row per power 0..maxPower, each with room for curves up to
// maxCurve.
void SizeCoeffs(rt::List1<rt::List1<double>>& coeffs, long maxPower, long maxCurve) {
  coeffs.Clear();
  coeffs.Resize(maxPower);
  for (long p = 0; p <= maxPower; ++p) coeffs[p].Resize(maxCurve);
}

void SetDelKCurve(long curve, double d0, double d1, double d2, double d3, double breakJ, double slope) {
  gDelKCoeffs[0][curve] = d0;
  gDelKCoeffs[1][curve] = d1;
  gDelKCoeffs[2][curve] = d2;
  gDelKCoeffs[3][curve] = d3;
  gDelKBreakJ[curve] = breakJ;
  gDelKSlope[curve] = slope;
}

void SetSigmaCurve(long curve, double a0, double a1, double a2, double a3, double lowSlope) {
  gSigmaCoeffs[0][curve] = a0;
  gSigmaCoeffs[1][curve] = a1;
  gSigmaCoeffs[2][curve] = a2;
  gSigmaCoeffs[3][curve] = a3;
  gSigmaLowSlope[curve] = lowSlope;
}

}  // namespace

// pierCurve is not range-checked here; GetDelKp checks it before calling. Example, curve 1 at J =
// 0.28: the cubic is held at J = 0.18 and gives 0.2768, and the 0.1 beyond adds 0.1 x 1.7692, so
// dK = 0.4538.
double GetDelKfromJ(long pierCurve, double J, bool& bIsError, std::string& sErrMsg) {
  bIsError = true;
  if (J < 0) {
    sErrMsg = "modIBCPiers.GetDelKfromJ: J = " + rt::FormatGeneral(J) + ", J must be >=0.";
    return -1;
  }
  const double breakJ = gDelKBreakJ[pierCurve];
  double x = J;
  double excess = 0;
  if (J > breakJ) {
    x = breakJ;
    excess = J - breakJ;
  }
  const double d0 = gDelKCoeffs[0][pierCurve];
  const double d1 = gDelKCoeffs[1][pierCurve];
  const double d2 = gDelKCoeffs[2][pierCurve];
  const double d3 = gDelKCoeffs[3][pierCurve];
  double delK = (d1 * x + d2 * std::pow(x, 2) + d3 * std::pow(x, 3)) + d0 + excess * gDelKSlope[pierCurve];
  // A negative fitted value becomes 0, as happens on curve 1 at J = 0, where the cubic is just its
  // small negative constant.
  if (delK < 0) delK = 0;
  delK = rt::Finite(delK);
  bIsError = false;
  return delK;
}

void InitPierCurves() {
  gNumPierTypes = 9;
  gPierTypes.Clear();
  gPierTypes.Resize(gNumPierTypes);
  gPierTypes[1] = {"Single Round Column", 1, 0.9, 1.0, true};
  gPierTypes[2] = {"Round Nose Elongated", 2, 0.9, 1.0, true};
  gPierTypes[3] = {"Two Round Columns", 3, 0.9, 1.0, true};
  gPierTypes[4] = {"Pile Bent-Round", 4, 0.9, 1.0, true};
  gPierTypes[5] = {"Pile Bent-Square", 5, 1.0, 1.1, false};
  gPierTypes[6] = {"Pile Bent-Steel H", 6, 1.0, 1.1, false};
  gPierTypes[7] = {"Frame Pier", 3, 0.9, 1.0, true};
  gPierTypes[8] = {"T Pier", 2, 0.9, 1.0, true};
  gPierTypes[9] = {"Pile Bent Encased", 2, 0.9, 1.0, true};

  // Curves are numbered 1..6, and index 0 of each curve table is sized but not written.
  gNumPierCurves = 6;
  SizeCoeffs(gDelKCoeffs, 3, gNumPierCurves);
  gDelKBreakJ.Clear();
  gDelKBreakJ.Resize(gNumPierCurves);
  gDelKSlope.Clear();
  gDelKSlope.Resize(gNumPierCurves);
  SetDelKCurve(1, -0.0001330623853, 0.81844513473027, 7.66893594676549, -20.3732144535243, 0.18, 1.769230769);
  SetDelKCurve(2, -0.00017810360626, 1.31257075090281, 9.39512095783903, -26.7356057475117, 0.18, 2.346153846);
  SetDelKCurve(3, 0.00001499598418, 1.87149000569559, 15.0923064351773, -56.2426750178274, 0.14, 3.136476427);
  SetDelKCurve(4, 0.00000578122997, 2.28293323358332, 35.3682624664361, -171.340808551292, 0.1, 4.676923077);
  SetDelKCurve(5, -0.00012963041398, 3.08936930906521, 72.4484411524608, -488.621764198469, 0.07, 6.599018003);
  SetDelKCurve(6, -0.00002198080191, 4.01842417520334, 89.9196087088785, -678.869632300455, 0.059, 8.052939323);

  SizeCoeffs(gSigmaCoeffs, 3, gNumPierCurves);
  gSigmaLowSlope.Clear();
  gSigmaLowSlope.Resize(gNumPierCurves);
  SetSigmaCurve(1, 0.327245, 0.989413, 0.044095, -0.361134, 1);
  SetSigmaCurve(2, 0.238817, 1.174765, -0.13685, -0.277804, 1.75 / 1.65);
  SetSigmaCurve(3, 0.146077, 1.232713, 0.035751, -0.416684, 2 / 1.65);
  SetSigmaCurve(4, 0.056796, 1.383878, -0.023734, -0.416702, 2 / 1.65);
  SetSigmaCurve(5, 0.174052, 0.607318, 1.190511, -0.972239, 2 / 1.65);
  SetSigmaCurve(6, 0.099387, 0.83763, 0.84171, -0.777799, 2 / 1.65);
}

// These accessors do not check pierType; pass 1..NumPierTypes().
std::string PierTypeName(long pierType) { return gPierTypes[pierType].TypeName; }

long PierTypeCurve(long pierType) { return gPierTypes[pierType].KpCurve; }

long NumPierTypes() { return gNumPierTypes; }

// pierCurve is not range-checked here. Example, curve 1 at M = 0.2: the cubic at 0.3 gives 0.6183,
// and the 0.1 shortfall times the low slope 1 takes off 0.1, so sigma = 0.5183.
double GetSigmafromM(long pierCurve, double M, bool& bIsError, std::string& sErrMsg) {
  bIsError = true;
  if (M < 0.1) {
    sErrMsg = "modIBCPiers.GetSigmafromM: M = " + rt::FormatGeneral(M) + ", M must be >=0.10";
    return -1;
  }
  if (M > 1.01) {
    sErrMsg = "modIBCPiers.GetSigmafromM: M = " + rt::FormatGeneral(M) + ", M must be <= 1.0";
    return -1;
  }
  double sigma;
  // Above M = 0.99, sigma is exactly 1, which also covers the admitted range up to 1.01.
  if (M > 0.99) {
    sigma = 1;
  } else {
    double x = M;
    double shortfall = 0;
    if (M < 0.3) {
      x = 0.3;
      shortfall = 0.3 - M;
    }
    const double a0 = gSigmaCoeffs[0][pierCurve];
    const double a1 = gSigmaCoeffs[1][pierCurve];
    const double a2 = gSigmaCoeffs[2][pierCurve];
    const double a3 = gSigmaCoeffs[3][pierCurve];
    sigma = (a1 * x + a2 * std::pow(x, 2) + a3 * std::pow(x, 3)) + a0 - shortfall * gSigmaLowSlope[pierCurve];
    if (sigma > 1) sigma = 1;
    if (sigma < 0) sigma = 0;
  }
  sigma = rt::Finite(sigma);
  bIsError = false;
  return sigma;
}

double GetDelKp(long pierCurve, double J, double M, double& delK, double& sigma, bool& bIsError,
                std::string& sErrMsg) {
  bIsError = true;
  // delK and sigma start at -1. An M failure returns after delK has been computed, so in that case
  // only sigma keeps -1.
  sErrMsg.clear();
  delK = -1;
  sigma = -1;
  if (pierCurve < 1 || pierCurve > gNumPierCurves) {
    sErrMsg = "Not a valid pier curve number";
    return -1;
  }
  if (J < 0) {
    sErrMsg = "Piers: GetDelKp J = " + rt::FormatGeneral(J) + ", J must be >=0.";
    return -1;
  }
  // Neither factor can fail once J and M have passed the tests here, so their
  // own flags are not needed.
  bool partError = false;
  std::string partMsg;
  delK = GetDelKfromJ(pierCurve, J, partError, partMsg);
  if (M < 0.1) {
    sErrMsg = "Piers: GetDelKp M = " + rt::FormatGeneral(M) + ", M must be >=0.10";
    return -1;
  }
  if (M > 1.001) {
    sErrMsg = "Piers: GetDelKp M = " + rt::FormatGeneral(M) + ", M must be <= 1.0";
    return -1;
  }
  sigma = GetSigmafromM(pierCurve, M, partError, partMsg);
  // Example: curve 1 with J = 0.28 and M = 0.2 gives 0.4538 x 0.5183 = 0.2352.
  const double delKp = rt::Finite(delK * sigma);
  bIsError = false;
  return delKp;
}

double PierTypeLaursenK(long pierType) { return gPierTypes[pierType].LaursenK; }

double PierTypeCSUK1(long pierType) { return gPierTypes[pierType].CSUK1; }

bool PierTypeRoundNose(long pierType) { return gPierTypes[pierType].RoundNose; }

}  // namespace modIBCPiers
