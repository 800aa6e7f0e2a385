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
};

class FindTodayHolidayTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(FindTodayHolidayTest, TheLastEnabledEntryOfTodayWins) {
  RunState state;
  state.TodayTextCache = GetParam().date;
  for (int i = 1; i <= kBuiltinHolidays; ++i) state.SwitchFlags[i] = 1;
  for (const int entry : GetParam().switched_off) state.SwitchFlags[entry] = 0;
  state.ExtraHolidayFields = GetParam().extra_fields;
  state.TodayCode = "left";  // whatever a step before left there
  BuildBuiltinHolidays(state);
  StoreExtraHolidays(state);
  FindTodayHoliday(state);
  EXPECT_EQ(state.TodayCode, GetParam().code);
}

const LookupCase kLookupCases[] = {
    {"ArmisticeOverVeterans", "11-11-1992", {}, {}, "ARMC"},
    {"VeteransWithArmisticeOff", "11-11-1992", {84}, {}, "Vets"},
    {"NoneWithBothOff", "11-11-1992", {8, 84}, {}, "    "},
    {"SoulsOverAllSaints", "11-01-1992", {}, {}, "SOUL"},
    {"EarthDayOverSpring", "03-20-1992", {}, {}, "eart"},
    {"AprilFool", "04-01-1992", {}, {}, "Fool"},
    {"FirstSaturdayOfJuneOverDDay", "06-06-1992", {}, {}, "DARE"},
    {"DDayWithFirstSaturdayOff", "06-06-1992", {92}, {}, "DDAY"},
    {"NavyOverFridayThe13th", "10-13-1995", {}, {}, "navy"},
    {"FridayThe13thAlone", "11-13-1992", {}, {}, "ft13"},
    {"ThirdFridayOverWinter", "12-21-1990", {}, {}, "undr"},
    {"ExtraHolidayOverIndependence", "07-04-1992", {}, {"0704FETE"}, "FETE"},
    {"ExtraHolidayWhateverItsSwitch", "07-04-1992", {5}, {"0704FETE"}, "FETE"},
    {"LaterExtraHolidayWins", "07-04-1992", {}, {"0704FETE", "0704BANG"}, "BANG"},
    {"ComputedEaster", "04-12-1998", {}, {}, "EAST"},
    {"LeapDayIsNoHoliday", "02-29-1992", {}, {}, "    "},
};

INSTANTIATE_TEST_SUITE_P(Dates, FindTodayHolidayTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(FindTodayHolidayRangeTest, SearchesOnlyUpToHolidayCount) {
  RunState state;
  state.CurrentMonth = 7;
  state.CurrentDay = 4;
  state.HolidayTable[103].month = 7;
  state.HolidayTable[103].day = 4;
  state.HolidayTable[103].SetCode("FETE");
  state.HolidayCount = 102;
  FindTodayHoliday(state);
  EXPECT_EQ(state.TodayCode, "    ");
  EXPECT_EQ(state.SwitchFlags[103], 0);
}

}  // namespace
}  // namespace talact
