#include "core/random_fraction.h"

namespace talact {

double RandomFraction(RandomSource& source) {
  // 53 bits fill a double's mantissa exactly, so the quotient is exact and stays below 1.
  constexpr double kTwoTo53 = 9007199254740992.0;
  return static_cast<double>(source.Draw() >> 11) / kTwoTo53;
}

}  // namespace talact
