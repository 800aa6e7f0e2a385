// Decides today's holiday and names its screens, or picks one at random.
#pragma once

#include "run/run_context.h"

namespace talact {

// Takes `TodayCode` from this year's table, built before. On a holiday, today's screens are its
// code with ".BBS" and ".SCR" (`SourceBbs`, `SourceScr`); on any other day "No holiday today..."
// is shown and the random pick decides.
void DetermineTodayHoliday(RunContext& run);

}  // namespace talact
