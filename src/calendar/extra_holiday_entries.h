// The operator's own holidays as entries 103 onwards.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "calendar/holiday_record.h"

namespace talact {

// Turns field k of `fields` (the first 100) into entry 102 + k: the code from its last four
// characters (a shorter field whole, filled with blanks), the month from characters 1-2 and the
// day from characters 3-4, neither checked. Returns the number of entries now in use, 102 + the
// fields used (`HolidayCount`).
// Throws ServiceError kOverflow when a month or day does not fit its field.
std::int16_t StoreExtraHolidays(HolidayTable& table, std::span<const std::string> fields);

}  // namespace talact
