#pragma once
// The floodway encroachment engine. For every design discharge it finds how
// far the two overbanks may be filled in from the outside toward the channel
// banks (LOB and ROB of the valley section) so that the discharge still passes
// with the water surface raised by no more than an allowable rise.
//
//  - Automatic mode (CompOption 0): the natural stage is raised by the rise;
//    the channel keeps what it carries at that stage and the rest is shared
//    between the overbanks in the natural proportions; each overbank is
//    searched outward from its bank, in 1-ft then 0.1-ft steps, for the
//    station whose strip carries its share.
//  - Manual mode (CompOption 1): the user gives both encroachment stations and
//    the engine climbs from the natural stage in steps of 1, 0.1, 0.01 and
//    0.001 ft to the stage at which the discharge passes between them.
//
// Calling order: setValleyXSection (a checked and processed section, not
// owned; it must outlive the engine's use), setTargetRise, setCompOption and,
// for manual mode, both user stations; DataCheck; ComputeFloodWays only when
// the check passed; then the FW_ accessors, rows 1..NumFWs() (row 0 reads as
// empty and zero; any other row raises Subscript out of range).
#include <array>
#include <string>

#include "model/cWSCalcs.h"
#include "runtime/List1.h"

class cXSectionData;

class cFloodway {
 public:
  cFloodway();

  const cXSectionData* ValleyXSection() const { return xSection_; }
  void setValleyXSection(const cXSectionData* xs) { xSection_ = xs; }

  // Empties the list, makes a fresh stage calculator and drops the section;
  // the texts, CompOption and the stored numbers stay.
  void ResetClass();
  // Appends a row; neither value is checked.
  void AddDesignQ(const std::string& sRP, double dQ);
  // Fills every row. Without a section it fails with Object not set (91).
  void ComputeFloodWays();
  long NumFWs() const { return rows_.Count(); }

  double FW_Q(long i) const { return rows_.at(i).Q; }
  std::string FW_RP(long i) const { return rows_.at(i).RP; }
  double FW_ValleyStage(long i) const { return rows_.at(i).ValleyStage; }
  double FW_ValleyStageP1(long i) const { return rows_.at(i).ValleyStageP1; }
  double FW_ValleyDepth(long i) const { return rows_.at(i).ValleyDepth; }
  double FW_QL(long i) const { return rows_.at(i).QL; }
  double FW_QCH(long i) const { return rows_.at(i).QCH; }
  double FW_QR(long i) const { return rows_.at(i).QR; }
  double FW_QOB(long i) const { return rows_.at(i).QOB; }
  double FW_QLPer(long i) const { return rows_.at(i).QLPer; }
  double FW_QRPer(long i) const { return rows_.at(i).QRPer; }
  double FW_Qcheck(long i) const { return rows_.at(i).Qcheck; }
  double FW_QCHNew(long i) const { return rows_.at(i).QCHNew; }
  double FW_QOBNew(long i) const { return rows_.at(i).QOBNew; }
  double FW_QLNew(long i) const { return rows_.at(i).QLNew; }
  double FW_QRNew(long i) const { return rows_.at(i).QRNew; }
  double FW_QNewChk(long i) const { return rows_.at(i).QNewChk; }
  double FW_LeftEncroachmentStation(long i) const { return rows_.at(i).LeftEncroachmentStation; }
  double FW_QLNewCalc(long i) const { return rows_.at(i).QLNewCalc; }
  double FW_RightEncroachmentStation(long i) const { return rows_.at(i).RightEncroachmentStation; }
  double FW_QRNewCalc(long i) const { return rows_.at(i).QRNewCalc; }
  double FW_LeftFloodwayWidth(long i) const { return rows_.at(i).LeftFloodwayWidth; }
  double FW_RightFloodwayWidth(long i) const { return rows_.at(i).RightFloodwayWidth; }
  double FW_WSRise(long i) const { return rows_.at(i).WSRise; }
  double FW_QLNewOBPer(long i) const { return rows_.at(i).QLNewOBPer; }
  double FW_QRNewOBPer(long i) const { return rows_.at(i).QRNewOBPer; }

  // True when the automatic search of that overbank reached the end of the
  // section (Xmin on the left, Xmax on the right) without the strip carrying
  // its share: the station is then the section's end and FW_QLNewCalc /
  // FW_QRNewCalc the smaller flow that the whole strip carries.
  bool FW_LeftSearchReachedEnd(long i) const { return rows_.at(i).LeftSearchReachedEnd; }
  bool FW_RightSearchReachedEnd(long i) const { return rows_.at(i).RightSearchReachedEnd; }
  // True when the manual stage search found no stage up to the top of the
  // section's walls (1000 ft above its highest point) at which the discharge
  // passes between the stations; that top stage is then kept.
  bool FW_StageSearchReachedTop(long i) const { return rows_.at(i).StageSearchReachedTop; }

  // The automatic station searches of one row; each stores its strip flow in
  // FW_QLNewCalc / FW_QRNewCalc and its end flag.
  double GetLeftEncroachmentStation(long lQNum);
  double GetRightEncroachmentStation(long lQNum);

  // Allowable rise due to encroachment (ft) as typed.
  const std::string& TargetRise() const { return targetRise_; }
  void setTargetRise(const std::string& s) { targetRise_ = s; }
  // 0 automatic, 1 manual.
  long CompOption() const { return compOption_; }
  void setCompOption(long v) { compOption_ = v; }
  // The user's encroachment stations (ft) as typed; manual mode only.
  const std::string& UserLeftEncroachmentStation() const { return userLeftText_; }
  void setUserLeftEncroachmentStation(const std::string& s) { userLeftText_ = s; }
  const std::string& UserRightEncroachmentStation() const { return userRightText_; }
  void setUserRightEncroachmentStation(const std::string& s) { userRightText_ = s; }

  // Checks the inputs and stores their numbers. Returns true on an error;
  // sErrMsg is written only then. Manual mode needs the section set.
  bool DataCheck(std::string& sErrMsg);

  // The stage search of manual mode for one row.
  void FindManualWSRise(long lQNum);

 private:
  struct FloodwayDesignQRecord {
    std::string RP;
    double Q = 0;
    double ValleyStage = 0;
    double ValleyDepth = 0;
    double QL = 0;
    double QCH = 0;
    double QR = 0;
    double QOB = 0;
    double QLPer = 0;
    double QRPer = 0;
    double QLFraction = 0;
    double QRFraction = 0;
    double Qcheck = 0;
    double QCHNew = 0;
    double ValleyStageP1 = 0;
    double WSRise = 0;
    double QOBNew = 0;
    double QLNew = 0;
    double QRNew = 0;
    double QNewChk = 0;
    double QLNewOBPer = 0;
    double QRNewOBPer = 0;
    double QLOutside = 0;
    double QROutside = 0;
    double QLNewCalc = 0;
    double QRNewCalc = 0;
    double LeftEncroachmentStation = 0;
    double RightEncroachmentStation = 0;
    double LeftFloodwayWidth = 0;
    double RightFloodwayWidth = 0;
    bool LeftSearchReachedEnd = false;
    bool RightSearchReachedEnd = false;
    bool StageSearchReachedTop = false;
  };

  void ComputeFloodwayAuto(long i);
  void ComputeFloodwayManual(long i);
  // Clears the computed fields of a row and fills its natural-flow fields.
  void ComputeNaturalFlow(FloodwayDesignQRecord& r);
  // Discharge left of L, between L and R, and right of R at stage H.
  std::array<double, 3> SplitQ(double H, double L, double R) const;
  const cXSectionData& Section() const;

  rt::List1<FloodwayDesignQRecord> rows_;
  cWSCalcs wsCalcs_;
  const cXSectionData* xSection_ = nullptr;
  std::string targetRise_;
  double rise_ = 0;
  long compOption_ = 0;
  std::string userLeftText_;
  std::string userRightText_;
  double userLeft_ = 0;
  double userRight_ = 0;
};
