#include "platform/posix_random.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "swap/random_pick.h"

namespace talact {
namespace {

TEST(PosixRandomTest, DrawsDifferAndFillTheSlotsEvenly) {
  PosixRandom random;
  std::set<std::uint64_t> seen;
  for (int i = 0; i < 100; ++i) seen.insert(random.Draw());
  EXPECT_EQ(seen.size(), 100U) << "64-bit draws that repeat are no entropy";

  // Five screens, 30000 picks: each slot within six standard deviations of its share.
  constexpr int kPicks = 30000;
  std::array<int, 5> picked{};
  for (int i = 0; i < kPicks; ++i) {
    ++picked[static_cast<std::size_t>(PickSlot(RandomFraction(random), 5) - 1)];
  }
  for (const int count : picked) EXPECT_NEAR(count, kPicks / 5, 420);
}

}  // namespace
}  // namespace talact
