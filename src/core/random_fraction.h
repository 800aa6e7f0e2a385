// The random source of the non-holiday pick.
#pragma once

#include "core/runtime.h"

namespace talact {

// A fraction in [0, 1), never 1.0, from one draw of `source`: its top 53 bits, so that every
// multiple of 2^-53 in the range is equally likely.
double RandomFraction(RandomSource& source);

}  // namespace talact
