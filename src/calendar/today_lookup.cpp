/*
 * Finds the holidays that fall on a date and puts an entry into words. One filter decides which
 * entries count; the list it yields is ascending, and the single answer is its last element, so
 * the two agree. That number then leads to the code, or to four blanks when it is 0.
 */
#include "calendar/today_lookup.h"

#include <algorithm>

#include "settings/extra_holidays.h"

namespace talact {
namespace {

bool Weighed(const HolidayTable& table, int entry, const CalendarDate& today,
             const SwitchFlags& switches) {
  const HolidayRecord& record = table[entry];
  // Entries above the built-in ones pass without `switches` being indexed, because the first test
  // already settles the result.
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

HolidayEntry EntryOf(const HolidayTable& table, int number, const std::vector<int>& extra_lines) {
  HolidayEntry entry{number, table[number].Code(), 0};
  // For a code of four blanks the search returns npos, which wraps to 0 when 1 is added, so the
  // whole code is erased.
  entry.code.erase(entry.code.find_last_not_of(' ') + 1);
  // Entry 103 gives index 0. A built-in number wraps to a huge index, so the next test checks the
  // number as well.
  const auto field = static_cast<std::size_t>(number - kBuiltinHolidays - 1);
  if (number > kBuiltinHolidays && field < extra_lines.size()) {
    entry.extra_line = extra_lines[field];
  }
  return entry;
}

std::string EntryText(const HolidayEntry& entry) {
  std::string text = std::to_string(entry.number) + " " + entry.code + ", ";
  if (entry.number <= kBuiltinHolidays) return text + "built in";
  text += "from " + std::string(kExtraHolidayListName);
  if (entry.extra_line != 0) text += " line " + std::to_string(entry.extra_line);
  return text;
}

std::string FindTodayHoliday(const HolidayTable& table, int count, const CalendarDate& today,
                             const SwitchFlags& switches) {
  const int entry = FindTodayEntry(table, count, today, switches);
  return entry == 0 ? std::string(4, ' ') : table[entry].Code();
}

}  // namespace talact
