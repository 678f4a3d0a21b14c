#pragma once
// Eccentricity increment dKe of the backwater coefficient method: five fitted
// cubics in M, one per eccentricity 0.80, 0.85, 0.90, 0.95 and 1.00, with the
// quartic in e through the five curve values between them. Filled once by
// InitEccentricityCurves at start-up.
#include <string>
#include <vector>

namespace modIBCEccentric {

// Fills the eccentricity values and the dKe coefficients.
void InitEccentricityCurves();

// values becomes indexes 0..4 holding the e of each curve.
void GetEccentricityValues(std::vector<double>& values);

// dKe on curve 0..4 at M, at least 0; -1 on failure. sErrMsg is left alone on success.
double GetDelKefromMCN(long curveNumber, double M, bool& bIsError, std::string& sErrMsg);

// dKe at eccentricity e and M, interpolated between the curves, at least 0;
// -0.1 on failure. maxLUError receives the solver's largest residual (0 when
// nothing was solved). sErrMsg is left alone on success.
double GetDelKefromMEccen(double e, double M, double& maxLUError, bool& bIsError, std::string& sErrMsg);

}  // namespace modIBCEccentric
