/*
 * CheckData parses the starting elevation, ending elevation and increment. It rejects them unless
 * the range rises above the channel bottom and both stepped series stay within kMaxRows.
 * ComputeRatingCurve then builds two series from the same start: a table at the increment with
 * alpha kept, and a plot stepping at no more than 1. Each row comes from the section's discharge
 * at that water surface, and TableRow and PlotRow read rows only after that.
 */
#include "model/cRatingCurve.h"

#include <array>
#include <cmath>
#include <optional>

#include "model/cXSectionData.h"
#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace {

// A last row is added at the ending elevation only when the stepped rows stop
// more than this short of it.
constexpr double kEndRowGap = 0.1;

// Rows a series from start to end by repeated addition of step would hold,
// or nothing when it exceeds `limit` or the addition stops advancing.
std::optional<long> CountRows(double start, double end, double step, long limit) {
  // Counts rows the way fill in ComputeRatingCurve adds them. With start 100, end 101 and step
  // 0.25 the rows are 100, 100.25, 100.5 and 100.75; since 100.75 + 0.1 falls short of 101, an end
  // row makes 5. A start at or above end gives 0.
  long count = 0;
  double ws = start;
  double last = start;
  while (ws < end) {
    if (++count > limit) return std::nullopt;
    last = ws;
    const double next = ws + step;
    // When the step is lost to rounding against a large elevation, ws stops advancing and the loop
    // would never end.
    if (!(next > ws)) return std::nullopt;
    ws = next;
  }
  if (count > 0 && last + kEndRowGap < end) ++count;
  if (count > limit) return std::nullopt;
  return count;
}

}  // namespace

bool cRatingCurve::CheckData(std::string& ErrMsg) {
  // All three texts are checked for presence before any is parsed. A value already parsed stays
  // stored even when a later rule fails.
  if (sStart_.empty()) {
    ErrMsg = "Missing value for the Starting Elevation.";
    return true;
  }
  if (sEnd_.empty()) {
    ErrMsg = "Missing value for the Ending Elevation.";
    return true;
  }
  if (sStep_.empty()) {
    ErrMsg = "Missing value for the Increment.";
    return true;
  }
  auto s = rt::ParseNumber(sStart_);
  if (!s) {
    ErrMsg = "Value entered for Starting Elevation can not be evaluated as a number. Please re-enter.";
    return true;
  }
  start_ = *s;
  auto e = rt::ParseNumber(sEnd_);
  if (!e) {
    ErrMsg = "Value entered for Ending Elevation can not be evaluated as a number. Please re-enter.";
    return true;
  }
  end_ = *e;
  auto st = rt::ParseNumber(sStep_);
  if (!st) {
    ErrMsg = "Value entered for Step Size can not be evaluated as a number. Please re-enter.";
    return true;
  }
  step_ = *st;
  if (!(step_ > 0)) {
    ErrMsg = "The Step Size must be > 0.";
    return true;
  }
  if (!(end_ > start_)) {
    ErrMsg = "Ending Elevation must be greater than Starting Elevation.";
    return true;
  }
  // A missing section is a runtime failure, not a message.
  if (xSection_ == nullptr) rt::Fail(rt::kObjectNotSet);
  const double ymin = xSection_->Ymin();
  if (!(end_ > ymin)) {
    ErrMsg = "Ending Elevation of " + rt::FormatGeneral(end_) + " is less than the minimum channel elevation of " +
             rt::FormatGeneral(ymin) + ".";
    return true;
  }
  // Both series are computed by repeated addition: an increment too small
  // for the range (or for the magnitude of the elevations) would never end.
  const double plotStep = step_ < 1 ? step_ : 1;
  // The plot series steps by the increment or by 1, whichever is smaller, so it can hold more rows
  // than the table and is checked as well.
  if (!CountRows(start_, end_, step_, kMaxRows) || !CountRows(start_, end_, plotStep, kMaxRows)) {
    ErrMsg = "The Step Size is too small: more than " + rt::FormatInt(kMaxRows) + " rows would be computed.";
    return true;
  }
  return false;
}

cRatingCurve::RatingRow cRatingCurve::MakeRow(double ws, double left, double right, double root,
                                              bool keepAlpha) const {
  RatingRow row;
  row.WSElev = ws;
  // Depth is measured from the section's lowest point. Q and area come from GetQGivenWS between
  // the stations passed in as left and right.
  row.Depth = ws - xSection_->Ymin();
  double alpha = 0;
  std::array<double, 3> qDist{}, wetArea{};
  xSection_->GetQGivenWS(ws, left, right, row.Q, row.WArea, qDist, alpha, wetArea);
  // No wetted area gives a velocity of 0 rather than a division. Conveyance divides Q by the
  // square root of the channel slope.
  row.Velocity = row.WArea > 0 ? row.Q / row.WArea : 0;
  row.Conveyance = rt::Divide(row.Q, root);
  if (keepAlpha) row.Alpha1 = alpha;
  return row;
}

void cRatingCurve::ComputeRatingCurve() {
  if (xSection_ == nullptr) rt::Fail(rt::kObjectNotSet);
  const cXSectionData& xs = *xSection_;
  // The limits are the stations of the first and last points the section reports.
  const double left = xs.GetPointX(1);
  const double right = xs.GetPointX(xs.NumDataPoints());
  const double root = std::sqrt(xs.ChannelSlopeValue());

  // Guard the loops even when the caller skipped CheckData.
  const double plotStep = step_ < 1 ? step_ : 1;
  if (!(step_ > 0) || !CountRows(start_, end_, step_, kMaxRows) || !CountRows(start_, end_, plotStep, kMaxRows))
    rt::Fail(rt::kInvalidProcedureCall);

  auto fill = [&](rt::List1<RatingRow>& rows, double step, bool keepAlpha) {
    rows.Clear();
    double ws = start_;
    // This follows the same series as CountRows, so the row limit checked above bounds this loop.
    while (ws < end_) {
      rows.Add(MakeRow(ws, left, right, root, keepAlpha));
      ws = ws + step;
    }
    if (rows.Count() >= 1 && rows[rows.Count()].WSElev + kEndRowGap < end_)
      rows.Add(MakeRow(end_, left, right, root, keepAlpha));
  };
  fill(table_, step_, true);
  fill(plot_, plotStep, false);
  computed_ = true;
}

const cRatingCurve::RatingRow& cRatingCurve::TableRow(long i) const {
  // Rows exist only after ComputeRatingCurve, so before it any index fails.
  if (!computed_) rt::Fail(rt::kSubscriptOutOfRange);
  return table_[i];
}

const cRatingCurve::RatingRow& cRatingCurve::PlotRow(long i) const {
  if (!computed_) rt::Fail(rt::kSubscriptOutOfRange);
  return plot_[i];
}
