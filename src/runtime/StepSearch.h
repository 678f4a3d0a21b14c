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
#include <vector>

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
  // Tells the installed StepRecorder, if any, how many steps the search took.
  ~StepCounter();
  StepCounter(const StepCounter&) = delete;
  StepCounter& operator=(const StepCounter&) = delete;
  // Counts one step; raises Overflow (6) instead of taking step
  // kMaxSearchSteps + 1, so a search never counts more than the bound.
  void Step();

 private:
  std::string search_;
  long steps_ = 0;
};

// Keeps, while it lives, every search that ends (normally or by a failure)
// with the steps it took, so that a test can hold a search to its bound by
// counting steps rather than by timing it. Recorders nest: the innermost one
// records, and the previous one is put back when it goes. Without a recorder a
// search pays one test of a pointer when it ends.
class StepRecorder {
 public:
  struct Search {
    std::string name;
    long steps;
  };
  StepRecorder();
  ~StepRecorder();
  StepRecorder(const StepRecorder&) = delete;
  StepRecorder& operator=(const StepRecorder&) = delete;

  std::vector<Search> searches;
  // The steps of the longest recorded search, 0 when none was recorded.
  long MostSteps() const;

 private:
  StepRecorder* previous_;
};

}  // namespace rt
