#pragma once
// Skew increment dKs of the backwater coefficient method: two families of
// fitted quartics in M, one curve per skew angle (family A at 0, 10, 20, 30,
// 40 and 45 degrees, family B at 0, 15, 30 and 45), with the polynomial in the
// angle through all curve values of a family between them. The backwater
// engine uses family A only. Filled once by InitSkewCurves at start-up.
#include <string>

namespace modIBCKs {

// Fills both families' angles and coefficients.
void InitSkewCurves();

// dKs on family-A curve 0..5 at M, not clamped; -1 on failure.
double GetKsACN(long curveNumber, double M, bool& bIsError, std::string& sErrMsg);

// dKs on family-B curve 0..3 at M, not clamped; -1 on failure.
double GetDelKsBCN(long curveNumber, double M, bool& bIsError, std::string& sErrMsg);

// Family-A dKs at skew theta (degrees, 0..45) and M, at most 0; -0.1 on
// failure. maxLUError receives the solver's largest residual (0 when nothing
// was solved).
double GetDelKsAfromMTheta(double theta, double M, double& maxLUError, bool& bIsError, std::string& sErrMsg);

// Family-B dKs at skew theta (degrees) and M, with its sign rule by M; -0.1 on failure.
double GetDelKsBfromMTheta(double theta, double M, double& maxLUError, bool& bIsError, std::string& sErrMsg);

// All four lookups leave sErrMsg alone on success.

}  // namespace modIBCKs
