/*
 * Checks which line of a season list holds a given day. Each row of the table supplies a list as
 * text, a date and the expected line; the one test body parses both texts, looks the day up and
 * compares line numbers. The rows cover the edges of a season, seasons that run over the year end,
 * 29 February as a first or last day in leap and common years, and overlapping seasons.
 */
#include "calendar/season_lookup.h"

#include <gtest/gtest.h>

#include <string>

namespace talact {
namespace {

struct DayCase {
  const char* name;
  const char* seasons;  // SEASONS.LST
  const char* date;     // MM-DD-YYYY
  int line;             // of the season that holds the day; 0 for none
};

class FindSeasonTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(FindSeasonTest, TheFirstLineWhoseSeasonHoldsTheDay) {
  const SeasonList list = ReadSeasonList(GetParam().seasons);
  // A season line that failed to parse would leave the list empty, and the rows that expect 0
  // would then pass without testing the lookup.
  ASSERT_TRUE(list.bad_lines.empty());
  const Season* found = FindSeason(list.seasons, ReadNumericDate(GetParam().date));
  // Lines count from 1, so 0 is free to stand for no season.
  EXPECT_EQ(found == nullptr ? 0 : found->line, GetParam().line);
}

constexpr const char* kSummer = "0601-0831 SUN";
constexpr const char* kOverTheYearEnd = "1215-0106 SNOW";
// The last day follows the year of the date looked up: the season ends on 29 February in 2028 but
// on 28 February in 2027 and in 1900, a century year that is not a leap year.
constexpr const char* kToLeapDay = "0201-0229 FEB";
constexpr const char* kFromLeapDay = "0229-0310 MAR";
// In 2027 the first day would move to 1 March and the last to 28 February, which looks like a
// season over the year end. The rows expect no day at all, so those moved days must not be read as
// a wrap.
constexpr const char* kLeapDayAlone = "0229-0229 LEAP";
constexpr const char* kWinterToLeapDay = "1201-0229 WINTER";
// In 2027 this gives the same moved days as the season of 29 February alone, 1 March to 28
// February, yet here every day is held. What tells the two apart is the order of the dates as
// written: 0229 comes after 0228, so this one does run over the year end.
constexpr const char* kFromLeapDayOverTheYearEnd = "0229-0228 YEAR";
constexpr const char* kWinterThenChristmas = "1201-0228 WINTER\r\n1224-1226 XMAS\r\n";
constexpr const char* kChristmasThenWinter = "1224-1226 XMAS\r\n1201-0228 WINTER\r\n";

const DayCase kDayCases[] = {
    {"FirstDay", kSummer, "06-01-2026", 1},
    {"LastDay", kSummer, "08-31-2026", 1},
    {"DayBefore", kSummer, "05-31-2026", 0},
    {"DayAfter", kSummer, "09-01-2026", 0},
    {"OneDaySeason", "1231-1231 NYE", "12-31-2026", 1},
    {"DayAfterAOneDaySeason", "1231-1231 NYE", "01-01-2027", 0},
    {"OverTheYearEndFirstDay", kOverTheYearEnd, "12-15-2026", 1},
    {"OverTheYearEndLastOfTheYear", kOverTheYearEnd, "12-31-2026", 1},
    {"OverTheYearEndFirstOfTheYear", kOverTheYearEnd, "01-01-2027", 1},
    {"OverTheYearEndLastDay", kOverTheYearEnd, "01-06-2027", 1},
    {"OverTheYearEndDayAfter", kOverTheYearEnd, "01-07-2027", 0},
    {"OverTheYearEndDayBefore", kOverTheYearEnd, "12-14-2026", 0},
    {"OverTheYearEndMidsummer", kOverTheYearEnd, "06-21-2026", 0},
    {"WholeYearHoldsTheLeapDay", "0101-1231 YEAR", "02-29-2028", 1},
    // 29 February as the last day: 28 February in a common year.
    {"ToLeapDayOnTheLeapDay", kToLeapDay, "02-29-2028", 1},
    {"ToLeapDayEndsOnThe28thInACommonYear", kToLeapDay, "02-28-2027", 1},
    {"ToLeapDayNotInMarch", kToLeapDay, "03-01-2027", 0},
    {"ToLeapDayInACommonCenturyYear", kToLeapDay, "02-28-1900", 1},
    {"WinterToLeapDayOnThe28th", kWinterToLeapDay, "02-28-2027", 1},
    {"WinterToLeapDayNotInMarchOfACommonYear", kWinterToLeapDay, "03-01-2027", 0},
    {"WinterToLeapDayNotInMarchOfALeapYear", kWinterToLeapDay, "03-01-2028", 0},
    {"WinterToLeapDayOnTheLeapDay", kWinterToLeapDay, "02-29-2028", 1},
    // 29 February as the first day: 1 March in a common year.
    {"FromLeapDayOnTheLeapDay", kFromLeapDay, "02-29-2028", 1},
    {"FromLeapDayNotOnThe28thOfALeapYear", kFromLeapDay, "02-28-2028", 0},
    {"FromLeapDayNotOnThe28thOfACommonYear", kFromLeapDay, "02-28-2027", 0},
    {"FromLeapDayStartsOnTheFirstOfMarch", kFromLeapDay, "03-01-2027", 1},
    {"FromLeapDayLastDay", kFromLeapDay, "03-10-2027", 1},
    {"FromLeapDayOverTheYearEndHoldsEveryDay", kFromLeapDayOverTheYearEnd, "06-15-2027", 1},
    {"FromLeapDayOverTheYearEndOnThe28th", kFromLeapDayOverTheYearEnd, "02-28-2027", 1},
    {"FromLeapDayOverTheYearEndOnTheFirstOfMarch", kFromLeapDayOverTheYearEnd, "03-01-2027", 1},
    // A season of 29 February alone has no day in other years.
    {"LeapDayAloneInALeapYear", kLeapDayAlone, "02-29-2028", 1},
    {"LeapDayAloneInA400thYear", kLeapDayAlone, "02-29-2000", 1},
    {"LeapDayAloneNotOnThe28th", kLeapDayAlone, "02-28-2027", 0},
    {"LeapDayAloneNotOnTheFirstOfMarch", kLeapDayAlone, "03-01-2027", 0},
    {"LeapDayAloneNotInACommonCenturyYear", kLeapDayAlone, "02-28-2100", 0},
    {"LeapDayAloneNorBeforeIt", kLeapDayAlone, "02-28-2028", 0},
    // Overlapping seasons: the first line wins.
    {"WinterBeforeChristmasWins", kWinterThenChristmas, "12-25-2026", 1},
    {"ChristmasBeforeWinterWins", kChristmasThenWinter, "12-25-2026", 1},
    {"WinterAfterChristmasStillHoldsItsOtherDays", kChristmasThenWinter, "12-27-2026", 2},
    {"NoSeasonAtAll", "", "12-25-2026", 0},
};

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Days, FindSeasonTest, ::testing::ValuesIn(kDayCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
