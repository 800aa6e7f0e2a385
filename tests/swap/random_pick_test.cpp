// The random source of the pick and the slot it leads to.
#include "swap/random_pick.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "core/random_fraction.h"

namespace talact {
namespace {

TEST(RandomFractionTest, EverySecondOfADayGivesAFractionBelowOneAndTheSlotsEvenly) {
  constexpr int kSecondsPerDay = 86400;
  std::array<int, 3> picked{};
  for (int second = 0; second < kSecondsPerDay; ++second) {
    const double fraction = RandomFraction(second);
    ASSERT_GE(fraction, 0.0) << second;
    ASSERT_LT(fraction, 1.0) << second;
    ++picked[static_cast<std::size_t>(PickSlot(fraction, 3) - 1)];
  }
  for (const int count : picked) EXPECT_NEAR(count, kSecondsPerDay / 3, kSecondsPerDay / 100);
}

TEST(RandomFractionTest, SameSeedSameFraction) {
  EXPECT_EQ(RandomFraction(12345), RandomFraction(12345));
  EXPECT_NE(RandomFraction(12345), RandomFraction(12346));
}

struct SlotCase {
  const char* name;
  double fraction;
  int count;
  int slot;
};

class PickSlotTest : public ::testing::TestWithParam<SlotCase> {};

TEST_P(PickSlotTest, FloorOfTheProductPlusOne) {
  EXPECT_EQ(PickSlot(GetParam().fraction, GetParam().count), GetParam().slot);
}

const double kJustBelowOne = std::nextafter(1.0, 0.0);

const SlotCase kSlotCases[] = {
    {"OneNameAlwaysFirst", kJustBelowOne, 1, 1},
    {"ZeroIsTheFirstSlot", 0.0, 100, 1},
    {"JustBelowOneIsTheLastSlot", kJustBelowOne, 100, 100},
    {"HalfOfTwoIsTheSecond", 0.5, 2, 2},
    {"JustBelowHalfOfTwoIsTheFirst", std::nextafter(0.5, 0.0), 2, 1},
    {"OneHundredthOfAHundredIsTheSecond", 0.01, 100, 2},
};

INSTANTIATE_TEST_SUITE_P(Slots, PickSlotTest, ::testing::ValuesIn(kSlotCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
