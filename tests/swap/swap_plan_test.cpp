#include "swap/swap_plan.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/posix_random.h"
#include "swap/random_pick.h"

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

TEST(PlanEachPickTest, ASeasonDayHasThePlanOfEachCodeInOrder) {
  const std::vector<std::string> season = {"SNOW", "ICE", "SLEET"};
  const std::vector<SwapPlan> plans = PlanEachPick("    ", WithSwapFiles(5), Present, season);
  ASSERT_EQ(plans.size(), season.size());
  for (std::size_t i = 0; i < season.size(); ++i) {
    EXPECT_EQ(plans[i].season_slot, static_cast<int>(i) + 1);
    EXPECT_EQ(plans[i].picked_name, season[i]);
    EXPECT_EQ(plans[i].picked_slot, 0) << "no swap screen is picked on a season day";
  }
}

TEST(PlanEachPickTest, AHolidayInASeasonHasItsOwnPlanAlone) {
  const std::vector<SwapPlan> plans =
      PlanEachPick("xmas", WithSwapFiles(5), Present, std::vector<std::string>{"SNOW", "ICE"});
  ASSERT_EQ(plans.size(), 1U);
  EXPECT_EQ(plans[0].season_slot, 0);
  EXPECT_EQ(plans[0].picked_name, "xmas");
}

// What each code is drawn for, over `draws` plans of a season of `codes` codes from `source`.
std::map<std::string, int> Draws(RandomSource& source, int codes, int draws) {
  std::vector<std::string> season;
  for (int i = 1; i <= codes; ++i) season.push_back("C" + std::to_string(i));
  std::map<std::string, int> drawn;
  for (int i = 0; i < draws; ++i) {
    const SwapPlan plan = PlanSwap(
        "    ", WithSwapFiles(3), Present, [&] { return RandomFraction(source); }, season);
    ++drawn[plan.picked_name];
  }
  return drawn;
}

// Draws spread evenly over all that the source can give, the n-th of `count` at about n/count.
class EvenDraws final : public RandomSource {
 public:
  explicit EvenDraws(int count) : step_(~std::uint64_t{0} / static_cast<std::uint64_t>(count)) {}
  std::uint64_t Draw() override { return step_ * next_++; }

 private:
  std::uint64_t step_;
  std::uint64_t next_ = 0;
};

// Draws spread evenly give each code its share, to one draw, whatever the number of codes.
TEST(SeasonDrawTest, EachCodeHasAnEqualShareOfTheDraws) {
  constexpr int kDraws = 2520 * 4;  // a multiple of every count of codes, 1 to 9
  for (int codes = 1; codes <= 9; ++codes) {
    EvenDraws source(kDraws);
    const std::map<std::string, int> drawn = Draws(source, codes, kDraws);
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(codes));
    for (const auto& [code, times] : drawn) {
      EXPECT_NEAR(times, kDraws / codes, 1) << code << " of " << codes;
    }
  }
}

// The host's own entropy, as a run draws it: nine codes, 90000 draws. Against equal shares
// the statistic is chi-square with 8 degrees of freedom, which passes 60 with the chance
// e^-30 (1 + 30 + 30^2/2 + 30^3/6) = 4.7e-10: a false failure is rarer than one run in a billion.
TEST(SeasonDrawTest, TheHostsDrawsFavourNoCodeBeyondChance) {
  constexpr int kCodes = 9;
  constexpr int kDraws = 90000;
  PosixRandom source;
  const std::map<std::string, int> drawn = Draws(source, kCodes, kDraws);
  ASSERT_EQ(drawn.size(), static_cast<std::size_t>(kCodes)) << "every code is drawn";
  constexpr double kExpected = static_cast<double>(kDraws) / kCodes;
  double chi_square = 0;
  for (const auto& [code, times] : drawn) {
    chi_square += (times - kExpected) * (times - kExpected) / kExpected;
  }
  EXPECT_LT(chi_square, 60.0);
}

}  // namespace
}  // namespace talact
