// The random source of the pick and the slot it leads to.
#include "swap/random_pick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>

namespace talact {
namespace {

// Gives the same bits at every draw.
class FixedDraw final : public RandomSource {
 public:
  explicit FixedDraw(std::uint64_t bits) : bits_(bits) {}
  std::uint64_t Draw() override { return bits_; }

 private:
  std::uint64_t bits_;
};

// Of the 64 bits, the upper 53 count, as many as a double's significand holds. With 1 << 63 they
// are 2^52, and 2^52 / 2^53 is 0.5; with all bits set they give (2^53 - 1) / 2^53, the largest
// double below 1.
TEST(RandomFractionTest, TopBitsOfTheDrawGiveTheFractionNeverOne) {
  const std::pair<std::uint64_t, double> cases[] = {
      {0, 0.0},
      {0x7FF, 0.0},  // the low 11 bits play no part
      {std::uint64_t{1} << 63, 0.5},
      {~std::uint64_t{0}, std::nextafter(1.0, 0.0)},
  };
  for (const auto& [bits, fraction] : cases) {
    FixedDraw source(bits);
    // Exact comparison is right here: each expected fraction is a double without rounding.
    EXPECT_EQ(RandomFraction(source), fraction) << std::hex << bits;
  }
}

struct SlotCase {
  const char* name;
  double fraction;
  int count;
  int slot;
};

class PickSlotTest : public ::testing::TestWithParam<SlotCase> {};

// For example, 0.5 of 2 gives 1, plus one is slot 2; the double just below 0.5 gives a product
// under 1, so slot 1.
TEST_P(PickSlotTest, FloorOfTheProductPlusOne) {
  EXPECT_EQ(PickSlot(GetParam().fraction, GetParam().count), GetParam().slot);
}

// The largest fraction a draw can give; a product rounded up to the count would lead past the last
// slot.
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
