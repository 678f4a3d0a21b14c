/*
 * Holds the Laursen skew coefficient table and reads it in two ways: by cell, or as a K found for
 * an angle of attack and a pier's length-to-width ratio. LoadLaursenSkewTable must run before any
 * lookup. Until then the counts are 0, so GetLaursenKfromSkew finds no column and fails. GetCSU_K4
 * stands apart and needs no table.
 */
#include "compute/modLarsonPierK.h"

#include <cmath>

#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace modLarsonPierK {
namespace {

constexpr long kRows = 6, kCols = 9;
// Row 0 holds the angles and column 0 the ratios, so coefficient cells run from [1][1] to [6][9];
// cell [0][0] is unused and stays 0.
double gLaursenSkewTable[kRows + 1][kCols + 1] = {};
long gNumAngles = 0;
long gNumRatios = 0;

}  // namespace

void LoadLaursenSkewTable() {
  static const double kAngles[kCols] = {5, 10, 15, 20, 25, 30, 35, 40, 45};
  static const double kRatios[kRows] = {4, 6, 8, 10, 12, 14};
  static const double kK[kRows][kCols] = {
      {1.2, 1.4, 1.5, 1.7, 1.8, 1.9, 2.0, 2.1, 2.2},
      {1.3, 1.5, 1.8, 2.0, 2.2, 2.4, 2.5, 2.7, 2.8},
      {1.3, 1.7, 2.0, 2.3, 2.5, 2.7, 2.9, 3.1, 3.3},
      {1.5, 1.9, 2.2, 2.5, 2.8, 3.1, 3.3, 3.6, 3.8},
      {1.6, 2.1, 2.5, 2.8, 3.1, 3.4, 3.7, 4.0, 4.2},
      {1.6, 2.3, 2.7, 3.0, 3.5, 3.8, 4.0, 4.3, 4.6},
  };
  gNumAngles = kCols;
  gNumRatios = kRows;
  gLaursenSkewTable[0][0] = 0;
  for (long c = 1; c <= kCols; ++c) gLaursenSkewTable[0][c] = kAngles[c - 1];
  for (long r = 1; r <= kRows; ++r) {
    gLaursenSkewTable[r][0] = kRatios[r - 1];
    for (long c = 1; c <= kCols; ++c) gLaursenSkewTable[r][c] = kK[r - 1][c - 1];
  }
}

double LaursenSkewTableValue(long row, long col) {
  if (row < 0 || row > kRows || col < 0 || col > kCols) rt::Fail(rt::kSubscriptOutOfRange);
  return gLaursenSkewTable[row][col];
}

long LaursenSkewTableAngles() { return gNumAngles; }
long LaursenSkewTableRatios() { return gNumRatios; }

double GetLaursenKfromSkew(long angle, double L, double b) {
  long col = 0;
  for (long c = 1; c <= gNumAngles; ++c) {
    // The stored angle is rounded before the compare, so a stored 15.0 matches an angle argument
    // of 15.
    if (rt::RoundHalfEven(gLaursenSkewTable[0][c]) == angle) {
      col = c;
      break;
    }
  }
  // Reading some other column would give a wrong coefficient without a word.
  if (col == 0) rt::Fail(rt::kInvalidProcedureCall);
  const double d = rt::Divide(L, b);
  const long last = gNumRatios;
  // Ratios outside the table clamp to the end rows: L/b = 2 reads the ratio-4 row and L/b = 20
  // reads the ratio-14 row.
  if (d <= gLaursenSkewTable[1][0]) return gLaursenSkewTable[1][col];
  if (d >= gLaursenSkewTable[last][0]) return gLaursenSkewTable[last][col];
  // A ratio within 0.1 of a tabulated one takes that row as it stands, without interpolating.
  for (long r = 1; r <= last; ++r)
    if (std::fabs(gLaursenSkewTable[r][0] - d) <= 0.1) return gLaursenSkewTable[r][col];
  for (long j = 1; j < last; ++j) {
    const double lo = gLaursenSkewTable[j][0];
    const double hi = gLaursenSkewTable[j + 1][0];
    if (lo < d && d < hi) {
      const double kLo = gLaursenSkewTable[j][col];
      const double kHi = gLaursenSkewTable[j + 1][col];
      // Linear interpolation between the bracketing rows, rounded to two places. For angle 15, L =
      // 9 and b = 1, d = 9 lies between rows 8 (2.0) and 10 (2.2), giving 2.0 + 0.2 x 1 / 2 = 2.1.
      return rt::RoundHalfEven(kLo + (kHi - kLo) * (d - lo) / (hi - lo), 2);
    }
  }
  rt::Fail(rt::kInvalidProcedureCall);  // unreachable with a loaded table
}

double GetCSU_K4(double V1, double y, double b, double D50, double D95) {
  const double Vc50 = 11.17 * std::pow(y, 1.0 / 6.0) * std::pow(D50, 1.0 / 3.0);
  const double Vc95 = 11.17 * std::pow(y, 1.0 / 6.0) * std::pow(D95, 1.0 / 3.0);
  const double Vi50 = 0.645 * std::pow(rt::Divide(D50, b), 0.053) * Vc50;
  const double Vi95 = 0.645 * std::pow(rt::Divide(D95, b), 0.053) * Vc95;
  // VR compares V1 less the D50 value with the gap between Vc50 and the D95 value; a VR at or
  // below 0 means no reduction, so K4 is 1.
  const double VR = rt::Divide(V1 - Vi50, Vc50 - Vi95);
  if (VR <= 0) return 1.0;
  // 0.4 x VR^0.15 stays below 0.4 only when VR < 1, so the lower clamp applies there. For VR = 32,
  // 32^0.15 is about 1.68 and K4 is about 0.673.
  double K4 = 0.4 * std::pow(VR, 0.15);
  if (K4 < 0.4) K4 = 0.4;
  if (K4 > 1.0) K4 = 1.0;
  return K4;
}

}  // namespace modLarsonPierK
