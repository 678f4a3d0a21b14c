#include "runtime/StepSearch.h"

#include <gtest/gtest.h>

#include "runtime/RuntimeFailure.h"

namespace {

// A search may take kMaxSearchSteps steps and no more; a recorder sees every
// search end with the steps it took, also one that ends by the failure.
TEST(StepCounter, TakesTheBoundAndRefusesTheStepPastIt) {
  rt::StepRecorder outer;
  {
    rt::StepRecorder steps;
    try {
      rt::StepCounter counter("The test search");
      for (long i = 0; i < rt::kMaxSearchSteps; ++i) counter.Step();
      counter.Step();
      ADD_FAILURE() << "a step past the bound";
    } catch (const rt::RuntimeFailure& f) {
      EXPECT_EQ(f.number, rt::kOverflow);
      EXPECT_EQ(f.description, "The test search took more than 1,000,000 steps.");
    }
    {
      rt::StepCounter none("A search that takes no step");
    }
    ASSERT_EQ(steps.searches.size(), 2u);
    EXPECT_EQ(steps.searches[0].name, "The test search");
    EXPECT_EQ(steps.searches[0].steps, rt::kMaxSearchSteps);
    EXPECT_EQ(steps.searches[1].steps, 0);
    EXPECT_EQ(steps.MostSteps(), rt::kMaxSearchSteps);
  }
  // The inner recorder kept its searches to itself and put the outer one back.
  {
    rt::StepCounter after("A later search");
    after.Step();
    after.Step();
  }
  ASSERT_EQ(outer.searches.size(), 1u);
  EXPECT_EQ(outer.searches[0].name, "A later search");
  EXPECT_EQ(outer.MostSteps(), 2);
}

}  // namespace
