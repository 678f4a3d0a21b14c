#pragma once
// Regional flood-frequency regression equations of Eash (2001), offered to the
// user as "USGS, Eash - 2001". Five equation sets over three hydrologic
// regions: Q = a x DA^b, times MCS^c when the set uses the main channel slope
// and times (F + 1)^d when it uses the Des Moines Lobe fraction F. The table is
// filled once at start-up and read-only afterwards.

namespace modUSGSEash2001 {

// Sets the counts, the return periods and the 40 coefficient records.
void InitEash2001Equations();

// The equation of the set Eash2001EquationSet(region, variant) at return-period
// index rpIndex; MCS and F are used only by sets that use them. A set or index
// outside the table raises Subscript out of range; set 0 reads as an empty
// record and gives 0.
double Eash2001Q(long region, long variant, long rpIndex, double da, double mcs, double f);

// Region 1: set 1; region 2: set 2 (variant 1) or 3 (variant 2); region 3:
// set 4 (variant 1) or 5 (variant 2); 0 for any other pair.
long Eash2001EquationSet(long region, long variant);

// Chooses the variant of a region's equation from the characteristics given
// and returns its discharge; 0 (no value) for a region outside 1 to 3.
double Eash2001RegionQ(long region, long rpIndex, double da, bool hasMCS, double mcs, bool hasDML, double f);

long NumEash2001RPs();
long NumEash2001Regions();
// The return period in years of index 1 to NumEash2001RPs().
long Eash2001RP(long index);

}  // namespace modUSGSEash2001
