#include "swap/random_pick.h"

#include <algorithm>
#include <cmath>

namespace talact {

double RandomFraction(RandomSource& source) {
  // 53 bits fill a double's mantissa exactly, so the quotient is exact and stays below 1.
  constexpr double kTwoTo53 = 9007199254740992.0;
  return static_cast<double>(source.Draw() >> 11) / kTwoTo53;
}

int PickSlot(double fraction, int count) {
  const int slot = static_cast<int>(std::floor(fraction * count)) + 1;
  // With count 5, a fraction of 1.0 gives 6 and is cut to 5.
  return std::clamp(slot, 1, count);
}

}  // namespace talact
