#pragma once
// Pier increment of the backwater coefficient method, dKp = dK(J) x sigma(M),
// from six fitted pier curves, and the pier-type table with each type's curve
// and default scour coefficients. Filled once by InitPierCurves at start-up.
#include <string>

namespace modIBCPiers {

// One pier type; the type number stored with a pier is its index (1..9; entry 0 is empty).
struct PierTypeRecord {
  std::string TypeName;
  long KpCurve = 0;
  double LaursenK = 0;
  double CSUK1 = 0;
  bool RoundNose = false;
};

// dK from the blockage ratio J on a pier curve (0..6, not range-tested: a curve
// outside the table raises Subscript out of range). At least 0; -1 when J < 0.
// sErrMsg is left alone on success.
double GetDelKfromJ(long pierCurve, double J, bool& bIsError, std::string& sErrMsg);

// Fills the pier-type table and the dK and sigma curves.
void InitPierCurves();

// Accessors of the pier-type table; a type outside 0..9 raises Subscript out of range.
std::string PierTypeName(long pierType);
long PierTypeCurve(long pierType);
long NumPierTypes();

// sigma from the opening ratio M on a pier curve (not range-tested), in 0..1;
// -1 when M < 0.1 or M > 1.01. sErrMsg is left alone on success.
double GetSigmafromM(long pierCurve, double M, bool& bIsError, std::string& sErrMsg);

// dKp = dK x sigma on pier curve 1..6 (a curve number, not a pier type). dK and
// sigma receive the two factors (-1 where not reached); -1 on failure.
double GetDelKp(long pierCurve, double J, double M, double& delK, double& sigma, bool& bIsError,
                std::string& sErrMsg);

double PierTypeLaursenK(long pierType);
double PierTypeCSUK1(long pierType);
bool PierTypeRoundNose(long pierType);

}  // namespace modIBCPiers
