// Today's holiday: the enabled entry of today's date with the highest number.
#pragma once

#include "core/run_state.h"

namespace talact {

// Sets `TodayCode` to the code of the last entry 1..`HolidayCount` dated `CurrentMonth` /
// `CurrentDay` whose `SwitchFlags` slot is 1, or to four blanks. The operator's entries (above
// 102) are switched on first, so they win over every built-in holiday of their date.
void FindTodayHoliday(RunState& state);

}  // namespace talact
