#include "compute/modWeir.h"

#include <array>
#include <cstddef>

namespace modWeir {

namespace {
std::array<double, 7> gWeirCoeffs{};
}  // namespace

void InitWeirCurve() {
  gWeirCoeffs = {-23967.9288461695, 168226.708396353, -491278.517511519, 764145.51273054,
                 -667711.264528737, 310795.350574398, -60209.5890784263};
}

double WeirSubmergencePoly(double r) {
  double sum = gWeirCoeffs[0];
  double power = 1.0;
  for (std::size_t i = 1; i < gWeirCoeffs.size(); ++i) {
    power = power * r;
    sum = sum + gWeirCoeffs[i] * power;
  }
  return sum;
}

double WeirSubmergenceFactor(double t, double h) {
  if (!(t > 0)) return 1;  // tailwater at or below the crest: free flow
  if (!(h > 0)) return 0.3;
  const double r = t / h;
  if (!(r > 0.76)) return 1;
  if (r >= 1) return 0.000001;
  // The last stretch falls linearly from 0.3 at r = 0.9985 to 0 at r = 1.
  if (r >= 0.9985) return 0.3 - (r - 0.9985) * (0.3 / 0.0015);
  const double p = WeirSubmergencePoly(r);
  return p >= 0.3 ? p : 0.3;
}

}  // namespace modWeir
