/*
 * Passes MM-DD-YYYY strings to ReadTodayTexts and ReadNumericDate and compares both results with
 * one table row. The texts keep day and year as written and turn the month into an upper-case
 * name. The numbers come from the same string but drop leading zeros.
 */
#include "calendar/today_date.h"

#include <gtest/gtest.h>

#include <string>

namespace talact {
namespace {

struct DateCase {
  const char* name;
  const char* date;
  const char* month_name;
  const char* day_text;
  const char* year_text;
  CalendarDate numbers;
};

class TodayDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(TodayDateTest, MakesTheDisplayTextsAndTheNumbers) {
  const TodayTexts texts = ReadTodayTexts(GetParam().date);
  EXPECT_EQ(texts.MonthName, GetParam().month_name);
  EXPECT_EQ(texts.DayText, GetParam().day_text);
  EXPECT_EQ(texts.YearText, GetParam().year_text);
  const CalendarDate date = ReadNumericDate(GetParam().date);
  EXPECT_EQ(date.year, GetParam().numbers.year);
  EXPECT_EQ(date.month, GetParam().numbers.month);
  EXPECT_EQ(date.day, GetParam().numbers.day);
}

// A month outside 1 to 12 has no name, so its two digits take the name's place: 13-01-1992 gives
// the text 13 and the number 13, with no error.
const DateCase kDateCases[] = {
    {"July", "07-04-1992", "JULY", "04", "1992", {1992, 7, 4}},
    {"December", "12-31-1999", "DECEMBER", "31", "1999", {1999, 12, 31}},
    {"LeadingZerosOnlyInTheTexts", "01-01-2000", "JANUARY", "01", "2000", {2000, 1, 1}},
    {"MonthThirteenKeepsDigits", "13-01-1992", "13", "01", "1992", {1992, 13, 1}},
    {"MonthZeroKeepsDigits", "00-15-1992", "00", "15", "1992", {1992, 0, 15}},
};

INSTANTIATE_TEST_SUITE_P(Dates, TodayDateTest, ::testing::ValuesIn(kDateCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact
