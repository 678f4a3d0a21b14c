#pragma once
// One computation of design discharges by the Lara (1987) regional
// regression equations. The watershed may lie in up to five regions; every
// region's equation is evaluated at the TOTAL drainage area and weighted by
// the region's share of that area.
//
// Calling order: setDrainageArea for each region, CheckData, and ComputeQs
// only when the check passed.
#include <string>

#include "compute/modDrainageAreas.h"

#include "runtime/List1.h"

class cUSGSLara1987Qs {
 public:
  cUSGSLara1987Qs();

  // Sizes the lists from the module's counts, all empty or 0; total 0.
  void ResetClass();

  // Region 1 to NumLara1987Regions (0 reads as empty); outside raises
  // Subscript out of range.
  std::string DrainageArea(long i) const;
  void setDrainageArea(long i, const std::string& sArea);

  // Returns true on an error, with its message in sErrMsg (emptied first).
  // Stores each region's area and the total when every region passes.
  bool CheckData(std::string& sErrMsg);

  void ComputeQs();

  // The discharge of a return-period index (any value, rounded half to even
  // to a whole number); 0 before ComputeQs.
  double QbyRPEqnum(double lRPEqNum) const;
  double TotalDrainageArea() const { return totalArea_; }

 private:
  using Region = modDrainageAreas::RegionArea;
  long numRegions_ = 0;
  long numRPs_ = 0;
  rt::List1<Region> regions_;
  rt::List1<double> qs_;
  double totalArea_ = 0;
};
