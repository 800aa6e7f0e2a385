/*
 * Checks that a holiday table carried from one day to the next matches a table built for that day
 * alone. The first test walks a single DayTables object through consecutive days, so anything left
 * over from an earlier day shows up as a difference from the fresh build. The second takes one
 * table and one date, and checks which entries are listed as their switches change.
 */
#include "calendar/day_tables.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "calendar/builtin_holidays.h"
#include "calendar/extra_holiday_entries.h"
#include "calendar/today_lookup.h"

namespace talact {
namespace {

CalendarDate DateOf(std::chrono::sys_days days) {
  const std::chrono::year_month_day date{days};
  return {static_cast<std::int16_t>(static_cast<int>(date.year())),
          static_cast<std::int16_t>(static_cast<unsigned>(date.month())),
          static_cast<std::int16_t>(static_cast<unsigned>(date.day()))};
}

// Across two year ends and every Friday the 13th between them, each day's table is the one a run
// of that day builds afresh.
TEST(DayTablesTest, EachDayGetsTheTableOfARunOnThatDay) {
  const std::vector<std::string> extra = {"0704FETE", "1231LAST", "0229LEAP"};
  DayTables tables(extra);
  using std::chrono::days;
  const std::chrono::sys_days first = std::chrono::year{1992} / std::chrono::December / 1;
  // Starting on 1 December 1992, i = 30 is 31 December 1992, i = 395 is 31 December 1993 and the
  // last, i = 429, is 3 February 1994.
  for (int i = 0; i < 430; ++i) {
    const CalendarDate day = DateOf(first + days{i});
    HolidayTable fresh = BuiltinHolidays(day);
    const int count = StoreExtraHolidays(fresh, extra);
    const HolidayTable& kept = tables.For(day);
    // Compared before the loop below, which uses this count as its limit for both tables.
    ASSERT_EQ(tables.Count(), count);
    for (int entry = 1; entry <= count; ++entry) {
      ASSERT_EQ(kept[entry].month, fresh[entry].month)
          << day.year << "-" << day.month << "-" << day.day << " entry " << entry;
      ASSERT_EQ(kept[entry].day, fresh[entry].day) << entry;
      ASSERT_EQ(kept[entry].Code(), fresh[entry].Code()) << entry;
    }
  }
}

TEST(TodayEntriesTest, EveryWeighedEntryInOrderEndingWithTheWinner) {
  SwitchFlags switches{};
  for (int i = 1; i <= kBuiltinHolidays; ++i) switches[i] = 1;
  const CalendarDate june6{1992, 6, 6};
  const HolidayTable table = BuiltinHolidays(june6);
  EXPECT_EQ(TodayEntries(table, kBuiltinHolidays, june6, switches), (std::vector<int>{67, 71, 92}));
  // The date of entry 71 still matches; its switch alone takes it out of the list.
  switches[71] = 0;
  EXPECT_EQ(TodayEntries(table, kBuiltinHolidays, june6, switches), (std::vector<int>{67, 92}));
  EXPECT_EQ(FindTodayEntry(table, kBuiltinHolidays, june6, switches), 92);
  EXPECT_TRUE(TodayEntries(table, kBuiltinHolidays, {1992, 2, 29}, switches).empty());
}

}  // namespace
}  // namespace talact
