#include "calendar/today_lookup.h"

#include <algorithm>

namespace talact {
namespace {

bool Weighed(const HolidayTable& table, int entry, const CalendarDate& today,
             const SwitchFlags& switches) {
  const HolidayRecord& record = table[entry];
  const bool enabled = entry > kBuiltinHolidays || switches[entry] == 1;
  return record.month == today.month && record.day == today.day && enabled;
}

}  // namespace

int FindTodayEntry(const HolidayTable& table, int count, const CalendarDate& today,
                   const SwitchFlags& switches) {
  const std::vector<int> entries = TodayEntries(table, count, today, switches);
  return entries.empty() ? 0 : entries.back();
}

std::vector<int> TodayEntries(const HolidayTable& table, int count, const CalendarDate& today,
                              const SwitchFlags& switches) {
  std::vector<int> entries;
  const int last = std::min(count, kTableEntries);
  for (int i = 1; i <= last; ++i) {
    if (Weighed(table, i, today, switches)) entries.push_back(i);
  }
  return entries;
}

std::string FindTodayHoliday(const HolidayTable& table, int count, const CalendarDate& today,
                             const SwitchFlags& switches) {
  const int entry = FindTodayEntry(table, count, today, switches);
  return entry == 0 ? std::string(4, ' ') : table[entry].Code();
}

}  // namespace talact
