/*
 * Builds the holiday table for a given day, adds the operator's extra entries behind the built-in
 * ones and checks which entry the lookup picks. Each case switches the built-in entries on, turns
 * some off again, and expects one winner twice: as a code from FindTodayHoliday and as a number
 * from FindTodayEntry. The table is made for the same date that is then searched, because some
 * entries move from year to year.
 */
#include "calendar/today_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/builtin_holidays.h"
#include "calendar/extra_holiday_entries.h"

namespace talact {
namespace {

struct LookupCase {
  const char* name;
  const char* date;
  std::vector<int> switched_off;
  std::vector<std::string> extra_fields;
  const char* code;
  int entry;  // its number, 0 for none
};

class FindTodayHolidayTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindTodayHolidayTest, TheLastEnabledEntryOfTodayWins) {
  const CalendarDate today = ReadNumericDate(GetParam().date);
  SwitchFlags switches{};
  for (int i = 1; i <= kBuiltinHolidays; ++i) switches[i] = 1;
  for (const int entry : GetParam().switched_off) switches[entry] = 0;
  HolidayTable table = BuiltinHolidays(today);
  // The result serves as the number of the last entry to search. The first extra field lands in
  // entry 103 and the second in 104.
  const int count = StoreExtraHolidays(table, GetParam().extra_fields);
  EXPECT_EQ(FindTodayHoliday(table, count, today, switches), GetParam().code);
  EXPECT_EQ(FindTodayEntry(table, count, today, switches), GetParam().entry);
}

// 11-11-1992 matches entries 8 and 84: the higher number wins, switching 84 off leaves 8, and with
// both off the code is four blanks and the number 0.
const LookupCase kLookupCases[] = {
    {"ArmisticeOverVeterans", "11-11-1992", {}, {}, "ARMC", 84},
    {"VeteransWithArmisticeOff", "11-11-1992", {84}, {}, "Vets", 8},
    {"NoneWithBothOff", "11-11-1992", {8, 84}, {}, "    ", 0},
    {"SoulsOverAllSaints", "11-01-1992", {}, {}, "SOUL", 81},
    {"EarthDayOverSpring", "03-20-1992", {}, {}, "eart", 41},
    {"AprilFool", "04-01-1992", {}, {}, "Fool", 3},
    {"FirstSaturdayOfJuneOverDDay", "06-06-1992", {}, {}, "DARE", 92},
    {"DDayWithFirstSaturdayOff", "06-06-1992", {92}, {}, "DDAY", 71},
    {"NavyOverFridayThe13th", "10-13-1995", {}, {}, "navy", 51},
    {"FridayThe13thAlone", "11-13-1992", {}, {}, "ft13", 37},
    {"ThirdFridayOverWinter", "12-21-1990", {}, {}, "undr", 61},
    {"ExtraHolidayOverIndependence", "07-04-1992", {}, {"0704FETE"}, "FETE", 103},
    {"ExtraHolidayWhateverItsSwitch", "07-04-1992", {5}, {"0704FETE"}, "FETE", 103},
    {"LaterExtraHolidayWins", "07-04-1992", {}, {"0704FETE", "0704BANG"}, "BANG", 104},
    {"ComputedEaster", "04-12-1998", {}, {}, "EAST", 17},
    {"LeapDayIsNoHoliday", "02-29-1992", {}, {}, "    ", 0},
};

INSTANTIATE_TEST_SUITE_P(Dates, FindTodayHolidayTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Entry 103 matches the date and all switches are 0, so the limit alone makes the difference
// between 102 and 103.
TEST(FindTodayHolidayRangeTest, SearchesOnlyUpToTheCount) {
  HolidayTable table{};
  table[103].month = 7;
  table[103].day = 4;
  table[103].SetCode("FETE");
  EXPECT_EQ(FindTodayHoliday(table, 102, {1992, 7, 4}, SwitchFlags{}), "    ");
  EXPECT_EQ(FindTodayHoliday(table, 103, {1992, 7, 4}, SwitchFlags{}), "FETE")
      << "the operator's entries need no switch";
}

}  // namespace
}  // namespace talact
