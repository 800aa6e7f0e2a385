// Today's date from the one date text of the run ("MM-DD-YYYY" in `TodayTextCache`).
#pragma once

#include "core/run_state.h"

namespace talact {

// Sets `MonthName` (the English name in upper case; the two digits themselves when they are no
// month 1 to 12), `DayText` (characters 4-5, leading zero kept) and `YearText` (the last four).
void ReadTodayTexts(RunState& state);

// Sets `CurrentYear`, `CurrentMonth` and `CurrentDay` from characters 7-10, 1-2 and 4-5.
void ReadNumericDate(RunState& state);

}  // namespace talact
