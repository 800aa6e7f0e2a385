/*
 * Checks WeekdayOf in three ways that cover for each other. Known dates tie its numbers to named
 * weekdays, a second formula confirms each day of the span where that formula holds, and a walk
 * from 1583 to 9999 shows that the number goes up by one a day and wraps after 7. The walk takes
 * its first value from WeekdayOf itself, so it proves only the steps, and the known dates have to
 * fix the start.
 */
#include "calendar/weekday.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace talact {
namespace {

struct AnchorCase {
  const char* name;
  int year;
  int month;
  int day;
  int weekday;
};

class WeekdayOfTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(WeekdayOfTest, GivesTheWeekdayNumber) {
  EXPECT_EQ(WeekdayOf(GetParam().year, GetParam().month, GetParam().day), GetParam().weekday);
}

const AnchorCase kAnchorCases[] = {
    {"Saturday4July1992", 1992, 7, 4, kSaturday},
    {"Friday1January1993", 1993, 1, 1, kFriday},
    {"Wednesday1January1992", 1992, 1, 1, kWednesday},
    {"Sunday5January1992", 1992, 1, 5, kSunday},
    {"TuesdayLeapDay2000", 2000, 2, 29, kTuesday},
    {"Wednesday1March2000", 2000, 3, 1, kWednesday},
    {"Tuesday31December2024", 2024, 12, 31, kTuesday},
    {"Thursday1January1970", 1970, 1, 1, kThursday},
    // No 29 February in 1900 and 2100: a count that makes every fourth year a leap year is off
    // here.
    {"Monday1January1900", 1900, 1, 1, kMonday},
    {"Thursday1March1900", 1900, 3, 1, kThursday},
    {"Monday1March2100", 2100, 3, 1, kMonday},
    {"Friday15October1582", 1582, 10, 15, kFriday},
    {"Friday31December9999", 9999, 12, 31, kFriday},
};

INSTANTIATE_TEST_SUITE_P(Dates, WeekdayOfTest, ::testing::ValuesIn(kAnchorCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The day count the weekday rules were first written for: every fourth year a leap year, which
// holds from 1 March 1900 to 28 February 2100.
int DayCountWeekday(int year, int month, int day) {
  // Days before each month in a common year, less 28 for each month passed: for July 28 * 6 + 13 =
  // 181.
  static constexpr int kOffsets[] = {0, 3, 3, 6, 8, 11, 13, 16, 19, 21, 24, 26};
  // Counts this year's own leap day once February is over; those of earlier years are in (year -
  // 1) / 4.
  const long long leap = month > 2 && year % 4 == 0 ? 1 : 0;
  const long long n = 365LL * year + (year - 1) / 4 + 28LL * (month - 1) + kOffsets[month - 1] +
                      leap + day;  // all positive for these years, so / and % floor
  // 1 January 1993 gives 727445 + 498 + 1 = 727944, a multiple of 7, so the result is 1, the
  // number of a Friday.
  return static_cast<int>(n % 7) + 1;
}

TEST(WeekdayOfSpanTest, EqualsTheDayCountFormulaFrom1March1900To28February2100) {
  using namespace std::chrono;
  const sys_days last{2100y / February / 28};
  for (sys_days date{1900y / March / 1}; date <= last; date += days{1}) {
    const year_month_day ymd{date};
    const int y = static_cast<int>(ymd.year());
    const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    // ASSERT stops at the first wrong day; EXPECT would go on and could report tens of thousands
    // of them.
    ASSERT_EQ(WeekdayOf(y, m, d), DayCountWeekday(y, m, d)) << y << '-' << m << '-' << d;
  }
}

TEST(WeekdayOfSpanTest, AdvancesByOneEveryDayFrom1583To9999) {
  using namespace std::chrono;
  const sys_days last{9999y / December / 31};
  int expected = WeekdayOf(1583, 1, 1);
  for (sys_days date{1583y / January / 1}; date <= last; date += days{1}) {
    const year_month_day ymd{date};
    const int y = static_cast<int>(ymd.year());
    const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    ASSERT_EQ(WeekdayOf(y, m, d), expected) << y << '-' << m << '-' << d;
    expected = expected % 7 + 1;
  }
}

// Day 0 is the last day of the month before, 31 February 1992 is two days past the 29th, and month
// 13 is the next January.
TEST(WeekdayOfSpanTest, DaysOutsideTheMonthCountOn) {
  EXPECT_EQ(WeekdayOf(1992, 3, 0), WeekdayOf(1992, 2, 29));
  EXPECT_EQ(WeekdayOf(1992, 2, 31), WeekdayOf(1992, 3, 2));
  EXPECT_EQ(WeekdayOf(1992, 13, 1), WeekdayOf(1993, 1, 1));
}

}  // namespace
}  // namespace talact
