// Today's holiday: the enabled entry of today's date with the highest number.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/holiday_record.h"
#include "calendar/today_date.h"

namespace talact {

// Returns the number of the last entry 1..`count` dated `today`'s month and day whose switch in
// `switches` is 1, or 0 when there is none. The operator's entries (above 102) count as switched
// on, so they win over every built-in holiday of their date. A count beyond the table searches
// the whole table.
[[nodiscard]] int FindTodayEntry(const HolidayTable& table, int count, const CalendarDate& today,
                                 const SwitchFlags& switches);

// The numbers of every entry 1..`count` that `FindTodayEntry` weighs for `today`, in ascending
// order: its answer is the last of them, and the others are the holidays it beats.
[[nodiscard]] std::vector<int> TodayEntries(const HolidayTable& table, int count,
                                            const CalendarDate& today, const SwitchFlags& switches);

// An entry of the table as the run names it.
struct HolidayEntry {
  int number = 0;
  std::string code;    // as the table holds it, trailing blanks removed
  int extra_line = 0;  // the ADDHOL.LST line it comes from; 0 for a built-in holiday or unknown
};

// Entry `number` of `table`; `extra_lines` are the lines of ADDHOL.LST its operator's entries
// start on, in table order.
[[nodiscard]] HolidayEntry EntryOf(const HolidayTable& table, int number,
                                   const std::vector<int>& extra_lines);

// "10 xmas, built in" or "103 XMAS, from ADDHOL.LST line 2".
[[nodiscard]] std::string EntryText(const HolidayEntry& entry);

// The code of a day without a holiday.
inline constexpr std::string_view kNoHolidayCode = "    ";

// The code of that entry, or `kNoHolidayCode` when there is none.
[[nodiscard]] std::string FindTodayHoliday(const HolidayTable& table, int count,
                                           const CalendarDate& today, const SwitchFlags& switches);

}  // namespace talact
