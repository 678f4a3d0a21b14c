#pragma once
// One computation of design discharges by the Eash (2001) regional regression
// equations. The watershed may lie in up to three regions; the main channel
// slope MCS (ft/mi) and the Des Moines Lobe area DML (sq mi) select the richer
// equations of regions 2 and 3. Every region's equation is evaluated at the
// TOTAL drainage area and weighted by the region's share of that area.
//
// Calling order: set the areas, MCS and DML, CheckData, and ComputeQs only
// when the check passed; the warning does not stop the computation.
#include <string>

#include "compute/modDrainageAreas.h"

#include "runtime/List1.h"

class cUSGSEash2001Qs {
 public:
  cUSGSEash2001Qs();

  // Sizes the lists from the module's counts, all empty or 0; total, values
  // and fraction 0; texts empty; flags false.
  void ResetClass();

  // Region 1 to NumEash2001Regions (0 reads as empty); outside raises
  // Subscript out of range.
  std::string DrainageArea(long i) const;
  void setDrainageArea(long i, const std::string& sArea);

  // Main channel slope as typed; empty means not given.
  std::string MCS() const { return mcsText_; }
  void setMCS(const std::string& s) { mcsText_ = s; }
  // Drainage area in the Des Moines Lobe as typed; empty means not given.
  std::string DML() const { return dmlText_; }
  void setDML(const std::string& s) { dmlText_ = s; }

  // Returns true on an error, with its message in sErrMsg. Stores the areas,
  // the total, MCS and DML with their flags and the DML fraction, and raises
  // the advisory region-2 warning through bIsWarning / sWarningMsg.
  bool CheckData(std::string& sErrMsg, bool& bIsWarning, std::string& sWarningMsg);

  void ComputeQs();

  // The discharge of a return-period index (any value, rounded half to even
  // to a whole number); 0 before ComputeQs.
  double QbyRPEqnum(double lRPEqNum) const;
  double TotalDrainageArea() const { return totalArea_; }
  // The DML fraction with three decimals ("0.250") when a DML was given, else "".
  std::string DMLCoeff() const;

 private:
  using Region = modDrainageAreas::RegionArea;
  long numRegions_ = 0;
  long numRPs_ = 0;
  rt::List1<Region> regions_;
  rt::List1<double> qs_;
  double totalArea_ = 0;
  std::string mcsText_;
  double mcs_ = 0;
  bool hasMCS_ = false;
  std::string dmlText_;
  double dml_ = 0;
  bool hasDML_ = false;
  double dmlFraction_ = 0;
};
