// The 102 built-in holidays of this year.
#pragma once

#include "core/run_state.h"

namespace talact {

// Reads the numeric date from `TodayTextCache`, then stores the same-date holidays, the
// weekday rules with the two entries counted from Labor Day, Friday the 13th and the feasts,
// in that order, for `CurrentYear`.
void BuildBuiltinHolidays(RunState& state);

}  // namespace talact
