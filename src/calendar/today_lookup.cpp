#include "calendar/today_lookup.h"

#include <algorithm>

namespace talact {

std::string FindTodayHoliday(const HolidayTable& table, int count, const CalendarDate& today,
                             const SwitchFlags& switches) {
  std::string code = "    ";
  const int last = std::min(count, kTableEntries);
  for (int i = 1; i <= last; ++i) {
    const HolidayRecord& entry = table[i];
    const bool enabled = i > kBuiltinHolidays || switches[i] == 1;
    if (entry.month == today.month && entry.day == today.day && enabled) code = entry.Code();
  }
  return code;
}

}  // namespace talact
