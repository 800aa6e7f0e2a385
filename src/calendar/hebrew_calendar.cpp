#include "calendar/hebrew_calendar.h"

#include <cstdint>

namespace talact {

namespace {

using Parts = std::int64_t;  // 1080 parts to the hour

constexpr Parts kPartsPerHour = 1080;
constexpr Parts kPartsPerDay = 24 * kPartsPerHour;
constexpr Parts kLunation = 29 * kPartsPerDay + 12 * kPartsPerHour + 793;
// The molad of Tishrei of year 1 (BaHaRaD): day 1 of a count whose day 0 is a Sunday, hours from
// the 6 pm that starts each day.
constexpr Parts kFirstMolad = 1 * kPartsPerDay + 5 * kPartsPerHour + 204;
// Day 0 of that count as a serial day (days from 1 January 1970): Sunday, 6 October 3761 BC
// (Julian), so that 1 Tishrei of year 1 is Monday, 7 October.
constexpr std::int64_t kDayZero = -2092591;

// Hebrew year in which Gregorian `year`'s autumn begins a new year.
constexpr int kHebrewYearOffset = 3761;

// Days from 15 Nisan to the 1 Tishrei after it: the rest of Nisan, then Iyar to Elul, whose
// lengths never change.
constexpr int kPassoverToNewYear = 15 + 29 + 30 + 29 + 30 + 29 + 1;

// Years 3, 6, 8, 11, 14, 17 and 19 of the 19-year cycle have the thirteenth month.
bool IsLeapYear(std::int64_t hebrew_year) { return (7 * hebrew_year + 1) % 19 < 7; }

// Returns the day of 1 Tishrei in the count of kFirstMolad; ~5 million for year 9999 + 3761.
std::int64_t NewYearDayCount(std::int64_t hebrew_year) {
  const std::int64_t months_before = (235 * hebrew_year - 234) / 19;  // ~170,000 at most here
  const Parts molad = kFirstMolad + months_before * kLunation;        // ~1.3e11: needs 64 bits
  std::int64_t day = molad / kPartsPerDay;
  const Parts time = molad % kPartsPerDay;
  const std::int64_t weekday = day % 7;  // 0 Sunday .. 6 Saturday
  constexpr std::int64_t kMonday = 1;
  constexpr std::int64_t kTuesday = 2;
  // A molad at or after noon starts the year on the next day; a common year whose molad is on
  // Tuesday from 9 h 204 p would run to 356 days, the year after a leap year whose molad is on
  // Monday from 15 h 589 p only to 382: each moves on by one day.
  if (time >= 18 * kPartsPerHour ||
      (!IsLeapYear(hebrew_year) && weekday == kTuesday && time >= 9 * kPartsPerHour + 204) ||
      (IsLeapYear(hebrew_year - 1) && weekday == kMonday && time >= 15 * kPartsPerHour + 589)) {
    ++day;
  }
  // Never on Sunday, Wednesday or Friday.
  if (const std::int64_t on = day % 7; on == 0 || on == 3 || on == 5) ++day;
  return day;
}

std::chrono::sys_days DayOf(std::int64_t day_count) {
  return std::chrono::sys_days{std::chrono::days{static_cast<int>(day_count + kDayZero)}};
}

std::chrono::sys_days HanukkahOf(int hebrew_year) {
  // 30 days of Tishrei, then Heshvan: 30 days in a complete year (355 or 385), else 29.
  const int heshvan = HebrewYearLength(hebrew_year) % 10 == 5 ? 30 : 29;
  return HebrewNewYear(hebrew_year) + std::chrono::days{30 + heshvan + 24};
}

}  // namespace

std::chrono::sys_days HebrewNewYear(int hebrew_year) { return DayOf(NewYearDayCount(hebrew_year)); }

int HebrewYearLength(int hebrew_year) {
  return static_cast<int>(NewYearDayCount(hebrew_year + 1) - NewYearDayCount(hebrew_year));
}

std::chrono::year_month_day PassoverIn(int year) {
  return HebrewNewYear(year + kHebrewYearOffset) - std::chrono::days{kPassoverToNewYear};
}

std::chrono::year_month_day RoshHashanahIn(int year) {
  return HebrewNewYear(year + kHebrewYearOffset);
}

std::chrono::year_month_day YomKippurIn(int year) {
  return HebrewNewYear(year + kHebrewYearOffset) + std::chrono::days{9};
}

std::optional<std::chrono::year_month_day> HanukkahIn(int year) {
  for (const int hebrew_year : {year + kHebrewYearOffset, year + kHebrewYearOffset - 1}) {
    const std::chrono::year_month_day date = HanukkahOf(hebrew_year);
    if (date.year() == std::chrono::year{year}) return date;
  }
  return std::nullopt;
}

}  // namespace talact
