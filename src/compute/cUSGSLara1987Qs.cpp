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
  rt::List1<double> areas;
  areas.Resize(numRegions_);
  for (long i = 1; i <= numRegions_; ++i) {
    const std::string& text = regions_[i].text;
    if (text.empty()) continue;
    const auto value = rt::ParseNumber(text);
    if (!value) {
      sErrMsg = "Drainage area for Region " + rt::FormatInt(i) + " can not be evaluated as a number. Please re-enter.";
      return true;
    }
    if (*value < 0) {
      sErrMsg = "Drainage area for Region " + rt::FormatInt(i) + " is < 0. Drainage area must be >= 0.0";
      return true;
    }
    areas[i] = *value;
  }

  double total = 0;
  for (long i = 1; i <= numRegions_; ++i) {
    regions_[i].area = areas[i];
    total = total + areas[i];
  }
  totalArea_ = rt::Finite(total);

  if (totalArea_ > 0) return false;
  sErrMsg = "Total drainage area is = 0. Can not compute Q's.";
  return true;
}

void cUSGSLara1987Qs::ComputeQs() {
  for (long j = 1; j <= numRegions_; ++j) regions_[j].weight = rt::Divide(regions_[j].area, totalArea_);
  for (long i = 1; i <= numRPs_; ++i) {
    double q = 0;
    for (long j = 1; j <= numRegions_; ++j) {
      if (regions_[j].area > 0)
        q = q + regions_[j].weight * modUSGSLara1987::Lara1987Q(j, i, totalArea_);
    }
    qs_[i] = q;
  }
}

double cUSGSLara1987Qs::QbyRPEqnum(double lRPEqNum) const { return qs_.at(rt::ToLong(lRPEqNum)); }
