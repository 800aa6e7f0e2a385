// A swap run that changes no file and says what it would do.
#pragma once

#include <functional>

#include "run/run_context.h"
#include "swap/board_targets.h"

namespace talact {

// In place of the swap, after the title screen and this year's table: today's holiday (its
// number and code, built in or the ADDHOL.LST line it comes from, and the entries of today it
// beats), then each screen the swap
// would copy to each target, each fallback with its usual message and warning, and each target
// it would remove. On a day of the random pick it does so for every screen the pick chooses
// from, each marked present or missing; on a day of a season, it names the season (its range
// as written and its line of SEASONS.LST) and does so for each of its codes. Each screen it would
// copy that is saved as UTF-8 gets one warning. Takes no lock and opens no file for writing.
//
// Ends the run (status 1) where the real run would fail, or could fail with some pick: a
// missing default screen (253, after the other lines), a screen that cannot be read, a
// directory that is not there (at once, as the real run).
//
// `then`, when given, runs once the lines are shown and before the run ends, with the targets.
void PreviewTodaySwap(RunContext& run,
                      const std::function<void(const BoardTargets&)>& then = nullptr);

}  // namespace talact
