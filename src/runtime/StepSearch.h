#pragma once
// The bound every stepping search of the core keeps. The searches walk a
// station or a stage by repeated addition of a fixed step, because their
// results depend on exactly those additions; they must still end promptly
// whatever the input. Before a search starts, its whole range is checked:
// a range needing more than kMaxSearchSteps steps, or positions so large that
// adding the step no longer changes them (x - 0.1 == x near 3e15), is refused
// with Overflow (6) and a description that names the value. While it runs, a
// StepCounter ends it with the same failure should it ever pass the bound.
#include <string>
#include <string_view>

namespace rt {

// One million steps: a 1-ft search across 190 miles of valley. Every step
// evaluates a whole section, so this keeps any search near a second.
inline constexpr long kMaxSearchSteps = 1'000'000;

// Refuses a search that steps by `step` (> 0) from `from` toward `to`.
// `search` names it ("The floodway search of the left overbank"), `fromName`
// and `toName` the two values ("the LOB station", "the first valley station").
void CheckStepSearch(std::string_view search, std::string_view fromName, double from,
                     std::string_view toName, double to, double step);

// Refuses steps of `step` at `value` (named by `name`) that would not change it.
void CheckStepMoves(std::string_view search, std::string_view name, double value, double step);

class StepCounter {
 public:
  explicit StepCounter(std::string search) : search_(std::move(search)) {}
  // Counts one step; raises Overflow (6) beyond kMaxSearchSteps.
  void Step();

 private:
  std::string search_;
  long steps_ = 0;
};

}  // namespace rt
