#include "calendar/today_date.h"

#include <array>
#include <string_view>

#include "calendar/number_value.h"

namespace talact {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {
    "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

// Characters `first` (1-based) onwards, at most `count` of them; none past the end.
std::string_view Chars(std::string_view text, std::size_t first, std::size_t count) {
  if (first > text.size()) return {};
  return text.substr(first - 1, count);
}

}  // namespace

void ReadTodayTexts(RunState& state) {
  const std::string_view date = state.TodayTextCache;
  state.MonthName = Chars(date, 1, 2);
  state.DayText = Chars(date, 4, 2);
  state.YearText = date.substr(date.size() < 4 ? 0 : date.size() - 4);
  const double month = NumberValue(state.MonthName);
  for (std::size_t m = 1; m <= kMonthNames.size(); ++m) {
    if (month == static_cast<double>(m)) state.MonthName = kMonthNames[m - 1];
  }
}

void ReadNumericDate(RunState& state) {
  const std::string_view date = state.TodayTextCache;
  state.CurrentYear = RoundToInt16(NumberValue(Chars(date, 7, 4)));
  state.CurrentMonth = RoundToInt16(NumberValue(Chars(date, 1, 2)));
  state.CurrentDay = RoundToInt16(NumberValue(Chars(date, 4, 2)));
}

}  // namespace talact
