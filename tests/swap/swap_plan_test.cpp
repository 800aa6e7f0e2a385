#include "swap/swap_plan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace talact {
namespace {

// Every screen is there; the probe answers with its name as the path.
ProbedFile Present(std::string_view screen) { return {std::string(screen), true}; }

Settings WithSwapFiles(int count) {
  Settings settings;
  settings.SwapCount = static_cast<std::int16_t>(count);
  settings.SwapFiles.resize(static_cast<std::size_t>(count) + 1);
  for (int slot = 1; slot <= count; ++slot) {
    settings.SwapFiles[static_cast<std::size_t>(slot)] = "S" + std::to_string(slot) + ".BBS";
  }
  return settings;
}

// One plan for each slot, in order, whatever the count: none is skipped or met twice.
TEST(PlanEachPickTest, PlansEverySlotOnce) {
  for (const int count : {1, 3, 7, 49, 100}) {
    const std::vector<SwapPlan> plans = PlanEachPick("    ", WithSwapFiles(count), Present);
    ASSERT_EQ(plans.size(), static_cast<std::size_t>(count));
    for (int slot = 1; slot <= count; ++slot) {
      const SwapPlan& plan = plans[static_cast<std::size_t>(slot - 1)];
      EXPECT_EQ(plan.picked_slot, slot) << count;
      EXPECT_EQ(plan.picked_screen.path, "S" + std::to_string(slot) + ".BBS");
    }
  }
}

TEST(PlanEachPickTest, ADayWithoutAPickHasOnePlan) {
  for (const auto& [code, count] : {std::pair{"xmas", 3}, std::pair{"    ", 0}}) {
    const std::vector<SwapPlan> plans = PlanEachPick(code, WithSwapFiles(count), Present);
    ASSERT_EQ(plans.size(), 1U) << code;
    EXPECT_EQ(plans[0].picked_slot, 0);
  }
}

}  // namespace
}  // namespace talact
