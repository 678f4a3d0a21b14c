/*
 * Builds a coefficient table indexed by equation set and then by return-period index, and
 * evaluates its equations. InitEash2001Equations must run first. Until it does, the lists are
 * empty and every lookup fails. Eash2001RegionQ decides, from which basin characteristics are
 * present, which variant a region uses. Eash2001EquationSet maps that region and variant to a set,
 * and Eash2001Q reads the set's record and multiplies in the optional slope and lobe factors.
 */
#include "compute/modUSGSEash2001.h"

#include <cmath>

#include "runtime/List1.h"
#include "runtime/RuntimeFailure.h"

namespace modUSGSEash2001 {

namespace {

// UsesMCS and UsesDML decide whether c and d are applied at all; sets that do not use them leave c
// and d at 0.
struct Eash2001EquationRecord {
  double a = 0;
  double b = 0;      // exponent of DA
  double c = 0;      // exponent of MCS
  bool UsesMCS = false;
  double d = 0;      // exponent of (DML fraction + 1)
  bool UsesDML = false;
};

long gEash2001NumRegions = 0;
long gEash2001NumRPs = 0;
long gEash2001NumEqSets = 0;
rt::List1<long> gEash2001RPs;
// By equation set, then by return-period index.
rt::List1<rt::List1<Eash2001EquationRecord>> gEash2001Coeffs;

}  // namespace

void InitEash2001Equations() {
  gEash2001NumRegions = 3;
  gEash2001NumRPs = 8;
  gEash2001NumEqSets = 5;

  gEash2001RPs.Clear();
  for (long rp : {2, 5, 10, 25, 50, 100, 200, 500}) gEash2001RPs.Add(rp);

  // Drainage-area sets 1, 2 and 4: a and b by return period.
  static const double kDA[8][3][2] = {
      {{33.8, 0.656}, {182, 0.54}, {286, 0.536}},   {{60.8, 0.658}, {464, 0.49}, {737, 0.466}},
      {{80.1, 0.66}, {728, 0.465}, {1180, 0.431}},  {{105, 0.663}, {1120, 0.441}, {1900, 0.397}},
      {{123, 0.666}, {1440, 0.427}, {2550, 0.376}}, {{141, 0.669}, {1800, 0.415}, {3300, 0.357}},
      {{159, 0.672}, {2200, 0.403}, {4160, 0.34}},  {{183, 0.676}, {2790, 0.389}, {5490, 0.321}},
  };
  // Set 3 (region 2 with MCS and DML): a, b, c, d.
  static const double kSet3[8][4] = {
      {52.2, 0.677, 0.316, -0.753}, {144, 0.616, 0.305, -0.653}, {225, 0.59, 0.306, -0.601},
      {337, 0.567, 0.309, -0.567},  {430, 0.554, 0.311, -0.555}, {531, 0.542, 0.313, -0.549},
      {641, 0.532, 0.316, -0.545},  {800, 0.519, 0.32, -0.542},
  };
  // Set 5 (region 3 with MCS): a, b, c.
  static const double kSet5[8][3] = {
      {7.75, 0.888, 0.977}, {22.6, 0.805, 0.939}, {40, 0.761, 0.91},   {72.3, 0.715, 0.875},
      {108, 0.683, 0.845},  {158, 0.652, 0.809},  {232, 0.621, 0.769}, {382, 0.58, 0.709},
  };

  // Clearing before resizing means a second call rebuilds the table instead of adding to it.
  gEash2001Coeffs.Clear();
  gEash2001Coeffs.Resize(gEash2001NumEqSets);
  for (long set = 1; set <= gEash2001NumEqSets; ++set) gEash2001Coeffs[set].Resize(gEash2001NumRPs);
  for (long i = 1; i <= gEash2001NumRPs; ++i) {
    const auto& da = kDA[i - 1];
    // Sets 1, 2 and 4 take the first, second and third columns of kDA; sets 3 and 5 come from
    // their own tables.
    gEash2001Coeffs[1][i] = {da[0][0], da[0][1], 0, false, 0, false};
    gEash2001Coeffs[2][i] = {da[1][0], da[1][1], 0, false, 0, false};
    const auto& s3 = kSet3[i - 1];
    gEash2001Coeffs[3][i] = {s3[0], s3[1], s3[2], true, s3[3], true};
    gEash2001Coeffs[4][i] = {da[2][0], da[2][1], 0, false, 0, false};
    const auto& s5 = kSet5[i - 1];
    gEash2001Coeffs[5][i] = {s5[0], s5[1], s5[2], true, 0, false};
  }
}

// Region 1 has one equation, so both of its variants map to set 1; any other region or variant
// gives 0.
long Eash2001EquationSet(long region, long variant) {
  switch (region) {
    case 1:
      return (variant == 1 || variant == 2) ? 1 : 0;
    case 2:
      return variant == 1 ? 2 : (variant == 2 ? 3 : 0);
    case 3:
      return variant == 1 ? 4 : (variant == 2 ? 5 : 0);
    default:
      return 0;
  }
}

double Eash2001Q(long region, long variant, long rpIndex, double da, double mcs, double f) {
  const long set = Eash2001EquationSet(region, variant);
  const auto& list = gEash2001Coeffs.at(set);
  if (set == 0) return 0;  // the empty slot has no equation
  const auto& eq = list.at(rpIndex);
  // For region 1, index 1 (2 years) and DA = 100, this is 33.8 x 100^0.656, about 33.8 x 20.5, or
  // roughly 693.
  double q = eq.a * std::pow(da, eq.b);
  // The slope factor is applied before the lobe factor. Set 3 uses both; set 5 uses only the
  // slope.
  if (eq.UsesMCS) q = std::pow(mcs, eq.c) * q;
  if (eq.UsesDML) q = std::pow(f + 1, eq.d) * q;
  // A result that overflows to a non-finite value fails here instead of being returned.
  return rt::Finite(q);
}

// Region 2 uses set 3 only when both the slope and the lobe fraction are present; with just one of
// them it falls back to set 2. Region 3 needs only the slope for set 5. Region 1 ignores both.
double Eash2001RegionQ(long region, long rpIndex, double da, bool hasMCS, double mcs, bool hasDML, double f) {
  switch (region) {
    case 1:
      return Eash2001Q(1, 1, rpIndex, da, 0, 0);
    case 2:
      if (hasMCS && hasDML) return Eash2001Q(2, 2, rpIndex, da, mcs, f);
      return Eash2001Q(2, 1, rpIndex, da, 0, 0);
    case 3:
      if (hasMCS) return Eash2001Q(3, 2, rpIndex, da, mcs, 0);
      return Eash2001Q(3, 1, rpIndex, da, 0, 0);
    default:
      return 0;
  }
}

long NumEash2001RPs() { return gEash2001NumRPs; }

long NumEash2001Regions() { return gEash2001NumRegions; }

// The index goes through at(), so it must lie in 1 to NumEash2001RPs().
long Eash2001RP(long index) { return gEash2001RPs.at(index); }

}  // namespace modUSGSEash2001
