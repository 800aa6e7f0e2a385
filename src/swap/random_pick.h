// The random pick on a day without a holiday: a fraction from the random source, and the slot
// it falls in.
#pragma once

#include "core/runtime.h"

namespace talact {

// A fraction in [0, 1), never 1.0, from one draw of `source`: its top 53 bits, so that every
// multiple of 2^-53 in the range is equally likely.
double RandomFraction(RandomSource& source);

// Slot 1 to `count` for a fraction in [0, 1): floor(fraction x count) + 1, kept within the
// slots. `count` must be at least 1.
int PickSlot(double fraction, int count);

}  // namespace talact
