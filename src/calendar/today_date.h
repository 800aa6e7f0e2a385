// Today's date from the one date text of the run ("MM-DD-YYYY"), as numbers and as display texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talact {

// The numbers the holiday table is built and searched with.
struct CalendarDate {
  std::int16_t year = 0;
  std::int16_t month = 0;  // 1 to 12 for a real date text
  std::int16_t day = 0;    // 1 to 31 for a real date text

  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// What the title screen shows of the date.
struct TodayTexts {
  std::string MonthName;  // "JULY"
  std::string DayText;    // "04"
  std::string YearText;   // "1992"
};

// Returns the month's English name in upper case (the two digits themselves when they are no
// month 1 to 12), characters 4-5 with their leading zero, and the last four characters.
[[nodiscard]] TodayTexts ReadTodayTexts(std::string_view date_text);

// Returns the year, month and day of characters 7-10, 1-2 and 4-5, each rounded to 16 bits.
// Throws ServiceError kOverflow for a value that does not fit (none of a real date text).
[[nodiscard]] CalendarDate ReadNumericDate(std::string_view date_text);

}  // namespace talact
