// The operator's own holidays as entries 103 onwards.
#pragma once

#include "core/run_state.h"

namespace talact {

// Turns field k of `ExtraHolidayFields` (at most 100) into entry 102 + k: the code from its last
// four characters (a shorter field whole, filled with blanks), the month from characters 1-2 and
// the day from characters 3-4, neither checked. Sets `HolidayCount` to 102 + the fields used.
// Throws ServiceError kOverflow when a month or day does not fit its field.
void StoreExtraHolidays(RunState& state);

}  // namespace talact
