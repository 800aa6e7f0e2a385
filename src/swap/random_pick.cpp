/*
 * Scales a fraction to a slot number counted from 1.
 */
#include "swap/random_pick.h"

#include <algorithm>
#include <cmath>

namespace talact {

int PickSlot(double fraction, int count) {
  const int slot = static_cast<int>(std::floor(fraction * count)) + 1;
  // With count 5, a fraction of 1.0 gives 6 and is cut to 5.
  return std::clamp(slot, 1, count);
}

}  // namespace talact
