// Chance from the kernel's entropy, so that runs started at the same second of every day (cron,
// a timer) still pick independently.
#pragma once

#include "core/runtime.h"

namespace talact {

class PosixRandom final : public RandomSource {
 public:
  std::uint64_t Draw() override;
};

}  // namespace talact
