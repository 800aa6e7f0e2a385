/*
 * Scans the table for today's month and day, then turns the entry number found into its code, with
 * 0 standing for no match.
 */
#include "calendar/today_lookup.h"

#include <algorithm>

namespace talact {

int FindTodayEntry(const HolidayTable& table, int count, const CalendarDate& today,
                   const SwitchFlags& switches) {
  int found = 0;
  const int last = std::min(count, kTableEntries);
  for (int i = 1; i <= last; ++i) {
    const HolidayRecord& entry = table[i];
    // The operator's entries pass on their number alone, so `switches` is not read for them.
    const bool enabled = i > kBuiltinHolidays || switches[i] == 1;
    if (entry.month == today.month && entry.day == today.day && enabled) found = i;
  }
  return found;
}

std::string FindTodayHoliday(const HolidayTable& table, int count, const CalendarDate& today,
                             const SwitchFlags& switches) {
  const int entry = FindTodayEntry(table, count, today, switches);
  return entry == 0 ? std::string(4, ' ') : table[entry].Code();
}

}  // namespace talact
