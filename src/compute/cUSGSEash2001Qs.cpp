/*
 * Computes the Eash (2001) design discharges. The constructor sizes the region and return-period
 * lists from the module's counts, and CheckData validates the region areas first, then the
 * optional MCS and DML texts. ComputeQs adds up, per return period, each positive-area region's
 * weight times its equation evaluated at the total area, with the MCS and DML flags passed along.
 * QbyRPEqnum reads the stored sums back.
 */
#include "compute/cUSGSEash2001Qs.h"

#include "compute/modUSGSEash2001.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

cUSGSEash2001Qs::cUSGSEash2001Qs()
    : numRegions_(modUSGSEash2001::NumEash2001Regions()), numRPs_(modUSGSEash2001::NumEash2001RPs()) {
  // The counts are set in the initializer list first, because ResetClass sizes both lists from
  // them.
  ResetClass();
}

void cUSGSEash2001Qs::ResetClass() {
  // Clearing before resizing returns every element to its default instead of keeping earlier
  // entries.
  regions_.Clear();
  regions_.Resize(numRegions_);
  qs_.Clear();
  qs_.Resize(numRPs_);
  totalArea_ = 0;
  mcsText_.clear();
  mcs_ = 0;
  hasMCS_ = false;
  dmlText_.clear();
  dml_ = 0;
  hasDML_ = false;
  dmlFraction_ = 0;
}

std::string cUSGSEash2001Qs::DrainageArea(long i) const { return regions_.at(i).text; }

void cUSGSEash2001Qs::setDrainageArea(long i, const std::string& sArea) { regions_.at(i).text = sArea; }

bool cUSGSEash2001Qs::CheckData(std::string& sErrMsg, bool& bIsWarning, std::string& sWarningMsg) {
  sErrMsg.clear();
  bIsWarning = false;
  sWarningMsg.clear();

  // The area check also yields totalArea_, which the DML bound and fraction below depend on; an
  // area error stops the check before MCS or DML is read.
  if (modDrainageAreas::CheckRegionAreas(regions_, totalArea_, sErrMsg)) return true;

  // The flag and value are reset before parsing, so clearing the MCS text after an earlier check
  // leaves no stale slope in use.
  hasMCS_ = false;
  mcs_ = 0;
  if (!mcsText_.empty()) {
    const auto value = rt::ParseNumber(mcsText_);
    if (!value) {
      sErrMsg = "The Main Channel Slope (MCS) can not be evaluated as a number. Please re-enter.";
      return true;
    }
    mcs_ = *value;
    // Written as a negation so that a NaN slope is rejected as well as zero or a negative value.
    if (!(mcs_ > 0)) {
      sErrMsg = "The Main Channel Slope (MCS) must be >0.";
      return true;
    }
    hasMCS_ = true;
  }

  hasDML_ = false;
  dml_ = 0;
  dmlFraction_ = 0;
  if (!dmlText_.empty()) {
    const auto value = rt::ParseNumber(dmlText_);
    if (!value) {
      sErrMsg = "The Des Moines Lobe Area (DML) can not be evaluated as a number. Please re-enter.";
      return true;
    }
    dml_ = *value;
    if (dml_ < 0) {
      sErrMsg = "The Des Moines Lobe Area (DML) must >=0.";
      return true;
    }
    // DML may equal the total but not exceed it. For example, total 100 with DML 25 gives a
    // fraction of 0.25.
    if (dml_ > totalArea_) {
      sErrMsg = "The Des Moines Lobe Area (DML) must <= the total Watershed Drainage Area.";
      return true;
    }
    dmlFraction_ = dml_ / totalArea_;
    hasDML_ = true;
  }

  // This is advisory only: the function still returns false, so ComputeQs proceeds. Index 2 is
  // read only when at least two regions exist.
  if (numRegions_ >= 2 && regions_[2].area > 0 && hasMCS_ && !hasDML_) {
    bIsWarning = true;
    sWarningMsg =
        "WARNING: You have entered a Drainage Area for Region 2 and a Main Channel Slope (MCS) value, "
        " but you have not entered a value for the Des Moines Lobe (DML) drainage area. "
        " The Q contribution of Region 2 has been computed using the equation based only on drainage area. "
        " To use the equation for Region 2 that uses drainage area, main channel slope "
        " and Des Moines lobe, you must enter a value for the Main Channel Slope (MCS) and a value for the area of the "
        " watershed in the Des Moines lobe (DML). If the area of the watershed in the Des Moines lobe (DML) "
        " is 0, enter 0 for DML. ";
  }
  return false;
}

void cUSGSEash2001Qs::ComputeQs() {
  // Each region's weight is its share of the total area. For example, areas 30 and 70 give weights
  // 0.3 and 0.7.
  for (long j = 1; j <= numRegions_; ++j) regions_[j].weight = rt::Divide(regions_[j].area, totalArea_);
  for (long i = 1; i <= numRPs_; ++i) {
    double q = 0;
    for (long j = 1; j <= numRegions_; ++j) {
      // A region with zero area is skipped, so its equation is never evaluated.
      if (regions_[j].area > 0)
        q = q + regions_[j].weight * modUSGSEash2001::Eash2001RegionQ(j, i, totalArea_, hasMCS_, mcs_, hasDML_,
                                                                        dmlFraction_);
    }
    qs_[i] = q;
  }
}

// The return-period index is rounded to a whole number and read through the bounds-checked at.
double cUSGSEash2001Qs::QbyRPEqnum(double lRPEqNum) const { return qs_.at(rt::ToLong(lRPEqNum)); }

std::string cUSGSEash2001Qs::DMLCoeff() const { return hasDML_ ? rt::FormatFixed(dmlFraction_, 3) : std::string(); }
