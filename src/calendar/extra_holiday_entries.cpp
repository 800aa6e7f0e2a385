/*
 * Copies the operator's holidays into the table right after the built-in ones, cutting code, month
 * and day out of each line by position.
 */
#include "calendar/extra_holiday_entries.h"

#include <algorithm>
#include <string_view>

#include "calendar/text_slice.h"
#include "core/number_value.h"

namespace talact {

std::int16_t StoreExtraHolidays(HolidayTable& table, std::span<const std::string> fields) {
  const std::size_t count = std::min(fields.size(), static_cast<std::size_t>(kMaxExtraHolidays));
  for (std::size_t k = 1; k <= count; ++k) {
    const std::string_view field = fields[k - 1];
    HolidayRecord& record = table[kBuiltinHolidays + k];
    record.SetCode(LastChars(field, 4));
    // For "0704PICN" the slices are "07" and "04", which give month 7 and day 4; the code is
    // "PICN".
    record.month = RoundToInt16(NumberValue(Slice(field, 0, 2)));
    record.day = RoundToInt16(NumberValue(Slice(field, 2, 2)));
  }
  return static_cast<std::int16_t>(kBuiltinHolidays + count);
}

}  // namespace talact
