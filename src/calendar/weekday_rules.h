// Holidays dated by a weekday rule ("third Monday of February"), the two counted from Labor
// Day, and Friday the 13th.
#pragma once

#include "calendar/holiday_record.h"
#include "calendar/today_date.h"

namespace talact {

// Stores the 28 weekday-rule entries for `year`, then entries 95 (the Sunday after entry 14)
// and 93 (the Saturday before it).
void StoreWeekdayRuleHolidays(HolidayTable& table, int year);

inline constexpr int kFridayThe13thEntry = 37;

// Stores entry 37 "ft13": today's month always, and day 13 only when today is a Friday the 13th
// (day 0, no date, on any other day).
void StoreFridayThe13th(HolidayTable& table, const CalendarDate& today);

}  // namespace talact
