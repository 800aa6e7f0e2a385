// The credit step: the credit line of each target this run has put in place.
#pragma once

#include "run/run_context.h"
#include "swap/board_targets.h"
#include "swap/swap_execution.h"
#include "swap/swap_plan.h"
#include "swap/targets.h"

namespace talact {

// Each target is written with its credit line in place of the screen's first line, so this
// step only vouches for them: "#1 DONE, " for the .BBS target, "#2 DONE." for the .SCR one, each
// only when the plan wrote a screen there. One that is not in place (its write failed) ends the
// run (250).
void AddCreditLines(RunContext& run, const SwapPlan& plan, const SwapOutcome& outcome,
                    const BoardTargets& board);

}  // namespace talact
