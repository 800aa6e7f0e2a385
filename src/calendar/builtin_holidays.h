// The 102 built-in holidays of this year.
#pragma once

#include "calendar/holiday_record.h"
#include "calendar/today_date.h"

namespace talact {

// Returns a table whose entries 1 to 102 hold the built-in holidays of `today`'s year: the
// same-date holidays, the weekday rules with the two entries counted from Labor Day, Friday the
// 13th (dated only on the day) and the feasts. Entries 103 onwards are empty.
[[nodiscard]] HolidayTable BuiltinHolidays(const CalendarDate& today);

}  // namespace talact
