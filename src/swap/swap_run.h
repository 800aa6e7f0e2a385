// The swap run's own steps, after the title screen: today's screens over the board's targets.
#pragma once

#include <chrono>
#include <vector>

#include "run/run_context.h"
#include "swap/board_targets.h"
#include "swap/swap_plan.h"

namespace talact {

// Decides today's screens from this year's table and the seasons (read before); looks at the
// screen directory and writes nothing.
SwapPlan PlanTodaySwap(RunContext& run);

// Every plan today's swap can have, for each screen the random pick or each code the season
// could choose (see `PlanEachPick`); looks at the screen directory and writes nothing.
std::vector<SwapPlan> PlanEachTodayPick(RunContext& run);

// Locks the board directory (waiting at most `lock_wait` for another run), finds its targets,
// plans today's swap, carries it out and credits the targets. Ends the run (status 1) after the
// console's last line when some file work failed.
void SwapTodayScreens(RunContext& run, std::chrono::milliseconds lock_wait = kBoardLockWait);

}  // namespace talact
