#pragma once
// Stateless numeric routines shared by the sections and the coefficient curves.
#include <string>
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

// The ground at station x on the line from (x1, y1) to (x2, y2), x1 < x2,
// as y1 + (y2 - y1) * (x - x1) / (x2 - x1). Where that product overflows
// though the elevation does not (stations beyond about 1e154 ft), the
// fraction is taken first; an elevation beyond a double raises Overflow (6).
double Interpolate(double x1, double y1, double x2, double y2, double x);
double Distance(double x1, double y1, double x2, double y2);

// Manning's discharge in U.S. units: (1.486 / n) A^(5/3) sqrt(S) / P^(2/3).
double ManningQ(double n, double A, double P, double S);

// Where the water surface ws meets the segment from (ax, ay) to (bx, by) of
// a section. Within tolerance of the segment's high end (hiX, hiY) it is that
// point; otherwise it is interpolated along the segment, and a parameter
// outside 0..1 is clamped after "<warningPrefix>Alpha = <t>, out of range for
// segment <segNum>." is shown. A level segment raises Division by zero.
void SegmentIntersect(double ws, double ax, double ay, double bx, double by, double hiX, double hiY, double tolerance,
                      const std::string& warningPrefix, long segNum, double& xi, double& yi);

// Eccentricity of the approach flow from the left (Qa) and right (Qc) overbank discharges.
double Eccentricity(double Qa, double Qc);

}  // namespace modMath
