// Holidays dated by a weekday rule ("third Monday of February"), the two counted from Labor
// Day, and Friday the 13th.
#pragma once

#include "calendar/holiday_record.h"
#include "core/run_state.h"

namespace talact {

// Stores the 28 weekday-rule entries for `year`, then entries 95 (the Sunday after entry 14)
// and 93 (the Saturday before it).
void StoreWeekdayRuleHolidays(HolidayTable& table, int year);

// Stores entry 37 "ft13": this month always, and day 13 only when today is a Friday the 13th.
// Reads the month and day from `TodayTextCache` and the year from `CurrentYear`.
void StoreFridayThe13th(HolidayTable& table, const RunState& state);

}  // namespace talact
