#pragma once
// The project's bridge piers: records are appended and deactivated, never
// removed, so a record number stays valid for the whole set. The active ones
// are listed in station order by SortAscending. The set also computes the pier
// blockage and the pier coefficient Kp of the backwater method.
#include <string>

#include "runtime/List1.h"

class cPiers {
 public:
  cPiers();

  // Empties the records and the sorted index; the set-level values stay.
  void ClassReset();
  // Rebuilds the index of the active records in station order (equal stations
  // in record order). Call it after any change and before SortedIndex.
  void SortAscending();
  long NumPiers() const { return numPiers_; }  // deleted records included
  long NumActivePiers() const { return numActive_; }
  void AddAPier(double dStation, double dTOP, long lPierTypeNum, double dPierWidth, double dPierLength);
  // Record number of the i-th active pier in station order, i = 1..NumActivePiers.
  long SortedIndex(long i) const { return sorted_[i]; }

  // Record properties, i = 1..NumPiers (deleted records included).
  double PierStation(long i) const { return records_[i].PierStation; }
  void setPierStation(long i, double v) { records_[i].PierStation = v; }
  double PierTOP(long i) const { return records_[i].PierTOP; }
  void setPierTOP(long i, double v) { records_[i].PierTOP = v; }
  double PierWidth(long i) const { return records_[i].PierWidth; }
  void setPierWidth(long i, double v) { records_[i].PierWidth = v; }
  double PierLength(long i) const { return records_[i].PierLength; }
  void setPierLength(long i, double v) { records_[i].PierLength = v; }
  double LaursenPierK(long i) const { return records_[i].LaursenPierK; }
  void setLaursenPierK(long i, double v) { records_[i].LaursenPierK = v; }
  double CSU_K1(long i) const { return records_[i].CSU_K1; }
  void setCSU_K1(long i, double v) { records_[i].CSU_K1 = v; }
  double CSU_K2(long i) const { return records_[i].CSU_K2; }
  void setCSU_K2(long i, double v) { records_[i].CSU_K2 = v; }
  double CSU_K3(long i) const { return records_[i].CSU_K3; }
  void setCSU_K3(long i, double v) { records_[i].CSU_K3 = v; }
  long PierType(long i) const { return records_[i].PierType; }
  void setPierType(long i, long v) { records_[i].PierType = v; }
  double PierBottomElev(long i) const { return records_[i].PierBottomElev; }
  void setPierBottomElev(long i, double v) { records_[i].PierBottomElev = v; }
  // Whether record i is still in the set (i = 1..NumPiers).
  bool PierActive(long i) const { return records_[i].Active; }

  // Deactivates an active record i (its values stay); anything else is ignored.
  void DeleteAPier(long i);

  double M() const { return m_; }
  void setM(double v) { m_ = v; }
  double An2() const { return an2_; }
  void setAn2(double v) { an2_ = v; }
  double APiers() const { return aPiers_; }
  double j() const { return j_; }
  double Kp() const { return kp_; }

  // Pier area below dWSElev, J = APiers / An2 and Kp, the area-weighted mean of
  // the pier increments of the curves present. IsError and ErrMsg hold the
  // outcome of the last curve looked up (untouched when none is). An active
  // set with An2 = 0 fails with Division by zero.
  void ComputeKp(double dWSElev, bool& IsError, std::string& ErrMsg);

  double AngleOfAttackDeg() const { return angleDeg_; }
  void setAngleOfAttackDeg(double v) { angleDeg_ = v; }
  // With an angle of attack of 0.1 degree or more, an active pier without a length.
  bool PierLengthsAreMissing() const;

 private:
  struct PierRecord {
    double PierStation = 0;
    double PierTOP = 0;
    long PierType = 0;
    double PierWidth = 0;
    double PierLength = 0;
    double PierBottomElev = 0;
    double LaursenPierK = 0;
    double CSU_K1 = 0;
    double CSU_K2 = 0;
    double CSU_K3 = 0;
    bool Active = false;
  };
  rt::List1<PierRecord> records_;
  rt::List1<long> sorted_;
  long numPiers_ = 0;
  long numActive_ = 0;
  double angleDeg_ = 0;
  double m_ = 0, an2_ = 0, aPiers_ = 0, j_ = 0, kp_ = 0;
};
