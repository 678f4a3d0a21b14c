/*
 * Computes bridge scour for each design discharge: contraction scour (live-bed, plus clear-water
 * when liveBed_ is off), pier scour by the Laursen and CSU equations, and abutment scour by the
 * Froehlich and HIRE equations. ComputeScour first sets the coefficients shared by every row (D50,
 * pier K factors, the low-chord area, abutment K1 and K2). It then runs each row in a fixed order,
 * because later steps read fields that earlier ones write. The valley, bridge and relation objects
 * must be set first, and each accessor raises Object not set when its object is missing.
 */
#include "compute/cScour.h"

#include <cmath>
#include <limits>

#include "compute/modLarsonPierK.h"
#include "model/cBridgeRiverValley.h"
#include "model/cBridgeXSection.h"
#include "model/cWSLine.h"
#include "model/cXSectionData.h"
#include "model/modIBCPiers.h"
#include "model/modPiers.h"
#include "runtime/Angles.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/StepSearch.h"
#include "runtime/Text.h"

namespace {

// Gravity as each equation was fitted with it.
constexpr double kGravityCSU = 32.2;
// The Froehlich and HIRE Froude numbers use kGravityAbutment, and the CSU Froude number uses
// kGravityCSU.
constexpr double kGravityAbutment = 32.1726;

// The abutment strip searches step outward one foot at a time.
constexpr double kStripStep = 1.0;

}  // namespace

// QOvertop is the part of dQ that does not pass the bridge. Q_Bridge_OverTop replaces QBridge
// wherever withOverTopping_ is set.
void cScour::AddDesignQ(const std::string& sRP, double dQ, double QBridge, double OverTop_Left, double OverTop_Right,
                        double Q_Bridge_OverTop) {
  ScourDesignQRecord r;
  r.FW_RP = sRP;
  r.FW_Q = dQ;
  r.Q2 = QBridge;
  r.QOvertop = dQ - QBridge;
  r.Q_Overtop_Left = OverTop_Left;
  r.Q_Overtop_Right = OverTop_Right;
  r.Q_Bridge_OverTop = Q_Bridge_OverTop;
  records_.Add(std::move(r));
}

void cScour::ResetClass() {
  // The relation object is kept; only the valley and bridge are dropped, and a fresh stage
  // calculator replaces the old one.
  records_.Clear();
  wsCalcs_ = std::make_unique<cWSCalcs>();
  valley_.reset();
  bridge_.reset();
}

const cXSectionData& cScour::Valley() const {
  if (!valley_) rt::Fail(rt::kObjectNotSet);
  return *valley_;
}

const cBridgeXSection& cScour::Bridge() const {
  if (!bridge_) rt::Fail(rt::kObjectNotSet);
  return *bridge_;
}

const cBridgeRiverValley& cScour::Relation() const {
  if (!relation_) rt::Fail(rt::kObjectNotSet);
  return *relation_;
}

bool cScour::SkewDataCheck(std::string& sErrMsg) {
  if (sSkew_.empty()) {
    sErrMsg = "Please enter a value for the Bridge Skew Angle.";
    return true;
  }
  auto v = rt::ParseNumber(sSkew_);
  if (!v) {
    sErrMsg = "The Bridge Skew angle cannot be evaluated as a number. Please re-enter.";
    return true;
  }
  // Both bounds are exclusive, so exactly -90 or 90 is refused.
  if (*v <= -90 || *v >= 90) {
    sErrMsg = "The Bridge Skew Angle must be between -90 and 90 degrees.";
    return true;
  }
  skewDeg_ = *v;
  skewRad_ = rt::DegToRad(*v);
  return false;
}

void cScour::DetermineWhetherD50() {
  hasD50_ = false;
  // An empty, unparsable, zero or negative D50 leaves hasD50_ false. The regime check then reports
  // No_D50, and CSU K4 stays off.
  if (sD50_.empty()) return;
  auto v = rt::ParseNumber(sD50_);
  if (!v || *v <= 0) return;
  hasD50_ = true;
  d50In_ = *v;
  // D50 is typed in inches. For example, 0.1 in becomes 2.54 mm and 0.00833 ft.
  d50mm_ = *v * 25.4;
  d50ft_ = *v / 12;
}

// sPercent_ is a percentage. For example, 80 gives 0.8, and the Froehlich search then stops at the
// first station with no more than 20% of the side's flow beyond it.
void cScour::GetFroehlichAbutEffectiveLengthFactor() { activeFlowFraction_ = rt::ToDouble(sPercent_) / 100; }

void cScour::ComputeScour() {
  DetermineWhetherD50();
  cPiers& piers = modPiers::GetPiers();
  // The piers are sorted before any loop reads SortedIndex, so every per-pier record follows the
  // sorted order.
  piers.SortAscending();
  hasPiers_ = piers.NumActivePiers() > 0;
  // The HIRE strip search stops at the first station with no more than 10% of the side's flow
  // beyond it.
  hireFlowFraction_ = 0.1;
  GetFroehlichAbutEffectiveLengthFactor();
  double wetP = 0;
  // The wetted area at the low chord is the cap on the bridge flow area in ComputeValleyFlow.
  Bridge().FindWettedAreaGivenWS(Bridge().LowStructureElevationValue(), lowChordArea_, wetP);
  useK4_ = false;
  if (hasPiers_) {
    ComputeLarsonPierK();
    ComputeCSUPierKs();
  }
  ComputeAbutScourCoefficients();
  // The stage calculator works on the valley section, so each row's stage is the natural valley
  // stage for its discharge.
  wsCalcs_->setXSection(&Valley());
  for (long i = 1; i <= NumFWs(); ++i) {
    ComputeValleyFlow(i);
    ComputeW1(i);
    Compute_MainChannel_Average_y_Depth(i);
    ComputeLiveBedContraction(i);
    // liveBed_ is read as it stands; the per-row LiveBedOrClearWaterByCalc does not choose which
    // equation runs.
    if (!liveBed_) ComputeClearWaterContraction(i);
    // Every row gets a new, empty results object even without piers, so the read-outs report zero
    // piers instead of failing.
    Rec(i).PierResults = std::make_shared<cLarsonPierScour>();
    if (hasPiers_) PierScour(i);
  }
}

void cScour::Split(long lQNum, double left, double right, std::array<double, 3>& q, std::array<double, 3>& a) const {
  double dQ = 0, dArea = 0, dAlpha = 0;
  // The split is taken at the row's valley stage. The total flow, total area and alpha are
  // discarded.
  Valley().GetQGivenWS(records_[lQNum].FW_ValleyStage, left, right, dQ, dArea, q, dAlpha, a);
}

void cScour::ComputeValleyFlow(long lQNum) {
  ScourDesignQRecord& r = Rec(lQNum);
  const cBridgeXSection& bridge = Bridge();
  double qCalc = 0, depth = 0;
  long iterations = 0;
  r.FW_ValleyStage = wsCalcs_->GetElevGivenQ(r.FW_Q, qCalc, depth, iterations);
  r.FW_ValleyDepth = depth;
  // The valley depth is carried to the bridge by adding it to the bridge section's lowest point.
  r.BridgeStage = bridge.Ymin() + r.FW_ValleyDepth;
  bridge.FindBLeftRight(r.BridgeStage, r.W2Elev, r.W2Left, r.W2Right);
  // The opening width normal to the flow is the width times the skew cosine. For example, 200 ft
  // at 30 degrees gives 173.2 ft.
  r.BWidth = (r.W2Right - r.W2Left) * std::cos(skewRad_);
  double wetP = 0;
  bridge.FindWettedAreaGivenWS(r.BridgeStage, r.An2, wetP);
  // The flow area never exceeds the area under the low chord.
  if (r.An2 > lowChordArea_) r.An2 = lowChordArea_;
  r.An2Skew = r.An2 * std::cos(skewRad_);
  if (r.An2Skew > 0) {
    // The CSU approach velocity uses the same bridge flow, with or without overtopping, as the
    // contraction equations.
    r.CSU_V1 = (withOverTopping_ ? r.Q_Bridge_OverTop : r.Q2) / r.An2Skew;
  } else {
    r.CSU_V1 = 0;
  }

  std::array<double, 3> q{}, a{};
  Split(lQNum, Valley().LOBStation(), Valley().ROBStation(), q, a);
  r.FW_QL = q[0];
  r.FW_QCH = q[1];
  r.FW_QR = q[2];
  r.FW_Qcheck = q[0] + q[1] + q[2];
  r.MainChannel_WettedArea = a[1];

  // The ends of the bridge opening, projected to valley stations, mark the abutments. The flow,
  // area and top width outside them are each side's obstructed flow.
  r.LeftValleyBStation = Relation().AdjustedX(r.W2Left);
  r.RightValleyBStation = Relation().AdjustedX(r.W2Right);
  Split(lQNum, r.LeftValleyBStation, r.RightValleyBStation, q, a);
  r.Qa = q[0];
  r.Qb = q[1];
  r.Qc = q[2];
  r.QCheckAbut = q[0] + q[1] + q[2];
  r.WAa = a[0];
  r.WAb = a[1];
  r.WAc = a[2];
  std::array<double, 3> tw{};
  ComputeTopWidths(lQNum, r.LeftValleyBStation, r.RightValleyBStation, tw);
  r.TWa = tw[0];
  r.TWb = tw[1];
  r.TWc = tw[2];

  AbutmentScour(lQNum, true);
  AbutmentScour(lQNum, false);
}

namespace {

// The widths of one wet stretch left of L, between L and R, and right of R.
// The stretch ends are single-precision values and the limits are compared at
// single precision; the partial widths against a limit use the limit as given.
struct StretchParts {
  double left = 0, middle = 0, right = 0;
};

// A stretch end held in single precision; beyond about 3.4e38 ft it has no
// single-precision value and raises Overflow (6) rather than turn the widths into NaN.
float Single(double x) {
  if (!(std::fabs(x) <= std::numeric_limits<float>::max())) rt::Fail(rt::kOverflow);
  return static_cast<float>(x);
}

// A limit compared at single precision; one beyond its range lies beyond every stretch.
float SingleLimit(double x) {
  if (std::fabs(x) <= std::numeric_limits<float>::max()) return static_cast<float>(x);
  return x < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

// Each part is clipped to the stretch. For example, a stretch 0–100 with L 30 and R 80 gives left
// 30, middle 50 and right 20. A stretch wholly left of L counts wholly left, and one wholly right
// of R counts wholly right.
StretchParts PartsOfStretch(float x1, float x2, double L, double R) {
  const float Lf = SingleLimit(L);
  const float Rf = SingleLimit(R);
  StretchParts p;
  const float whole = x2 - x1;
  if (Lf >= x2) {
    p.left = whole;
  } else if (x1 < Lf && Lf < x2) {
    p.left = L - x1;
  }
  if (Lf < x2 && Rf > x1) {
    double m = whole;
    if (Lf > x1) m = m - (L - x1);
    if (Rf < x2) m = m - (x2 - R);
    p.middle = m;
  }
  if (x1 < Rf && Rf < x2) {
    p.right = x2 - R;
  } else if (Rf <= x1) {
    p.right = whole;
  }
  return p;
}

}  // namespace

void cScour::ComputeTopWidths(long lQNum, double LeftPoint, double RightPoint, std::array<double, 3>& TopWidths) {
  // Every wet stretch of the valley at the row's stage is summed, so separate wet stretches
  // outside the limits count in their part too.
  TopWidths = {0, 0, 0};
  cWSLine line;
  line.setWSElev(records_[lQNum].FW_ValleyStage);
  Valley().GetWSPlotLines(line);
  for (long i = 1; i <= line.NumberOfLines(); ++i) {
    const float x1 = Single(line.GetLinePoint(i, 1));
    const float x2 = Single(line.GetLinePoint(i, 3));
    const StretchParts p = PartsOfStretch(x1, x2, LeftPoint, RightPoint);
    TopWidths[0] = TopWidths[0] + p.left;
    TopWidths[1] = TopWidths[1] + p.middle;
    TopWidths[2] = TopWidths[2] + p.right;
  }
}

void cScour::ComputeW1(long lQNum) {
  cWSLine line;
  line.setWSElev(records_[lQNum].FW_ValleyStage);
  Valley().GetWSPlotLines(line);
  double w1 = 0;
  for (long i = 1; i <= line.NumberOfLines(); ++i) {
    const float x1 = Single(line.GetLinePoint(i, 1));
    const float x2 = Single(line.GetLinePoint(i, 3));
    // W1 is the wet top width between the channel banks.
    w1 = w1 + PartsOfStretch(x1, x2, Valley().LOBStation(), Valley().ROBStation()).middle;
  }
  Rec(lQNum).W1 = w1;
}

void cScour::Compute_MainChannel_Average_y_Depth(long lQNum) {
  ScourDesignQRecord& r = Rec(lQNum);
  // Average depth is channel area over top width, and velocity is channel flow over channel area.
  // Each is left unchanged when its divisor is not positive.
  if (r.W1 > 0) r.MainChannel_Average_y = r.MainChannel_WettedArea / r.W1;
  if (r.MainChannel_WettedArea > 0) r.MainChannel_Average_V = r.FW_QCH / r.MainChannel_WettedArea;
  r.LiveBedOrClearWaterByCalc = "No_D50";
  if (!hasD50_) return;
  r.LiveBedOrClearWaterByCalc = "Live_Bed";
  // Vc = 11.17 y^(1/6) D50^(1/3), with y and D50 in ft. For example, y 8 and D50 0.01 give 11.17 ×
  // 1.414 × 0.2154 ≈ 3.40 ft/s. Only a Vc above the channel velocity gives Clear_Water.
  r.MainChannel_Vc = 11.17 * std::pow(r.MainChannel_Average_y, 1.0 / 6.0) * std::pow(d50ft_, 1.0 / 3.0);
  if (r.MainChannel_Vc > r.MainChannel_Average_V) r.LiveBedOrClearWaterByCalc = "Clear_Water";
}

void cScour::ComputeLiveBedContraction(long lQNum) {
  ScourDesignQRecord& r = Rec(lQNum);
  const double Q = withOverTopping_ ? r.Q_Bridge_OverTop : r.Q2;
  const double y1 = r.FW_ValleyDepth;
  // A main channel that carries nothing or an opening of no width has no
  // contraction ratio: the command stops with its error box.
  const double qRatio = rt::Divide(Q, r.FW_QCH);
  const double wRatio = rt::Divide(r.W1, r.BWidth);
  // y2 = y1 (Q/Qch)^0.86 (W1/W)^0.64. For example, y1 10, Q/Qch 1.2 and W1/W 1.5 give 10 × 1.170 ×
  // 1.296 ≈ 15.2, so ys ≈ 5.2 ft.
  r.LiveBedY2 = rt::Finite(y1 * std::pow(qRatio, 0.86) * std::pow(wRatio, 0.64));
  r.LiveBedYs = r.LiveBedY2 - y1;
}

void cScour::ComputeClearWaterContraction(long lQNum) {
  ScourDesignQRecord& r = Rec(lQNum);
  const double Q = withOverTopping_ ? r.Q_Bridge_OverTop : r.Q2;
  // y2 = (0.0077 Q² / ((1.25 D50)^(2/3) W²))^(3/7), with D50 in ft and W the skew-reduced opening
  // width. The scour is y2 less the valley depth, and a zero denominator stops the command.
  const double denominator = std::pow(1.25 * d50ft_, 2.0 / 3.0) * (r.BWidth * r.BWidth);
  r.ClearWaterY2 = rt::Finite(std::pow(rt::Divide(0.0077 * (Q * Q), denominator), 3.0 / 7.0));
  r.ClearWaterYs = r.ClearWaterY2 - r.FW_ValleyDepth;
}

void cScour::ComputeLarsonPierK() {
  cPiers& piers = modPiers::GetPiers();
  // The angle of attack is used as a whole number of degrees.
  const long angle = angleOfAttack_;
  for (long i = 1; i <= piers.NumActivePiers(); ++i) {
    const long p = piers.SortedIndex(i);
    const double L = piers.PierLength(p);
    const double b = piers.PierWidth(p);
    const long type = piers.PierType(p);
    // Laursen K comes from the skew table when the flow attacks at an angle and from the pier type
    // otherwise.
    const double K = angle != 0 ? modLarsonPierK::GetLaursenKfromSkew(angle, L, b) : modIBCPiers::PierTypeLaursenK(type);
    const double K1 = angle >= 5.01 ? 1.0 : modIBCPiers::PierTypeCSUK1(type);
    double K2 = 1.0;
    // K2 = (cos θ + (L/b) sin θ)^0.65, with L/b capped at 12, then clamped to 1..5 and rounded to
    // two places. For example, θ 10 and L/b 8 give 2.374^0.65 ≈ 1.75.
    if (angle > 1) {
      double ratio = rt::Divide(L, b);
      if (ratio > 12) ratio = 12;
      const double rad = rt::DegToRad(angle);
      K2 = std::pow(std::cos(rad) + ratio * std::sin(rad), 0.65);
      if (K2 > 5) K2 = 5;
      if (K2 < 1) K2 = 1;
      K2 = rt::RoundHalfEven(K2, 2);
    }
    piers.setLaursenPierK(p, K);
    piers.setCSU_K1(p, K1);
    piers.setCSU_K2(p, K2);
    // K3 is 1.1 for every pier.
    piers.setCSU_K3(p, 1.1);
  }
}

void cScour::ComputeCSUPierKs() {
  useK4_ = false;
  if (!hasD50_) return;
  const std::string d95 = rt::Trim(sD95_);
  auto v = rt::ParseNumber(d95);
  if (d95.empty() || !v) return;
  d95mm_ = *v * 25.4;
  // K4 is used only with D50 of at least 2 mm and D95 of at least 20 mm. D95 is also typed in
  // inches, so for example D50 0.1 in and D95 1 in switch it on.
  if (d50mm_ >= 2 && d95mm_ >= 20) {
    d95ft_ = *v / 12;
    useK4_ = true;
  }
}

void cScour::PierScour(long lQNum) {
  ScourDesignQRecord& r = Rec(lQNum);
  const cBridgeXSection& bridge = Bridge();
  cPiers& piers = modPiers::GetPiers();
  // The pier depth uses the bridge stage capped at the low chord, measured from the bridge's
  // lowest point, and never less than zero.
  double stage = r.BridgeStage;
  if (stage > bridge.LowStructureElevationValue()) stage = bridge.LowStructureElevationValue();
  for (long i = 1; i <= piers.NumActivePiers(); ++i) {
    const long p = piers.SortedIndex(i);
    double y = stage - bridge.Ymin();
    if (y < 0) y = 0;
    const double b = piers.PierWidth(p);
    const double yOverB = rt::Divide(y, b);  // a pier of no width has no scour equation
    // Laursen ys = 1.485 K b (y/b)^0.314, and zero when the pier is dry.
    const double laursen = y > 0 ? 1.485 * piers.LaursenPierK(p) * b * std::pow(yOverB, 0.314) : 0;
    const double K4 = useK4_ ? modLarsonPierK::GetCSU_K4(r.CSU_V1, y, b, d50ft_, d95ft_) : 1;
    const double KTotal = piers.CSU_K1(p) * piers.CSU_K2(p) * piers.CSU_K3(p) * K4;
    const double csu = ComputerCSUPierScour2(lQNum, y, KTotal, b, piers.PierType(p));
    // The pier's list index is stored so the per-pier read-outs can reach its data again.
    r.PierResults->AddPier(p, y, rt::Finite(laursen), K4, KTotal, csu, piers.PierStation(p));
  }
}

double cScour::ComputerCSUPierScour2(long lQNum, double PierDepth, double CSU_KTotal, double PierWidth,
                                     long PierType) {
  // Depths under 0.1 ft give no CSU scour, which also keeps the Froude root away from zero.
  if (PierDepth < 0.1) return 0;
  const double Fr = records_[lQNum].CSU_V1 / std::sqrt(kGravityCSU * PierDepth);
  // ys = 2 K b (y/b)^0.35 Fr^0.43. For example, K 1.1, b 3, y 12 and Fr 0.3 give 6.6 × 1.624 ×
  // 0.596 ≈ 6.39 ft.
  double ys = 2 * CSU_KTotal * PierWidth * std::pow(rt::Divide(PierDepth, PierWidth), 0.35) * std::pow(Fr, 0.43);
  // At an angle under 5 degrees, round-nose piers are capped at 2.4 b for Fr up to 0.8 and at 3.0
  // b above that.
  if (angleOfAttack_ < 5 && modIBCPiers::PierTypeRoundNose(PierType)) {
    const double limit = Fr <= 0.8 ? 2.4 * PierWidth : 3.0 * PierWidth;
    if (ys > limit) ys = limit;
  }
  return rt::Finite(ys);
}

void cScour::ComputeAbutScourCoefficients() {
  k1LA_ = 0.82;
  k1RA_ = 0.82;
  // Abutment type 1 uses K1 0.55, and every other type uses 0.82.
  if (Bridge().AbutmentType() == 1) {
    k1LA_ = 0.55;
    k1RA_ = 0.55;
  }
  const double s = Relation().BridgeSkewDegreeValue();
  // The skew turns the two embankment angles opposite ways. For example, 20 degrees gives θ 70 and
  // 110, so K2 ≈ 0.968 on the left and 1.026 on the right.
  thetaLA_ = 90 - s;
  thetaRA_ = s + 90;
  k2LA_ = std::pow(thetaLA_ / 90, 0.13);
  k2RA_ = std::pow(thetaRA_ / 90, 0.13);
}

// One abutment: the obstructed flow, the Froehlich effective length and
// scour, and the HIRE strip. The left side steps leftward from the left
// projected station, the right side rightward from the right one.
void cScour::AbutmentScour(long lQNum, bool leftSide) {
  ScourDesignQRecord& r = Rec(lQNum);
  const cXSectionData& valley = Valley();
  const double Qside = leftSide ? r.Qa : r.Qc;
  const double WA = leftSide ? r.WAa : r.WAc;
  const double TW = leftSide ? r.TWa : r.TWc;
  const double overtop = leftSide ? r.Q_Overtop_Left : r.Q_Overtop_Right;
  const double K1 = leftSide ? k1LA_ : k1RA_;
  const double K2 = leftSide ? k2LA_ : k2RA_;
  const int outer = leftSide ? 0 : 2;  // the split element beyond the moving station

  // Obstructed flow, velocity and depth.
  double Qe = Qside, V = 0, y = 0;
  // With overtopping included, the side's flow is reduced by its overtopping but never below half.
  // For example, 1000 with 700 overtopping gives 500. Without wet area, V stays 0.
  if (WA > 0) {
    V = Qside / WA;
    if (withOverTopping_ && overtop > 0) {
      double reduced = Qside - overtop;
      if (reduced < 0.5 * Qside) reduced = 0.5 * Qside;
      Qe = reduced;
      V = Qe / WA;
    }
  }
  // The obstructed strip's average depth is its area over its top width.
  if (TW > 0) y = WA / TW;

  // The split and top width beyond station P, with the other limit fixed.
  auto beyond = [&](double P, double& Qout, double& Aout, double& TWout) {
    std::array<double, 3> q{}, a{}, tw{};
    const double left = leftSide ? P : r.LeftValleyBStation;
    const double right = leftSide ? r.RightValleyBStation : P;
    Split(lQNum, left, right, q, a);
    ComputeTopWidths(lQNum, left, right, tw);
    Qout = q[outer];
    Aout = a[outer];
    TWout = tw[outer];
  };
  auto stillInside = [&](double P) { return leftSide ? P > valley.Xmin() : P < valley.Xmax(); };
  const double step = leftSide ? -kStripStep : kStripStep;
  const double start = leftSide ? r.LeftValleyBStation : r.RightValleyBStation;
  // Both strip searches step 1 ft from the abutment's valley station to the
  // end of the valley: a station typed far out (120000000 for 120) is refused
  // before either starts rather than stepped across a foot at a time.
  const std::string search =
      std::string("The abutment scour search of the ") + (leftSide ? "left" : "right") + " abutment";
  if (Qside > 2 && TW > 1 && stillInside(start)) {
    rt::CheckStepSearch(search, std::string("the valley station of the ") + (leftSide ? "left" : "right") + " abutment",
                        start, leftSide ? "the first valley station" : "the last valley station",
                        leftSide ? valley.Xmin() : valley.Xmax(), kStripStep);
  }

  // Froehlich effective embankment length.
  double EL = 0, effFlow = 0;
  // If the moving station leaves the valley first, EL stays the whole top width and effFlow stays
  // 0.
  if (Qside > 2 && TW > 1) {
    EL = TW;
    double P = start;
    rt::StepCounter counter(search);
    while (true) {
      counter.Step();
      P = P + step;
      if (!stillInside(P)) break;
      double Qout = 0, Aout = 0, TWout = 0;
      beyond(P, Qout, Aout, TWout);
      // The first station with no more than (1 - fraction) of the side's flow beyond it ends the
      // search. EL is the top width between the abutment and that station.
      if ((1 - activeFlowFraction_) * Qside >= Qout) {
        effFlow = (Qside - Qout) * 100 / Qside;
        EL = TW - TWout;
        break;
      }
    }
  }
  double Fr = 0, ys = 0;
  if (y > 0) {
    Fr = V / std::sqrt(kGravityAbutment * y);
    // Froehlich ys = y (2.27 K1 K2 (L'/y)^0.43 Fr^0.61 + 1), and zero when the side has no depth.
    ys = y * (2.27 * K1 * K2 * std::pow(EL / y, 0.43) * std::pow(Fr, 0.61) + 1);
  }

  // HIRE strip next to the abutment.
  double hOuter = start, hTW = 0, hWA = 0, hQ = 0, hRatio = 0, hy = 0, hV = 0, hFr = 0, hys = 0, hLtoY = 0;
  bool hNA = false;
  if (Qside > 2 && TW > 1) {
    double P = start;
    rt::StepCounter counter(search);
    while (true) {
      counter.Step();
      P = P + step;
      if (!stillInside(P)) break;
      double Qout = 0, Aout = 0, TWout = 0;
      beyond(P, Qout, Aout, TWout);
      // A strip qualifies only with at least 90% of the side's flow inside it and more than 0.1 of
      // both area and width, which keeps the depth and velocity divisors away from zero.
      if (!((1 - hireFlowFraction_) * Qside >= Qout && WA - Aout > 0.1 && TW - TWout > 0.1)) continue;
      hOuter = P;
      hWA = WA - Aout;
      hTW = TW - TWout;
      hQ = Qside - Qout;
      hRatio = hQ * 100 / Qside;
      hy = hWA / hTW;
      hV = hQ / hWA;
      // The L/y test inside uses the side's whole obstructed top width, not the strip's.
      HireStripScour(TW, hy, hV, K1, K2, hFr, hys, hLtoY, hNA);
      break;
    }
  }

  if (leftSide) {
    r.Qe_LA = Qe; r.V_LA = V; r.y_LA = y; r.EL_LA = EL; r.EffFlow_LA = effFlow; r.Fr_LA = Fr;
    r.ys_Froehlich_LA = rt::Finite(ys);
    r.HIRE_LA_OuterStation = hOuter; r.HIRE_LA_TW = hTW; r.HIRE_LA_WA = hWA; r.HIRE_LA_Q = hQ;
    r.HIRE_LA_Q_RATIO = hRatio; r.HIRE_LA_y = hy; r.HIRE_LA_V = hV; r.HIRE_LA_Fr = hFr;
    r.HIRE_LA_ys = rt::Finite(hys); r.HIRE_LA_LtoYratio = hLtoY; r.HIRE_LA_NotApplicable = hNA;
  } else {
    r.Qe_RA = Qe; r.V_RA = V; r.y_RA = y; r.EL_RA = EL; r.EffFlow_RA = effFlow; r.Fr_RA = Fr;
    r.ys_Froehlich_RA = rt::Finite(ys);
    r.HIRE_RA_OuterStation = hOuter; r.HIRE_RA_TW = hTW; r.HIRE_RA_WA = hWA; r.HIRE_RA_Q = hQ;
    r.HIRE_RA_Q_RATIO = hRatio; r.HIRE_RA_y = hy; r.HIRE_RA_V = hV; r.HIRE_RA_Fr = hFr;
    r.HIRE_RA_ys = rt::Finite(hys); r.HIRE_RA_LtoYratio = hLtoY; r.HIRE_RA_NotApplicable = hNA;
  }
}

void cScour::HireStripScour(double TW, double hy, double hV, double K1, double K2, double& Fr, double& ys,
                            double& LtoY, bool& notApplicable) {
  // Fr keeps its incoming value (0 from AbutmentScour) when the strip is 0.01 ft deep or less.
  if (hy > 0.01) Fr = hV / std::sqrt(kGravityAbutment * hy);
  ys = 0;
  LtoY = 0;
  notApplicable = false;
  if (TW > 0 && hy > 0.01) {
    LtoY = TW / hy;
    // HIRE applies only when L/y exceeds 25: ys = 4 hy Fr^0.33 (K1/0.55) K2. Otherwise the row is
    // marked not applicable and its scour stays zero.
    if (LtoY > 25) {
      ys = hy * 4 * std::pow(Fr, 0.33) * (K1 / 0.55) * K2;
    } else {
      notApplicable = true;
    }
  }
}

// ---- per-pier read-outs ----

long cScour::NumPiers(long QNum) const {
  // A row that was never computed has no results object and reports zero piers.
  const auto& res = records_[QNum].PierResults;
  return res ? res->NumPiers() : 0;
}

namespace {
const cLarsonPierScour& Results(const std::shared_ptr<cLarsonPierScour>& res) {
  if (!res) rt::Fail(rt::kObjectNotSet);  // the pier results exist once ComputeScour has run
  return *res;
}
}  // namespace

double cScour::LaursenPierScour(long QNum, long PierNum) const {
  return Results(records_[QNum].PierResults).LaursenPierScour(PierNum);
}
double cScour::CSU_PierScour(long QNum, long PierNum) const {
  return Results(records_[QNum].PierResults).CSUPierScour(PierNum);
}
double cScour::Piers_Station(long PierNum) const {
  // Per-pier values that do not depend on the discharge take the pier index from the first row's
  // results.
  return modPiers::GetPiers().PierStation(Results(records_[1].PierResults).SortedIndexNum(PierNum));
}
double cScour::DepthAtThePier(long QNum, long PierNum) const {
  return Results(records_[QNum].PierResults).DepthAtPier(PierNum);
}
double cScour::CSU_K4(long QNum, long PierNum) const { return Results(records_[QNum].PierResults).CSU_K4(PierNum); }
double cScour::CSU_KTotal(long QNum, long PierNum) const {
  return Results(records_[QNum].PierResults).CSU_KTotal(PierNum);
}
double cScour::Laursen_Pier_K(long PierNum) const {
  return modPiers::GetPiers().LaursenPierK(Results(records_[1].PierResults).SortedIndexNum(PierNum));
}
// Every pier's bottom is the bridge section's lowest point, whatever PierNum is.
double cScour::Pier_Bottom_Elev(long /*PierNum*/) const { return Bridge().Ymin(); }
double cScour::CSU_K1(long PierNum) const {
  return modPiers::GetPiers().CSU_K1(Results(records_[1].PierResults).SortedIndexNum(PierNum));
}
double cScour::CSU_K2(long PierNum) const {
  return modPiers::GetPiers().CSU_K2(Results(records_[1].PierResults).SortedIndexNum(PierNum));
}
double cScour::CSU_K3(long PierNum) const {
  return modPiers::GetPiers().CSU_K3(Results(records_[1].PierResults).SortedIndexNum(PierNum));
}
double cScour::Piers_CSU_ScourElev(long QNum, long PierNum) const {
  // A scour elevation is that lowest point lowered by the scour depth.
  return Bridge().Ymin() - CSU_PierScour(QNum, PierNum);
}
double cScour::Piers_Laursen_ScourElev(long QNum, long PierNum) const {
  return Bridge().Ymin() - LaursenPierScour(QNum, PierNum);
}
