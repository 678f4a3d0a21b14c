/*
 * Holds the pier scour results of one design discharge. AddPier appends one record per call, in
 * call order, and each read-out returns one field of the record numbered row. NumPiers counts the
 * records added so far.
 */
#pragma once
// The pier scour results of one design discharge, one record per active pier
// in station order.
#include "runtime/List1.h"

class cLarsonPierScour {
 public:
  // SortedIndexNum is the pier's index in the pier list, which cScour's per-pier read-outs use to
  // reach that pier's data again. The scour values are depths measured below the bridge's lowest
  // point.
  struct PierScourRecord {
    long SortedIndexNum = 0;
    double DepthAtPier = 0;
    double LaursenPierScour = 0;
    double CSU_K4 = 0;
    double CSU_KTotal = 0;
    double CSUPierScour = 0;
    double PierStation = 0;
  };

  // The parameter named LarsonPierScour fills the LaursenPierScour field. The arguments are taken
  // in PierScourRecord's field order.
  void AddPier(long SortedIndexNum, double DepthAtPier, double LarsonPierScour, double CSU_K4, double CSUKTotal,
               double CSUPierScour, double PierStation) {
    records_.Add({SortedIndexNum, DepthAtPier, LarsonPierScour, CSU_K4, CSUKTotal, CSUPierScour, PierStation});
  }
  long NumPiers() const { return records_.Count(); }
  double LaursenPierScour(long row) const { return records_[row].LaursenPierScour; }
  double CSUPierScour(long row) const { return records_[row].CSUPierScour; }
  long SortedIndexNum(long row) const { return records_[row].SortedIndexNum; }
  double DepthAtPier(long row) const { return records_[row].DepthAtPier; }
  double CSU_K4(long row) const { return records_[row].CSU_K4; }
  double CSU_KTotal(long row) const { return records_[row].CSU_KTotal; }
  double PierStation(long row) const { return records_[row].PierStation; }

 private:
  rt::List1<PierScourRecord> records_;
};
