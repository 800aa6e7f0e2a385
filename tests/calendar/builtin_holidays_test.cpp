#include "calendar/builtin_holidays.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "entry_text.h"

namespace talact {
namespace {

using testing::EntryText;

std::string DateText(int year) { return "06-15-" + std::to_string(year); }

TEST(BuildBuiltinHolidaysTest, ReadsTheDateAndFillsTheYear) {
  RunState state;
  state.TodayTextCache = "11-13-1992";
  BuildBuiltinHolidays(state);
  EXPECT_EQ(state.CurrentYear, 1992);
  EXPECT_EQ(state.CurrentMonth, 11);
  EXPECT_EQ(state.CurrentDay, 13);
  EXPECT_EQ(EntryText(state.HolidayTable[1]), "1/1 NewY");
  EXPECT_EQ(EntryText(state.HolidayTable[16]), "11/26 Than");
  EXPECT_EQ(EntryText(state.HolidayTable[93]), "9/5 CAPI");
  EXPECT_EQ(EntryText(state.HolidayTable[37]), "11/13 ft13");
  EXPECT_EQ(EntryText(state.HolidayTable[102]), "12/20 HANU");
  EXPECT_EQ(EntryText(state.HolidayTable[103]), "0/0 (no code)");
}

// Catches a rule row that runs past its month or a feast that misses its year, in any year.
TEST(BuildBuiltinHolidaysTest, EveryEntryHasARealDateFrom1998To3000) {
  using namespace std::chrono;
  for (int y = 1998; y <= 3000; ++y) {
    RunState state;
    state.TodayTextCache = DateText(y);
    BuildBuiltinHolidays(state);
    for (int i = 1; i <= kBuiltinHolidays; ++i) {
      const HolidayRecord& entry = state.HolidayTable[i];
      const int day = i == 37 ? 13 : entry.day;  // Friday the 13th is dated only on the day
      const year_month_day date{year{y}, month{static_cast<unsigned>(entry.month)},
                                std::chrono::day{static_cast<unsigned>(day)}};
      ASSERT_TRUE(entry.month >= 1 && date.ok()) << y << " entry " << i << ": " << EntryText(entry);
      ASSERT_NE(entry.code[0], '\0') << y << " entry " << i;
    }
  }
}

}  // namespace
}  // namespace talact
