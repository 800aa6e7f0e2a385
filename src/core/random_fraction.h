// The random source of the non-holiday pick.
#pragma once

namespace talact {

// A fraction in [0, 1), never 1.0, from a generator seeded with `seed` just now: the same seed
// always gives the same fraction, so a run's pick depends only on the second it was started.
double RandomFraction(int seed);

}  // namespace talact
