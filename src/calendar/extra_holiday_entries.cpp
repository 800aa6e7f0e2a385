#include "calendar/extra_holiday_entries.h"

#include <algorithm>
#include <string_view>

#include "calendar/number_value.h"

namespace talact {

namespace {

// Characters from index `first` on, at most `count`; none past the end.
std::string_view Slice(std::string_view text, std::size_t first, std::size_t count) {
  return first > text.size() ? std::string_view{} : text.substr(first, count);
}

}  // namespace

void StoreExtraHolidays(RunState& state) {
  const std::size_t count =
      std::min(state.ExtraHolidayFields.size(), static_cast<std::size_t>(kMaxExtraHolidays));
  for (std::size_t k = 1; k <= count; ++k) {
    const std::string_view field = state.ExtraHolidayFields[k - 1];
    HolidayRecord& record = state.HolidayTable[kBuiltinHolidays + k];
    record.SetCode(field.substr(field.size() < 4 ? 0 : field.size() - 4));
    record.month = RoundToInt16(NumberValue(Slice(field, 0, 2)));
    record.day = RoundToInt16(NumberValue(Slice(field, 2, 2)));
  }
  state.HolidayCount = static_cast<std::int16_t>(kBuiltinHolidays + count);
}

}  // namespace talact
