#pragma once
// Regional flood-frequency regression equations of Lara (1987), offered to the
// user as "USGS, Lara - 1987": Q = a x DA^b per hydrologic region and return
// period (Q in ft^3/s, DA in square miles). The table is filled once at
// start-up and read-only afterwards.

namespace modUSGSLara1987 {

// Sets the counts, the return periods and the 30 coefficient records.
void InitLara1987Equations();

// a x DA^b of one region (1 to 5) and return-period index (1 to 6). A region
// or index outside the table raises Subscript out of range; 0 reads as an
// empty record (a = b = 0).
double Lara1987Q(long region, long rpIndex, double da);

long NumLara1987RPs();
// The return period in years of index 1 to NumLara1987RPs().
long Lara1987RP(long index);
long NumLara1987Regions();

}  // namespace modUSGSLara1987
