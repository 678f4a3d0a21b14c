/*
 * Pier records sit in a 1-based list, and deleting only clears Active and lowers the active count,
 * so each loop runs over all records and skips inactive ones. SortAscending fills sorted_ with
 * record numbers by selection. ComputeKp sums the submerged pier areas per Kp curve, then weights
 * each curve's increment by its share of the total.
 */
#include "model/cPiers.h"

#include <array>
#include <cmath>

#include "model/modIBCPiers.h"
#include "runtime/Angles.h"
#include "runtime/RuntimeFailure.h"

cPiers::cPiers() { ClassReset(); }

void cPiers::ClassReset() {
  numPiers_ = 0;
  numActive_ = 0;
  records_.Clear();
  sorted_.Clear();
}

void cPiers::AddAPier(double dStation, double dTOP, long lPierTypeNum, double dPierWidth, double dPierLength) {
  PierRecord r;
  r.PierStation = dStation;
  r.PierTOP = dTOP;
  r.PierType = lPierTypeNum;
  r.PierWidth = dPierWidth;
  r.PierLength = dPierLength;
  r.Active = true;
  records_.Add(r);
  ++numPiers_;
  ++numActive_;
}

void cPiers::DeleteAPier(long i) {
  // An inactive record is already out of the count.
  if (i < 1 || i > numPiers_ || !records_[i].Active) return;
  --numActive_;
  records_[i].Active = false;
}

void cPiers::SortAscending() {
  sorted_.Clear();
  sorted_.Resize(numActive_);
  if (numActive_ < 1) return;

  long first = 0;
  for (long i = 1; i <= numPiers_ && first == 0; ++i)
    if (records_[i].Active) first = i;
  long smallest = first, largest = first;
  // The smallest keeps the earliest of equal stations (strict <) and the largest keeps the latest
  // (>=). The middle picks also take the earliest unplaced record, so stations 50, 20, 50 in
  // records 1..3 sort as 2, 1, 3. With one active pier, both ends are that pier.
  for (long i = first + 1; i <= numPiers_; ++i) {
    if (!records_[i].Active) continue;
    if (records_[i].PierStation < records_[smallest].PierStation) smallest = i;
    if (records_[i].PierStation >= records_[largest].PierStation) largest = i;
  }
  std::vector<bool> placed(static_cast<size_t>(numPiers_) + 1, false);
  sorted_[1] = smallest;
  sorted_[numActive_] = largest;
  placed[static_cast<size_t>(smallest)] = true;
  placed[static_cast<size_t>(largest)] = true;

  for (long k = 2; k <= numActive_ - 1; ++k) {
    long pick = 0;
    for (long i = 1; i <= numPiers_; ++i) {
      if (!records_[i].Active || placed[static_cast<size_t>(i)]) continue;
      if (pick == 0 || records_[i].PierStation < records_[pick].PierStation) pick = i;
    }
    sorted_[k] = pick;
    placed[static_cast<size_t>(pick)] = true;
  }
}

void cPiers::ComputeKp(double dWSElev, bool& IsError, std::string& ErrMsg) {
  const double angleRad = rt::DegToRad(angleDeg_);
  aPiers_ = 0;
  j_ = 0;
  kp_ = 0;
  // The outputs are zeroed first, so an empty set leaves APiers, j and Kp at 0 with IsError and
  // ErrMsg untouched.
  if (numActive_ < 1) return;

  constexpr long kCurves = 6;
  std::array<double, kCurves + 1> curveArea{};
  for (long i = 1; i <= numPiers_; ++i) {
    const PierRecord& p = records_[i];
    // A pier whose bottom is at or above the water surface adds nothing.
    if (!p.Active || !(p.PierBottomElev < dWSElev)) continue;
    double w = p.PierWidth;
    // Above 0.01 rad (about 0.57 degrees) and with a length given, the width across the flow is
    // the projected length, but never less than the width: length 20 at 30 degrees gives 10.
    if (angleRad > 0.01 && p.PierLength > 0.1) {
      w = p.PierLength * std::sin(angleRad);
      if (w < p.PierWidth) w = p.PierWidth;
    }
    const double area = (dWSElev - p.PierBottomElev) * w;
    const long curve = modIBCPiers::PierTypeCurve(p.PierType);
    if (curve < 1 || curve > kCurves) rt::Fail(rt::kSubscriptOutOfRange);
    curveArea[static_cast<size_t>(curve)] = curveArea[static_cast<size_t>(curve)] + area;
    aPiers_ = aPiers_ + area;
  }

  j_ = rt::Divide(aPiers_, an2_);

  for (long c = 1; c <= kCurves; ++c) {
    const double area = curveArea[static_cast<size_t>(c)];
    if (!(area > 0)) continue;
    double dK = 0, sigma = 0;
    const double dKp = modIBCPiers::GetDelKp(c, j_, m_, dK, sigma, IsError, ErrMsg);
    // Each curve present contributes its increment in proportion to its share of the pier area.
    kp_ = kp_ + dKp * (area / aPiers_);
  }
}

bool cPiers::PierLengthsAreMissing() const {
  if (angleDeg_ < 0.1 || numPiers_ < 1) return false;
  for (long i = 1; i <= numPiers_; ++i)
    if (records_[i].Active && records_[i].PierLength < 0.001) return true;
  return false;
}
