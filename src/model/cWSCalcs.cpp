/*
 * Finds the stage that carries a target discharge on the set section. Every discharge evaluation
 * adds to liter, and both search phases stop on that count.
 */
#include "model/cWSCalcs.h"

#include <array>

#include "model/cXSectionData.h"
#include "runtime/Notifier.h"
#include "runtime/RuntimeFailure.h"

namespace {
// Evaluation budgets. More than 200 while stepping up abandons the search; more than 300 in total
// ends bisection early, and the final interpolation still runs.
constexpr long kMaxBracketSteps = 200;
constexpr long kMaxEvaluations = 300;
constexpr double kStageTolerance = 0.0001;
}  // namespace

double cWSCalcs::GetElevGivenQ(double Qt, double& QCalc, double& Depth, long& liter) const {
  if (xSection_ == nullptr) rt::Fail(rt::kObjectNotSet);
  const cXSectionData& xs = *xSection_;

  liter = 0;
  QCalc = 0;
  Depth = 0;
  const double ymin = xs.Ymin();
  if (!(Qt > 0)) return ymin;
  const double relief = xs.Ymax() - ymin;
  if (!(relief > 0)) return ymin;

  // Only the total discharge matters: split at the two ends of the section.
  const double left = xs.GetPointX(1);
  const double right = xs.GetPointX(xs.NumDataPoints());
  std::array<double, 3> qDist{}, wetArea{};
  // Each call evaluates the whole section and increments liter; only the total q is kept.
  auto discharge = [&](double ws) {
    double q = 0, a = 0, alpha = 0;
    xs.GetQGivenWS(ws, left, right, q, a, qDist, alpha, wetArea);
    ++liter;
    return q;
  };

  double qhi = 0, qlo = 0;
  double c = ymin, d = ymin;
  // Steps of one full relief keep c at the last stage below Qt, e.g. ymin 100 and relief 10 try
  // 110, 120 and so on; qlo starts at 0 for stage ymin.
  while (qhi < Qt) {
    c = d;
    qlo = qhi;
    d = d + relief;
    qhi = discharge(d);
    if (liter > kMaxBracketSteps) {
      rt::ShowMessage("CAN NOT FIND ELEVATION TO MEET Q");
      return ymin;
    }
  }
  if (qhi == Qt) {
    QCalc = qhi;
    Depth = d - ymin;
    return d;
  }

  while (d - c >= kStageTolerance) {
    const double mid = (d + c) / 2;
    const double qm = discharge(mid);
    if (qm > Qt) {
      d = mid;
      qhi = qm;
    } else if (qm < Qt) {
      c = mid;
      qlo = qm;
    } else {
      QCalc = qm;
      Depth = mid - ymin;
      return mid;
    }
    if (liter > kMaxEvaluations) break;
  }

  // Equal discharges at both bracket ends would divide by zero below, so the bracket midpoint is
  // returned.
  if (qhi == qlo) {
    const double ws = (c + d) / 2;
    QCalc = qhi;
    Depth = ws - ymin;
    return ws;
  }
  // Interpolates linearly on discharge, clamped to the bracket; one more evaluation gives QCalc
  // there.
  double t = (Qt - qlo) / (qhi - qlo);
  if (t < 0) t = 0;
  if (t > 1) t = 1;
  const double ws = c + (d - c) * t;
  QCalc = discharge(ws);
  Depth = ws - ymin;
  return ws;
}
