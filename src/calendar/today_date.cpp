/*
 * Cuts the run's date text by position, once into display texts and once into numbers; a short
 * text gives shorter or empty pieces.
 */
#include "calendar/today_date.h"

#include <array>

#include "calendar/text_slice.h"
#include "core/number_value.h"

namespace talact {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

}  // namespace

TodayTexts ReadTodayTexts(std::string_view date_text) {
  TodayTexts texts{std::string(Slice(date_text, 0, 2)), std::string(Slice(date_text, 3, 2)),
                   std::string(LastChars(date_text, 4))};
  // Read before the loop overwrites the digits: "07" gives 7 and becomes "JULY", while "13" equals
  // no month and stays as it is.
  const double month = NumberValue(texts.MonthName);
  for (std::size_t m = 1; m <= kMonthNames.size(); ++m) {
    if (month == static_cast<double>(m)) texts.MonthName = kMonthNames[m - 1];
  }
  return texts;
}

CalendarDate ReadNumericDate(std::string_view date_text) {
  return {RoundToInt16(NumberValue(Slice(date_text, 6, 4))),
          RoundToInt16(NumberValue(Slice(date_text, 0, 2))),
          RoundToInt16(NumberValue(Slice(date_text, 3, 2)))};
}

}  // namespace talact
