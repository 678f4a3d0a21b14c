/*
 * Enforces the step bound. The check functions refuse a range before a search starts, and
 * StepCounter throws once a search reaches the bound. A file-level pointer names the innermost
 * StepRecorder, which receives each counter's final count when the counter is destroyed.
 */
#include "runtime/StepSearch.h"

#include <algorithm>
#include <cmath>

#include "runtime/NumText.h"
#include "runtime/RuntimeFailure.h"

namespace rt {
namespace {
StepRecorder* gRecorder = nullptr;
}  // namespace

void CheckStepMoves(std::string_view search, std::string_view name, double value, double step) {
  // A non-finite value is refused first, so the message below never has to format infinity.
  if (!std::isfinite(value)) Fail(kOverflow);
  // Both directions are tested, because a search may walk either way from the value.
  if (value + step == value || value - step == value) {
    throw RuntimeFailure(kOverflow, std::string(search) + " can not step " + FormatGeneral(step) + " ft at " +
                                        std::string(name) + " " +
                                        FormatGeneral(value) + ": the number is too large for steps that small.");
  }
}

void CheckStepSearch(std::string_view search, std::string_view fromName, double from,
                     std::string_view toName, double to, double step) {
  // The end farther from zero is where a step is smallest against the number.
  if (std::fabs(to) >= std::fabs(from)) {
    CheckStepMoves(search, toName, to, step);
  } else {
    CheckStepMoves(search, fromName, from, step);
  }
  const double steps = std::fabs(to - from) / step;
  // The negated test also refuses a NaN count, as when `to` is NaN; in that case the comparison
  // above checks `from` instead.
  if (!(steps <= static_cast<double>(kMaxSearchSteps))) {
    throw RuntimeFailure(kOverflow, std::string(search) + " from " + std::string(fromName) + " " + FormatGeneral(from) +
                                        " to " + std::string(toName) + " " +
                                        FormatGeneral(to) + " would take more than " +
                                        FormatFixed(static_cast<double>(kMaxSearchSteps), 0, true) + " steps of " +
                                        FormatGeneral(step) + " ft.");
  }
}

StepCounter::~StepCounter() {
  // This runs on every exit, including unwinding from a failure in Step, so a refused search is
  // recorded with the count it reached.
  if (gRecorder) gRecorder->searches.push_back({search_, steps_});
}

void StepCounter::Step() {
  // The test comes before the increment, so steps_ never exceeds kMaxSearchSteps.
  if (steps_ == kMaxSearchSteps)
    throw RuntimeFailure(kOverflow, search_ + " took more than " +
                                        FormatFixed(static_cast<double>(kMaxSearchSteps), 0, true) + " steps.");
  ++steps_;
}

StepRecorder::StepRecorder() : previous_(gRecorder) { gRecorder = this; }
StepRecorder::~StepRecorder() { gRecorder = previous_; }

long StepRecorder::MostSteps() const {
  long most = 0;
  for (const auto& s : searches) most = std::max(most, s.steps);
  return most;
}

}  // namespace rt
