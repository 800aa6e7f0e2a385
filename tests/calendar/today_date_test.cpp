#include "calendar/today_date.h"

#include <gtest/gtest.h>

#include <string>

namespace talact {
namespace {

struct TextsCase {
  const char* name;
  const char* date;
  const char* month_name;
  const char* day_text;
  const char* year_text;
};

class ReadTodayTextsTest : public ::testing::TestWithParam<TextsCase> {};

TEST_P(ReadTodayTextsTest, MakesTheDisplayTexts) {
  RunState state;
  state.TodayTextCache = GetParam().date;
  ReadTodayTexts(state);
  EXPECT_EQ(state.MonthName, GetParam().month_name);
  EXPECT_EQ(state.DayText, GetParam().day_text);
  EXPECT_EQ(state.YearText, GetParam().year_text);
}

const TextsCase kTextsCases[] = {
    {"July", "07-04-1992", "JULY", "04", "1992"},
    {"December", "12-31-1999", "DECEMBER", "31", "1999"},
    {"January", "01-01-2000", "JANUARY", "01", "2000"},
    {"MonthThirteenKeepsDigits", "13-01-1992", "13", "01", "1992"},
    {"MonthZeroKeepsDigits", "00-15-1992", "00", "15", "1992"},
};

INSTANTIATE_TEST_SUITE_P(Dates, ReadTodayTextsTest, ::testing::ValuesIn(kTextsCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct NumericCase {
  const char* name;
  const char* date;
  int year;
  int month;
  int day;
};

class ReadNumericDateTest : public ::testing::TestWithParam<NumericCase> {};

TEST_P(ReadNumericDateTest, ReadsYearMonthAndDay) {
  RunState state;
  state.TodayTextCache = GetParam().date;
  ReadNumericDate(state);
  EXPECT_EQ(state.CurrentYear, GetParam().year);
  EXPECT_EQ(state.CurrentMonth, GetParam().month);
  EXPECT_EQ(state.CurrentDay, GetParam().day);
}

const NumericCase kNumericCases[] = {
    {"July", "07-04-1992", 1992, 7, 4},
    {"LeadingZerosDropped", "01-01-2000", 2000, 1, 1},
    {"YearEnd", "12-31-1999", 1999, 12, 31},
};

INSTANTIATE_TEST_SUITE_P(Dates, ReadNumericDateTest, ::testing::ValuesIn(kNumericCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
