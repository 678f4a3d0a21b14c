#include "compute/modUSGSLara1987.h"

#include <cmath>

#include "runtime/List1.h"
#include "runtime/RuntimeFailure.h"

namespace modUSGSLara1987 {

namespace {

struct Lara1987EquationRecord {
  double a = 0;
  double b = 0;
};

long gLara1987NumRegions = 0;
long gLara1987NumRPs = 0;
rt::List1<long> gLara1987RPs;
// By region, then by return-period index.
rt::List1<rt::List1<Lara1987EquationRecord>> gLara1987Coeffs;

}  // namespace

void InitLara1987Equations() {
  gLara1987NumRegions = 5;
  gLara1987NumRPs = 6;

  gLara1987RPs.Clear();
  for (long rp : {2, 5, 10, 25, 50, 100}) gLara1987RPs.Add(rp);

  // One row per return period: a and b of regions 1 to 5. Region 1 at 25
  // years has b = 0.57, unlike its neighbours; that is the published value.
  static const double kTable[6][5][2] = {
      {{211, 0.62}, {196, 0.57}, {129, 0.62}, {31, 0.77}, {30, 0.66}},
      {{502, 0.60}, {402, 0.55}, {265, 0.59}, {67, 0.72}, {37, 0.71}},
      {{757, 0.60}, {570, 0.55}, {381, 0.57}, {98, 0.70}, {41, 0.74}},
      {{1140, 0.57}, {821, 0.54}, {555, 0.55}, {145, 0.68}, {45, 0.77}},
      {{1500, 0.60}, {1020, 0.53}, {695, 0.54}, {180, 0.66}, {47, 0.79}},
      {{1880, 0.60}, {1230, 0.53}, {851, 0.53}, {227, 0.65}, {50, 0.80}},
  };
  gLara1987Coeffs.Clear();
  gLara1987Coeffs.Resize(gLara1987NumRegions);
  for (long region = 1; region <= gLara1987NumRegions; ++region) {
    auto& list = gLara1987Coeffs[region];
    list.Resize(gLara1987NumRPs);
    for (long i = 1; i <= gLara1987NumRPs; ++i)
      list[i] = {kTable[i - 1][region - 1][0], kTable[i - 1][region - 1][1]};
  }
}

double Lara1987Q(long region, long rpIndex, double da) {
  const auto& rec = gLara1987Coeffs.at(region);
  if (region == 0) return 0;  // the empty slot has no equation
  const auto& eq = rec.at(rpIndex);
  return rt::Finite(eq.a * std::pow(da, eq.b));
}

long NumLara1987RPs() { return gLara1987NumRPs; }

long Lara1987RP(long index) { return gLara1987RPs.at(index); }

long NumLara1987Regions() { return gLara1987NumRegions; }

}  // namespace modUSGSLara1987
