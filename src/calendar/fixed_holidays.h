// The 61 holidays that fall on the same date every year.
#pragma once

#include "calendar/holiday_record.h"

namespace talact {

// Stores code, month and day of each same-date entry (1-11, 19-26, 32, 38-53, 63-87).
void StoreFixedHolidays(HolidayTable& table);

}  // namespace talact
