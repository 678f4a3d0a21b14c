/*
 * Evaluates the base backwater coefficient Kb as a cubic in M on one of three fitted curves, and
 * maps each abutment type to those curves. InitKbCurves must run before any lookup: it fills both
 * tables, and GetKBfromM and GetKbForAbutment only read them. A bad curve number or M is reported
 * through bIsError and sErrMsg rather than raised.
 */
#include "model/modKb.h"

#include <cmath>

#include "runtime/List1.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace modKb {

namespace {

const char* const kPrefix = "modKB.GetKBfromM: ";

// Coefficients by power 0..3, then curve 0..3 (curve 0 stays zero).
rt::List1<rt::List1<double>> gKbCoeffs;
rt::List1<AbutmentTypeRecord> gAbutmentTypes;
long gNumAbutmentTypes = 0;

void SetCurve(long curve, double c0, double c1, double c2, double c3) {
  gKbCoeffs[0][curve] = c0;
  gKbCoeffs[1][curve] = c1;
  gKbCoeffs[2][curve] = c2;
  gKbCoeffs[3][curve] = c3;
}

}  // namespace

double GetKBfromM(long curveNumber, double M, bool& bIsError, std::string& sErrMsg) {
  bIsError = true;
  sErrMsg.clear();
  if (curveNumber < 1 || curveNumber > 3) {
    sErrMsg = std::string(kPrefix) + "Curve Number = " + rt::FormatInt(curveNumber) +
              ", Curve Number for Kb from M must be 1,2 or 3.";
    return -1;
  }
  if (M < 0 || M > 1.01) {
    // The closing double quote has always been part of this message.
    sErrMsg = std::string(kPrefix) + "M = " + rt::FormatGeneral(M) + ", M must 0<=M<=1.\"";
    return -1;
  }
  // M in (1, 1.01] is taken as 1, so a slightly rounded opening ratio still evaluates. The lower
  // bound is checked only after this clamp.
  if (M > 1) M = 1;
  if (M < 0.1) {
    sErrMsg = std::string(kPrefix) + "M = " + rt::FormatGeneral(M) + ", Kb is not defined for M < 0.10";
    return -1;
  }
  const double c0 = gKbCoeffs[0][curveNumber];
  const double c1 = gKbCoeffs[1][curveNumber];
  const double c2 = gKbCoeffs[2][curveNumber];
  const double c3 = gKbCoeffs[3][curveNumber];
  // At M = 1, curve 1 gives 3.5233068 - 5.6472178 + 1.2936649 + 0.81928158 ≈ -0.011, which the
  // next line raises to 0.
  double kb = (c1 * M + c2 * std::pow(M, 2) + c3 * std::pow(M, 3)) + c0;
  if (kb < 0) kb = 0;
  kb = rt::Finite(kb);
  bIsError = false;
  return kb;
}

void InitKbCurves() {
  gNumAbutmentTypes = 5;
  gAbutmentTypes.Clear();
  gAbutmentTypes.Resize(gNumAbutmentTypes);
  // The fields in order are the name, the normal curve, whether a wide opening switches curves,
  // and the wide curve.
  gAbutmentTypes[1] = {"Spill-Through", 1, false, 1};
  gAbutmentTypes[2] = {"30-Degree Wing Wall", 2, true, 1};
  gAbutmentTypes[3] = {"45-Degree Wing Wall", 1, false, 1};
  gAbutmentTypes[4] = {"60-Degree Wing Wall", 1, false, 1};
  gAbutmentTypes[5] = {"90-Degree Wing Wall", 3, true, 1};

  gKbCoeffs.Clear();
  gKbCoeffs.Resize(3);
  for (long p = 0; p <= 3; ++p) gKbCoeffs[p].Resize(3);
  SetCurve(1, 3.5233068, -5.6472178, 1.2936649, 0.81928158);
  SetCurve(2, 3.55656628, -5.327075, 0.74911308, 1.0127993);
  SetCurve(3, 3.8474216, -6.0962954, 1.7707281, 0.47598726);
}

void GetAbutmentTypeNames(std::vector<std::string>& names) {
  names.assign(static_cast<size_t>(gNumAbutmentTypes) + 1, std::string());
  for (long i = 1; i <= gNumAbutmentTypes; ++i) names[static_cast<size_t>(i)] = gAbutmentTypes[i].TypeName;
}

double GetKbForAbutment(long abutmentType, double M, double openingWidth, bool& bIsError,
                        std::string& sErrMsg) {
  const AbutmentTypeRecord& type = gAbutmentTypes[abutmentType];
  long curve = type.KbCurve;
  // The opening must be strictly wider than 200. A 30-Degree Wing Wall at 250 ft uses curve 1; at
  // exactly 200 ft it keeps its own curve 2.
  if (openingWidth > 200 && type.UseWideCurve) curve = type.WideKbCurve;
  return GetKBfromM(curve, M, bIsError, sErrMsg);
}

}  // namespace modKb
