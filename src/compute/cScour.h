/*
 * Declares the scour engine as one class that holds a 1-based list of per-discharge records plus
 * run-level values. Most inputs arrive as typed text (skew, pier sizes, D50, D95, abutment
 * percent), and the three sections are shared pointers. The Compute steps that take a discharge
 * number lQNum work on that row's record. The read-outs below return its fields, the pier results
 * held in its PierResults, or the run-level values every row shares.
 */
#pragma once
// The scour engine: for each design discharge, the valley flow at the bridge,
// contraction scour (live-bed and clear-water), the scour at every active pier
// (Laursen and CSU) and at both abutments (Froehlich and HIRE). A command
// creates one, fills its inputs, checks the skew, runs ComputeScour once and
// reads the results; nothing of it outlives the command except the pier
// coefficients it writes into the project's pier set.
#include <array>
#include <memory>
#include <string>

#include "compute/cLarsonPierScour.h"
#include "model/cWSCalcs.h"
#include "runtime/List1.h"

class cXSectionData;
class cBridgeXSection;
class cBridgeRiverValley;

class cScour {
 public:
  // One row per design discharge, holding every intermediate and final value for it. This covers
  // the valley split (FW_*), the bridge opening (W2*, BWidth), contraction depths, left/right
  // abutment values paired as _LA/_RA, and main-channel averages. Every number starts at 0 and
  // both NotApplicable flags start false.
  struct ScourDesignQRecord {
    std::string LiveBedOrClearWaterByCalc;
    // Per-pier results for this discharge; it is null until assigned, and copies of the record
    // share the same pier object rather than duplicating it.
    std::shared_ptr<cLarsonPierScour> PierResults;
    std::string FW_RP;
    double FW_Q = 0, FW_ValleyStage = 0, FW_ValleyDepth = 0;
    // Q_Bridge_OverTop is the bridge discharge that Bridge_Q reports when ScourWithOverTopping is
    // set; otherwise Bridge_Q reports Q2.
    double QOvertop = 0, Q_Overtop_Left = 0, Q_Overtop_Right = 0, Q_Bridge_OverTop = 0;
    double BridgeStage = 0, W2Left = 0, W2Right = 0, W2Elev = 0, BWidth = 0, W1 = 0, Q2 = 0;
    double LiveBedY2 = 0, LiveBedYs = 0, ClearWaterY2 = 0, ClearWaterYs = 0;
    double FW_QL = 0, FW_QCH = 0, FW_QR = 0, FW_Qcheck = 0;
    double An2 = 0, An2Skew = 0, CSU_V1 = 0;
    // The HIRE width read-outs measure from these stations to the HIRE outer stations, one on each
    // side.
    double LeftValleyBStation = 0, RightValleyBStation = 0;
    double QCheckAbut = 0, Qa = 0, Qb = 0, Qc = 0, Qe_LA = 0, Qe_RA = 0;
    double WAa = 0, WAb = 0, WAc = 0, TWa = 0, TWb = 0, TWc = 0;
    double V_LA = 0, V_RA = 0, y_LA = 0, y_RA = 0, EL_LA = 0, EL_RA = 0, Fr_LA = 0, Fr_RA = 0;
    double ys_Froehlich_LA = 0, ys_Froehlich_RA = 0, EffFlow_LA = 0, EffFlow_RA = 0;
    double HIRE_LA_OuterStation = 0, HIRE_LA_TW = 0, HIRE_LA_WA = 0, HIRE_LA_Q = 0, HIRE_LA_Q_RATIO = 0,
           HIRE_LA_y = 0, HIRE_LA_V = 0, HIRE_LA_Fr = 0, HIRE_LA_ys = 0, HIRE_LA_LtoYratio = 0;
    // The left HIRE result is marked not applicable here instead of being zeroed, so readers must
    // test this flag before using HIRE_LA_ys.
    bool HIRE_LA_NotApplicable = false;
    double HIRE_RA_OuterStation = 0, HIRE_RA_TW = 0, HIRE_RA_WA = 0, HIRE_RA_Q = 0, HIRE_RA_Q_RATIO = 0,
           HIRE_RA_y = 0, HIRE_RA_V = 0, HIRE_RA_Fr = 0, HIRE_RA_ys = 0, HIRE_RA_LtoYratio = 0;
    bool HIRE_RA_NotApplicable = false;
    double MainChannel_WettedArea = 0, MainChannel_Average_y = 0, MainChannel_Average_V = 0, MainChannel_Vc = 0;
  };

  // The member initializers below run before this body, so ResetClass starts from default scalars.
  cScour() { ResetClass(); }

  // ---- inputs ----
  void AddDesignQ(const std::string& sRP, double dQ, double QBridge, double OverTop_Left, double OverTop_Right,
                  double Q_Bridge_OverTop);
  // Empties the list, makes a new stage search and releases both sections.
  void ResetClass();
  // The held pointer may be null until a section is set or after ResetClass releases it.
  const std::shared_ptr<cXSectionData>& ValleyXSection() const { return valley_; }
  // The setter takes the pointer by value and moves it, so a caller passing a temporary adds no
  // extra reference count.
  void setValleyXSection(std::shared_ptr<cXSectionData> v) { valley_ = std::move(v); }
  const std::shared_ptr<cBridgeXSection>& BridgeXSection() const { return bridge_; }
  void setBridgeXSection(std::shared_ptr<cBridgeXSection> v) { bridge_ = std::move(v); }
  const std::shared_ptr<cBridgeRiverValley>& BridgeRiverValley() const { return relation_; }
  void setBridgeRiverValley(std::shared_ptr<cBridgeRiverValley> v) { relation_ = std::move(v); }
  // The skew is kept exactly as typed; SkewDataCheck judges this text before ComputeScour runs.
  const std::string& BridgeRiverSkew() const { return sSkew_; }
  void setBridgeRiverSkew(const std::string& v) { sSkew_ = v; }
  long AngleOfAttack() const { return angleOfAttack_; }
  void setAngleOfAttack(long v) { angleOfAttack_ = v; }
  const std::string& PierLength() const { return sPierLength_; }
  void setPierLength(const std::string& v) { sPierLength_ = v; }
  const std::string& PierWidth() const { return sPierWidth_; }
  void setPierWidth(const std::string& v) { sPierWidth_ = v; }
  bool HasPiersForScour() const { return hasPiers_; }
  void setHasPiersForScour(bool v) { hasPiers_ = v; }
  bool LiveBed() const { return liveBed_; }
  void setLiveBed(bool v) { liveBed_ = v; }
  const std::string& D50() const { return sD50_; }
  void setD50(const std::string& v) { sD50_ = v; }
  const std::string& D95() const { return sD95_; }
  void setD95(const std::string& v) { sD95_ = v; }
  const std::string& FroelichAbutmentLengthPercent() const { return sPercent_; }
  void setFroelichAbutmentLengthPercent(const std::string& v) { sPercent_ = v; }
  bool ScourWithOverTopping() const { return withOverTopping_; }
  void setScourWithOverTopping(bool v) { withOverTopping_ = v; }

  // Checks the skew text; true on error with its message.
  bool SkewDataCheck(std::string& sErrMsg);

  // ---- the computation ----
  void ComputeScour();
  // The steps from here through ComputeAbutScourCoefficients take no discharge number, so they
  // work at run level. The steps from ComputeValleyFlow on take a 1-based lQNum and work on that
  // one record.
  void DetermineWhetherD50();
  void GetFroehlichAbutEffectiveLengthFactor();
  void ComputeLarsonPierK();
  void ComputeCSUPierKs();
  void ComputeAbutScourCoefficients();
  void ComputeValleyFlow(long lQNum);
  void ComputeW1(long lQNum);
  void Compute_MainChannel_Average_y_Depth(long lQNum);
  void ComputeLiveBedContraction(long lQNum);
  void ComputeClearWaterContraction(long lQNum);
  // Returns one pier's CSU scour depth for discharge lQNum from its flow depth, total K, width and
  // type code; the caller receives it as a value rather than finding it stored.
  double ComputerCSUPierScour2(long lQNum, double PierDepth, double CSU_KTotal, double PierWidth, long PierType);
  // HIRE scour of an accepted strip of depth hy and velocity hV beside an
  // obstruction whose top width is TW; not applicable at an L/y ratio of 25 or less.
  static void HireStripScour(double TW, double hy, double hV, double K1, double K2, double& Fr, double& ys,
                             double& LtoY, bool& notApplicable);
  // Water-surface top widths at the record's valley stage left of LeftPoint
  // (index 0), between the two points (1) and right of RightPoint (2).
  void ComputeTopWidths(long lQNum, double LeftPoint, double RightPoint, std::array<double, 3>& TopWidths);

  // ---- per-discharge read-outs (row 1..NumFWs) ----
  long NumFWs() const { return records_.Count(); }
  // Returns the whole record for a row; each single-field getter below reads the same row.
  const ScourDesignQRecord& Record(long row) const { return records_[row]; }
  double FW_Q(long r) const { return records_[r].FW_Q; }
  const std::string& FW_RP(long r) const { return records_[r].FW_RP; }
  double FW_QL(long r) const { return records_[r].FW_QL; }
  double FW_QCH(long r) const { return records_[r].FW_QCH; }
  double FW_QR(long r) const { return records_[r].FW_QR; }
  double FW_Qcheck(long r) const { return records_[r].FW_Qcheck; }
  double FW_ValleyStage(long r) const { return records_[r].FW_ValleyStage; }
  double FW_ValleyDepth(long r) const { return records_[r].FW_ValleyDepth; }
  double W1(long r) const { return records_[r].W1; }
  double BridgeStage(long r) const { return records_[r].BridgeStage; }
  double W2Elev(long r) const { return records_[r].W2Elev; }
  double W2Left(long r) const { return records_[r].W2Left; }
  double W2Right(long r) const { return records_[r].W2Right; }
  double BWidth(long r) const { return records_[r].BWidth; }
  double Q2(long r) const { return records_[r].Q2; }
  double QOvertop(long r) const { return records_[r].QOvertop; }
  double LiveBedY2(long r) const { return records_[r].LiveBedY2; }
  double LiveBedYs(long r) const { return records_[r].LiveBedYs; }
  double ClearWaterY2(long r) const { return records_[r].ClearWaterY2; }
  double ClearWaterYs(long r) const { return records_[r].ClearWaterYs; }
  double CSU_V1(long r) const { return records_[r].CSU_V1; }
  double Qa(long r) const { return records_[r].Qa; }
  double Qb(long r) const { return records_[r].Qb; }
  double Qc(long r) const { return records_[r].Qc; }
  double QCheckAbut(long r) const { return records_[r].QCheckAbut; }
  double WAa(long r) const { return records_[r].WAa; }
  double WAb(long r) const { return records_[r].WAb; }
  double WAc(long r) const { return records_[r].WAc; }
  double TWa(long r) const { return records_[r].TWa; }
  double TWb(long r) const { return records_[r].TWb; }
  double TWc(long r) const { return records_[r].TWc; }
  double Qe_LA(long r) const { return records_[r].Qe_LA; }
  double Qe_RA(long r) const { return records_[r].Qe_RA; }
  double V_LA(long r) const { return records_[r].V_LA; }
  double V_RA(long r) const { return records_[r].V_RA; }
  double y_LA(long r) const { return records_[r].y_LA; }
  double y_RA(long r) const { return records_[r].y_RA; }
  double EL_LA(long r) const { return records_[r].EL_LA; }
  double EffFlow_LA(long r) const { return records_[r].EffFlow_LA; }
  double EL_RA(long r) const { return records_[r].EL_RA; }
  double EffFlow_RA(long r) const { return records_[r].EffFlow_RA; }
  double ys_Froehlich_LA(long r) const { return records_[r].ys_Froehlich_LA; }
  double ys_Froehlich_RA(long r) const { return records_[r].ys_Froehlich_RA; }
  // The left HIRE strip width is the bridge station minus the outer station. For example,
  // LeftValleyBStation 120 and HIRE_LA_OuterStation 80 give 40.
  double HIRE_LA_CalcWidth(long r) const {
    return records_[r].LeftValleyBStation - records_[r].HIRE_LA_OuterStation;
  }
  double HIRE_LA_ys(long r) const { return records_[r].HIRE_LA_ys; }
  bool HIRE_LA_NotApplicable(long r) const { return records_[r].HIRE_LA_NotApplicable; }
  double HIRE_LA_LtoYratio(long r) const { return records_[r].HIRE_LA_LtoYratio; }
  double HIRE_LA_Q_RATIO(long r) const { return records_[r].HIRE_LA_Q_RATIO; }
  double HIRE_LA_Q(long r) const { return records_[r].HIRE_LA_Q; }
  double HIRE_LA_WA(long r) const { return records_[r].HIRE_LA_WA; }
  double HIRE_LA_TW(long r) const { return records_[r].HIRE_LA_TW; }
  double HIRE_LA_V(long r) const { return records_[r].HIRE_LA_V; }
  double HIRE_LA_y(long r) const { return records_[r].HIRE_LA_y; }
  // The right side is measured the other way round, outer station minus bridge station. For
  // example, 300 minus 260 gives 40, so both widths come out positive when the outer station lies
  // beyond its own bridge end.
  double HIRE_RA_CalcWidth(long r) const {
    return records_[r].HIRE_RA_OuterStation - records_[r].RightValleyBStation;
  }
  double HIRE_RA_ys(long r) const { return records_[r].HIRE_RA_ys; }
  bool HIRE_RA_NotApplicable(long r) const { return records_[r].HIRE_RA_NotApplicable; }
  double HIRE_RA_Q_RATIO(long r) const { return records_[r].HIRE_RA_Q_RATIO; }
  double HIRE_RA_Q(long r) const { return records_[r].HIRE_RA_Q; }
  double HIRE_RA_WA(long r) const { return records_[r].HIRE_RA_WA; }
  double HIRE_RA_TW(long r) const { return records_[r].HIRE_RA_TW; }
  double HIRE_RA_V(long r) const { return records_[r].HIRE_RA_V; }
  double HIRE_RA_y(long r) const { return records_[r].HIRE_RA_y; }
  double HIRE_RA_LtoYratio(long r) const { return records_[r].HIRE_RA_LtoYratio; }
  // The overtopping flag picks which stored discharge counts as the bridge flow. For example, with
  // Q2 = 5000 and Q_Bridge_OverTop = 4200, this returns 4200 only while ScourWithOverTopping is
  // true.
  double Bridge_Q(long r) const { return withOverTopping_ ? records_[r].Q_Bridge_OverTop : records_[r].Q2; }
  double Q_Overtop_Left(long r) const { return records_[r].Q_Overtop_Left; }
  double Q_Overtop_Right(long r) const { return records_[r].Q_Overtop_Right; }
  double MainChannel_WettedArea(long r) const { return records_[r].MainChannel_WettedArea; }
  double MainChannel_Average_y(long r) const { return records_[r].MainChannel_Average_y; }
  double MainChannel_Average_V(long r) const { return records_[r].MainChannel_Average_V; }
  double MainChannel_Vc(long r) const { return records_[r].MainChannel_Vc; }
  const std::string& LiveBedOrClearWaterByCalc(long r) const { return records_[r].LiveBedOrClearWaterByCalc; }
  double LeftValleyBStation(long r) const { return records_[r].LeftValleyBStation; }
  double RightValleyBStation(long r) const { return records_[r].RightValleyBStation; }
  double An2Skew(long r) const { return records_[r].An2Skew; }

  // ---- per-pier read-outs (QNum 1..NumFWs, PierNum 1..NumPiers(QNum), station order) ----
  long NumPiers(long QNum) const;
  double LaursenPierScour(long QNum, long PierNum) const;
  double CSU_PierScour(long QNum, long PierNum) const;
  // Station, Laursen K, bottom elevation and CSU K1 to K3 take no QNum, so they are single
  // per-pier values. K4, KTotal, depth and scour are asked per discharge.
  double Piers_Station(long PierNum) const;
  double DepthAtThePier(long QNum, long PierNum) const;
  double CSU_K4(long QNum, long PierNum) const;
  double CSU_KTotal(long QNum, long PierNum) const;
  double Laursen_Pier_K(long PierNum) const;
  double Pier_Bottom_Elev(long PierNum) const;
  double CSU_K1(long PierNum) const;
  double CSU_K2(long PierNum) const;
  double CSU_K3(long PierNum) const;
  double Piers_CSU_ScourElev(long QNum, long PierNum) const;
  double Piers_Laursen_ScourElev(long QNum, long PierNum) const;

  // ---- run-level values ----
  double Froehlich_K1_LA() const { return k1LA_; }
  double Froehlich_K2_LA() const { return k2LA_; }
  double Froehlich_K1_RA() const { return k1RA_; }
  double Froehlich_K2_RA() const { return k2RA_; }
  double Froehlich_K2_Theta_LA() const { return thetaLA_; }
  double Froehlich_K2_Theta_RA() const { return thetaRA_; }
  double SkewDegrees() const { return skewDeg_; }
  double SkewRadians() const { return skewRad_; }
  // D50 is reported in inches, mm and ft; these values are meaningful only when HasD50 is true.
  bool HasD50() const { return hasD50_; }
  double D50Inches() const { return d50In_; }
  double D50mm() const { return d50mm_; }
  double D50ft() const { return d50ft_; }
  bool UseCSU_K4() const { return useK4_; }
  double D95mm() const { return d95mm_; }
  double D95ft() const { return d95ft_; }
  double ActiveFlowFraction() const { return activeFlowFraction_; }
  double HIREFlowFraction() const { return hireFlowFraction_; }
  double LowChordArea() const { return lowChordArea_; }

 private:
  // This is the mutable counterpart of Record, for the Compute steps that fill a row.
  ScourDesignQRecord& Rec(long r) { return records_[r]; }
  const cBridgeXSection& Bridge() const;
  const cXSectionData& Valley() const;
  const cBridgeRiverValley& Relation() const;
  // The split of the valley discharge and area at the record's valley stage.
  void Split(long lQNum, double left, double right, std::array<double, 3>& q, std::array<double, 3>& a) const;
  // One routine serves both abutments; leftSide picks whether the _LA or the _RA fields of the
  // record are written.
  void AbutmentScour(long lQNum, bool leftSide);
  void PierScour(long lQNum);

  // The three sections are shared with the caller, so the engine never solely owns them.
  std::shared_ptr<cXSectionData> valley_;
  std::shared_ptr<cBridgeXSection> bridge_;
  std::shared_ptr<cBridgeRiverValley> relation_;
  // The stage search is owned only by this object, and ResetClass replaces it.
  std::unique_ptr<cWSCalcs> wsCalcs_;
  // These inputs are kept as typed text; their numeric forms live in the run-level fields below.
  std::string sSkew_, sPierLength_, sPierWidth_, sD50_, sD95_, sPercent_;
  long angleOfAttack_ = 0;
  bool hasPiers_ = false, liveBed_ = false, withOverTopping_ = false;
  // The same skew angle is kept in two units, degrees and radians.
  double skewDeg_ = 0, skewRad_ = 0;
  bool hasD50_ = false;
  double d50In_ = 0, d50mm_ = 0, d50ft_ = 0;
  bool useK4_ = false;
  double d95mm_ = 0, d95ft_ = 0;
  double activeFlowFraction_ = 0, hireFlowFraction_ = 0, lowChordArea_ = 0;
  double k1LA_ = 0, k2LA_ = 0, thetaLA_ = 0, k1RA_ = 0, k2RA_ = 0, thetaRA_ = 0;
  // This is a 1-based list: rows and QNum values start at 1.
  rt::List1<ScourDesignQRecord> records_;
};
