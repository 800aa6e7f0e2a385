// Carrying out a swap plan: the board's targets change only once every new one is whole.
#pragma once

#include <string>

#include "core/errors.h"
#include "run/run_context.h"
#include "swap/board_targets.h"
#include "swap/swap_plan.h"
#include "swap/targets.h"

namespace talact {

struct SwapOutcome {
  PerTarget<bool> placed;  // holds the file this run wrote
  bool failed = false;     // some file work failed; each failure was reported on standard error
};

// Shows the plan's lines and notices in order and writes each new target beside the old one.
// When every one is written they take the targets' places, and then the targets left out are
// removed; a write that fails leaves every target as it was. A run killed at any point leaves
// each target as it was or as the finished run leaves it.
SwapOutcome ExecuteSwap(RunContext& run, const SwapPlan& plan, const BoardTargets& board);

// The line on standard error for the write `step` over the target at host path `target` that
// failed with `error`.
std::string WriteFailure(const SwapPlan::Step& step, const std::string& target,
                         const ServiceError& error);

}  // namespace talact
