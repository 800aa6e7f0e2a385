/*
 * Gives a run a "today" some days away from the host's: it reads the host's date text, counts on
 * the calendar and writes the result back in the same "MM-DD-YYYY" form.
 */
#include "app/option_overrides.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "calendar/today_date.h"
#include "core/errors.h"

namespace talact {

std::string ShiftedDateClock::TodayText() const {
  const std::string today = host_.TodayText();  // "MM-DD-YYYY"
  const CalendarDate date = ReadNumericDate(today);
  const std::chrono::year_month_day host{std::chrono::year{date.year},
                                         std::chrono::month{static_cast<unsigned>(date.month)},
                                         std::chrono::day{static_cast<unsigned>(date.day)}};
  // Counting in sys_days carries over month ends, year ends and leap days: "12-31-2024" with 1 day
  // becomes "01-01-2025".
  const std::chrono::year_month_day shifted{std::chrono::sys_days{host} + std::chrono::days{days_}};
  const int year = static_cast<int>(shifted.year());
  if (year < 1 || year > 9999) {
    const int count = days_ < 0 ? -days_ : days_;
    throw HostFailure("the date " + std::to_string(count) + (count == 1 ? " day " : " days ") +
                      (days_ < 0 ? "before" : "after") + " today (" + today.substr(6, 4) + "-" +
                      today.substr(0, 5) + ") is outside the years 1 to 9999");
  }
  char text[16];
  // The check above keeps the year to four digits, so the text is ten characters and fits.
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(shifted.month()),
                static_cast<unsigned>(shifted.day()), year);
  return text;
}

}  // namespace talact
