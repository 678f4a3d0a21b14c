#pragma once
// Stateless numeric routines shared by the sections and the coefficient curves.
#include <vector>

namespace modMath {

// 1-based dense matrix and vector: element 0 of each is unused.
using Matrix1 = std::vector<std::vector<double>>;
using Vector1 = std::vector<double>;

// Makes an (n+1) x (n+1) matrix / (n+1) vector of zeros for 1-based use.
Matrix1 MakeMatrix(long n);
Vector1 MakeVector(long n);

// Solves A x = b by LU decomposition (Doolittle) with the row exchange rule
// of the fitted curves: at each step the last row below the diagonal whose
// entry is greater (signed) than the diagonal entry becomes the pivot row.
// A and b are not changed. On a zero pivot or an overflow it shows
// "modMath.LUsolve: <number>, <description>" and returns false; x keeps what
// had been written and maxResidual is not set.
bool LUsolve(long n, const Matrix1& A, const Vector1& b, Vector1& x, double& maxResidual);

// The rows of A in the order the decomposition left them (for tests of the pivot rule).
std::vector<long> LUsolveRowOrder(long n, const Matrix1& A);

double Distance(double x1, double y1, double x2, double y2);

// Manning's discharge in U.S. units: (1.486 / n) A^(5/3) sqrt(S) / P^(2/3).
double ManningQ(double n, double A, double P, double S);

// Eccentricity of the approach flow from the left (Qa) and right (Qc) overbank discharges.
double Eccentricity(double Qa, double Qc);

}  // namespace modMath
