/*
 * Computes the Lara (1987) discharges with region areas only. CheckRegionAreas validates and
 * totals them, then ComputeQs sums, per return period, each positive-area region's weight times
 * its equation at the total area.
 */
#include "compute/cUSGSLara1987Qs.h"

#include "compute/modUSGSLara1987.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

cUSGSLara1987Qs::cUSGSLara1987Qs()
    : numRegions_(modUSGSLara1987::NumLara1987Regions()), numRPs_(modUSGSLara1987::NumLara1987RPs()) {
  ResetClass();
}

void cUSGSLara1987Qs::ResetClass() {
  regions_.Clear();
  regions_.Resize(numRegions_);
  qs_.Clear();
  qs_.Resize(numRPs_);
  totalArea_ = 0;
}

std::string cUSGSLara1987Qs::DrainageArea(long i) const { return regions_.at(i).text; }

void cUSGSLara1987Qs::setDrainageArea(long i, const std::string& sArea) { regions_.at(i).text = sArea; }

bool cUSGSLara1987Qs::CheckData(std::string& sErrMsg) {
  sErrMsg.clear();
  // Returns true on error; totalArea_ receives the total here, and ComputeQs divides by it, so
  // this check must run first.
  return modDrainageAreas::CheckRegionAreas(regions_, totalArea_, sErrMsg);
}

void cUSGSLara1987Qs::ComputeQs() {
  for (long j = 1; j <= numRegions_; ++j) regions_[j].weight = rt::Divide(regions_[j].area, totalArea_);
  for (long i = 1; i <= numRPs_; ++i) {
    double q = 0;
    for (long j = 1; j <= numRegions_; ++j) {
      // A zero-area region adds nothing and its equation is not called.
      if (regions_[j].area > 0)
        q = q + regions_[j].weight * modUSGSLara1987::Lara1987Q(j, i, totalArea_);
    }
    qs_[i] = q;
  }
}

double cUSGSLara1987Qs::QbyRPEqnum(double lRPEqNum) const { return qs_.at(rt::ToLong(lRPEqNum)); }
