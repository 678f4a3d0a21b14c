#include "compute/cFloodway.h"

#include <cmath>

#include "model/cXSectionData.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"
#include "runtime/StepSearch.h"

namespace {
// Every search accepts a flow within this of its target (strictly less).
constexpr double kFlowTolerance = 0.1;
}  // namespace

cFloodway::cFloodway() { ResetClass(); }

void cFloodway::ResetClass() {
  rows_.Clear();
  wsCalcs_ = cWSCalcs();
  xSection_ = nullptr;
}

void cFloodway::AddDesignQ(const std::string& sRP, double dQ) {
  FloodwayDesignQRecord r;
  r.RP = sRP;
  r.Q = dQ;
  rows_.Add(std::move(r));
}

const cXSectionData& cFloodway::Section() const {
  if (xSection_ == nullptr) rt::Fail(rt::kObjectNotSet);
  return *xSection_;
}

std::array<double, 3> cFloodway::SplitQ(double H, double L, double R) const {
  double q = 0, area = 0, alpha = 0;
  std::array<double, 3> qDist{}, wetArea{};
  Section().GetQGivenWS(H, L, R, q, area, qDist, alpha, wetArea);
  return qDist;
}

bool cFloodway::DataCheck(std::string& sErrMsg) {
  if (targetRise_.empty()) {
    sErrMsg = "Please enter an Allowable rise due to encroachment.";
    return true;
  }
  const auto rise = rt::ParseNumber(targetRise_);
  if (!rise) {
    sErrMsg = "The Allowable rise due to encroachment can not be evaluated as a number. Please re-enter.";
    return true;
  }
  rise_ = *rise;
  if (!(rise_ > 0)) {
    sErrMsg = "The Allowable rise due to encroachment must be > 0.";
    return true;
  }
  if (compOption_ == 0) return false;

  const cXSectionData& xs = Section();
  if (userLeftText_.empty()) {
    sErrMsg = "A Left Encroachment Station is required for Manual Mode.";
    return true;
  }
  const auto left = rt::ParseNumber(userLeftText_);
  if (!left) {
    sErrMsg = "The Left Encroachment Station can not be evaluated as a number. Please re-enter.";
    return true;
  }
  userLeft_ = *left;
  if (userLeft_ < xs.Xmin()) {
    sErrMsg =
        "The Left Encroachment Station is less than the smallest valley station. The Left Encroachment Station "
        "must be >= the smallest Valley Station.";
    return true;
  }
  if (userLeft_ > xs.LOBStation()) {
    sErrMsg =
        "The Left Encroachment Station is greater than the Valley LOB station. The Left Encroachment Station "
        "must be <= the Valley LOB Station.";
    return true;
  }
  if (userRightText_.empty()) {
    sErrMsg = "A Right Encroachment Station is required for Manual Mode.";
    return true;
  }
  const auto right = rt::ParseNumber(userRightText_);
  if (!right) {
    sErrMsg = "The Right Encroachment Station can not be evaluated as a number. Please re-enter.";
    return true;
  }
  userRight_ = *right;
  if (userRight_ < xs.ROBStation()) {
    sErrMsg =
        "The Right Encroachment Station is less than the Valley ROB station. The Right Encroachment Station "
        "must be >= the Valley ROB Station.";
    return true;
  }
  if (userRight_ > xs.Xmax()) {
    sErrMsg =
        "The Right Encroachment Station is greater than the largest valley station. The Right Encroachment "
        "Station must be <= the largest Valley Station.";
    return true;
  }
  if (userLeft_ >= userRight_) {
    sErrMsg = "The Left Encroachment Station must be < than Right Encroachment Station.";
    return true;
  }
  return false;
}

void cFloodway::ComputeFloodWays() {
  wsCalcs_.setXSection(&Section());
  for (long i = 1; i <= rows_.Count(); ++i) {
    if (compOption_ == 0) {
      ComputeFloodwayAuto(i);
    } else if (compOption_ == 1) {
      ComputeFloodwayManual(i);
    }
  }
}

void cFloodway::ComputeNaturalFlow(FloodwayDesignQRecord& r) {
  FloodwayDesignQRecord fresh;
  fresh.RP = std::move(r.RP);
  fresh.Q = r.Q;
  r = std::move(fresh);

  const cXSectionData& xs = Section();
  double qCalc = 0, depth = 0;
  long liter = 0;
  r.ValleyStage = wsCalcs_.GetElevGivenQ(r.Q, qCalc, depth, liter);
  r.ValleyDepth = depth;

  const auto q = SplitQ(r.ValleyStage, xs.LOBStation(), xs.ROBStation());
  r.QL = q[0];
  r.QCH = q[1];
  r.QR = q[2];
  r.Qcheck = r.QL + r.QCH + r.QR;

  r.QOB = r.QL + r.QR;
  if (r.QOB > 0) {
    r.QLFraction = r.QL / r.QOB;
    r.QRFraction = r.QR / r.QOB;
    r.QLPer = 100 * r.QLFraction;
    r.QRPer = 100 * r.QRFraction;
  }
}

void cFloodway::ComputeFloodwayAuto(long i) {
  FloodwayDesignQRecord& r = rows_.at(i);
  ComputeNaturalFlow(r);
  const cXSectionData& xs = Section();

  r.ValleyStageP1 = r.ValleyStage + rise_;
  r.WSRise = rise_;

  const auto q = SplitQ(r.ValleyStageP1, xs.LOBStation(), xs.ROBStation());
  r.QLOutside = q[0];
  r.QCHNew = q[1];
  r.QROutside = q[2];

  // The channel keeps what it carries at the raised stage; the overbanks carry
  // the rest, shared in their natural proportions.
  r.QOBNew = r.Q - r.QCHNew;
  if (r.QOBNew < 0) r.QOBNew = 0;
  r.QLNew = r.QLFraction * r.QOBNew;
  r.QRNew = r.QRFraction * r.QOBNew;
  r.QNewChk = r.QLNew + r.QCHNew + r.QRNew;

  r.LeftEncroachmentStation = GetLeftEncroachmentStation(i);
  r.RightEncroachmentStation = GetRightEncroachmentStation(i);
  r.LeftFloodwayWidth = xs.LOBStation() - r.LeftEncroachmentStation;
  r.RightFloodwayWidth = r.RightEncroachmentStation - xs.ROBStation();

  if (r.QOBNew > 0) {
    r.QLNewOBPer = 100 * r.QLNew / r.QOBNew;
    r.QRNewOBPer = 100 * r.QRNew / r.QOBNew;
  }
}

// Both searches step outward from the bank by repeated addition, first in
// 1-ft steps; a step whose strip carries more than the share is refined from
// the previous whole-foot station in 0.1-ft steps, and the first fine station
// that reaches the share is kept. An overbank that cannot carry its share at
// the raised stage would let the coarse steps run on for ever past the end of
// the section, where the strip flow no longer grows: the search stops there,
// at the section's end, and flags the row.

double cFloodway::GetLeftEncroachmentStation(long lQNum) {
  FloodwayDesignQRecord& r = rows_.at(lQNum);
  const cXSectionData& xs = Section();
  const double lob = xs.LOBStation();
  r.QLNewCalc = 0;
  r.LeftSearchReachedEnd = false;
  const double target = r.QLNew;
  if (!(target > 0)) return lob;

  const double outside = r.QLOutside;
  const double stage = r.ValleyStageP1;
  const double rob = xs.ROBStation();
  const double end = xs.Xmin();
  const std::string search = "The floodway search of the left overbank";
  rt::CheckStepSearch(search, "the LOB station", lob, "the first valley station", end, 1);
  rt::CheckStepMoves(search, "the first valley station", end, 0.1);
  rt::CheckStepMoves(search, "the LOB station", lob, 0.1);
  rt::StepCounter counter(search);
  // The stage and the right station stay fixed through the search: the
  // section is evaluated once and each step costs the segments it cuts.
  const cXSectionData::StationSplit split(xs, stage, rob, true);
  auto strip = [&](double x) {
    counter.Step();
    return outside - split.QBeyond(x);
  };
  auto atEnd = [&](double& x, double& s) {
    x = end;
    s = strip(x);
    r.LeftSearchReachedEnd = true;
  };

  double x = lob;
  double s = 0;
  bool refine = false;
  for (;;) {
    x = x - 1;
    s = strip(x);
    if (std::fabs(s - target) < kFlowTolerance) break;
    if (s >= target) {
      refine = true;
      break;
    }
    if (x <= end) {
      atEnd(x, s);
      break;
    }
  }
  if (refine) {
    x = x + 1;
    for (;;) {
      x = x - 0.1;
      s = strip(x);
      if (std::fabs(s - target) < kFlowTolerance || s >= target) break;
      if (x <= end) {
        atEnd(x, s);
        break;
      }
    }
  }
  r.QLNewCalc = s;
  return x;
}

double cFloodway::GetRightEncroachmentStation(long lQNum) {
  FloodwayDesignQRecord& r = rows_.at(lQNum);
  const cXSectionData& xs = Section();
  const double rob = xs.ROBStation();
  r.QRNewCalc = 0;
  r.RightSearchReachedEnd = false;
  const double target = r.QRNew;
  if (!(target > 0)) return rob;

  const double outside = r.QROutside;
  const double stage = r.ValleyStageP1;
  const double lob = xs.LOBStation();
  const double end = xs.Xmax();
  const std::string search = "The floodway search of the right overbank";
  rt::CheckStepSearch(search, "the ROB station", rob, "the last valley station", end, 1);
  rt::CheckStepMoves(search, "the last valley station", end, 0.1);
  rt::CheckStepMoves(search, "the ROB station", rob, 0.1);
  rt::StepCounter counter(search);
  const cXSectionData::StationSplit split(xs, stage, lob, false);
  auto strip = [&](double x) {
    counter.Step();
    return outside - split.QBeyond(x);
  };
  auto atEnd = [&](double& x, double& s) {
    x = end;
    s = strip(x);
    r.RightSearchReachedEnd = true;
  };

  double x = rob;
  double s = 0;
  bool refine = false;
  for (;;) {
    x = x + 1;
    s = strip(x);
    if (std::fabs(s - target) < kFlowTolerance) break;
    if (s >= target) {
      refine = true;
      break;
    }
    if (x >= end) {
      atEnd(x, s);
      break;
    }
  }
  if (refine) {
    x = x - 1;
    for (;;) {
      x = x + 0.1;
      s = strip(x);
      if (std::fabs(s - target) < kFlowTolerance || s >= target) break;
      if (x >= end) {
        atEnd(x, s);
        break;
      }
    }
  }
  r.QRNewCalc = s;
  return x;
}

void cFloodway::ComputeFloodwayManual(long i) {
  FloodwayDesignQRecord& r = rows_.at(i);
  ComputeNaturalFlow(r);
  const cXSectionData& xs = Section();

  FindManualWSRise(i);

  const auto q = SplitQ(r.ValleyStageP1, xs.LOBStation(), xs.ROBStation());
  r.QLNew = q[0] - r.QLOutside;
  r.QCHNew = q[1];
  r.QRNew = q[2] - r.QROutside;

  r.LeftEncroachmentStation = userLeft_;
  r.RightEncroachmentStation = userRight_;
  r.LeftFloodwayWidth = xs.LOBStation() - r.LeftEncroachmentStation;
  r.RightFloodwayWidth = r.RightEncroachmentStation - xs.ROBStation();

  r.QOBNew = r.QLNew + r.QRNew;
  if (r.QOBNew < 0) r.QOBNew = 0;
  r.QNewChk = r.QLNew + r.QCHNew + r.QRNew;
  if (r.QOBNew > 0) {
    r.QLNewOBPer = 100 * r.QLNew / r.QOBNew;
    r.QRNewOBPer = 100 * r.QRNew / r.QOBNew;
  }
  r.QLNewCalc = r.QLNew;
  r.QRNewCalc = r.QRNew;
}

// Climbs from the natural stage in passes of 1, 0.1, 0.01 and 0.001 ft; each
// later pass restarts one step of the previous pass below the stage where that
// pass overshot. When the last pass overshoots, the stage before it is kept.
// A discharge beyond reach (the natural stage search gave up on it) would let
// the first pass climb for ever: it stops once the stage has passed the top of
// the section's walls, keeps that stage and flags the row.
void cFloodway::FindManualWSRise(long lQNum) {
  FloodwayDesignQRecord& r = rows_.at(lQNum);
  const cXSectionData& xs = Section();
  const double target = r.Q;
  const double left = userLeft_;
  const double right = userRight_;
  const double top = xs.GetPointY(0);
  r.StageSearchReachedTop = false;
  std::array<double, 3> q{};
  const std::string search = "The floodway stage search";
  rt::CheckStepSearch(search, "the natural stage", r.ValleyStage, "the top of the valley walls", top, 1);
  rt::CheckStepMoves(search, "the top of the valley walls", top, 0.001);
  rt::CheckStepMoves(search, "the natural stage", r.ValleyStage, 0.001);
  rt::StepCounter counter(search);
  auto between = [&](double h) {
    counter.Step();
    q = SplitQ(h, left, right);
    return q[1];
  };

  double h = r.ValleyStage;
  bool accepted = false;
  const double steps[] = {1, 0.1, 0.01, 0.001};
  for (int pass = 0; pass < 4 && !accepted; ++pass) {
    const double step = steps[pass];
    if (pass > 0) h = h - steps[pass - 1] - step;
    for (;;) {
      h = h + step;
      const double qb = between(h);
      if (std::fabs(qb - target) < kFlowTolerance) {
        accepted = true;
        break;
      }
      if (qb > target) break;
      if (pass == 0 && h >= top) {
        r.StageSearchReachedTop = true;
        accepted = true;
        break;
      }
    }
  }
  if (!accepted) {
    h = h - 0.001;
    between(h);
  }

  r.ValleyStageP1 = h;
  r.WSRise = h - r.ValleyStage;
  r.QLOutside = q[0];
  r.QROutside = q[2];
}
