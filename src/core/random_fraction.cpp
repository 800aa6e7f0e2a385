#include "core/random_fraction.h"

#include <cstdint>
#include <random>

namespace talact {

double RandomFraction(int seed) {
  // mt19937 is defined to the bit, so every host draws the same sequence from a seed. The 53 bits
  // are put together by hand: std::generate_canonical may round up to 1.0.
  std::mt19937 generator(static_cast<std::uint32_t>(seed));
  const auto high = generator() >> 5;  // 27 bits
  const auto low = generator() >> 6;   // 26 bits
  return (static_cast<double>(high) * 67108864.0 + static_cast<double>(low)) / 9007199254740992.0;
}

}  // namespace talact
