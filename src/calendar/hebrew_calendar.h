// The fixed Hebrew calendar (molad and postponements) and its feasts in a Gregorian year.
#pragma once

#include <chrono>
#include <optional>

namespace talact {

// Returns the day of 1 Tishrei (Rosh Hashanah) that opens `hebrew_year`.
// Preconditions: hebrew_year >= 1.
[[nodiscard]] std::chrono::sys_days HebrewNewYear(int hebrew_year);

// Returns the number of days of `hebrew_year`: 353 to 355, or 383 to 385 with the added month.
// Preconditions: hebrew_year >= 1.
[[nodiscard]] int HebrewYearLength(int hebrew_year);

// The first full day of each feast that falls in Gregorian `year`.
// Preconditions: year 1583..9999 (any year after the Hebrew epoch works).

// 15 Nisan, of the Hebrew year whose spring lies in `year`.
[[nodiscard]] std::chrono::year_month_day PassoverIn(int year);
// 1 Tishrei, of the Hebrew year that starts in the autumn of `year`.
[[nodiscard]] std::chrono::year_month_day RoshHashanahIn(int year);
// 10 Tishrei, of the Hebrew year that starts in the autumn of `year`.
[[nodiscard]] std::chrono::year_month_day YomKippurIn(int year);
// 25 Kislev of the Hebrew year that starts in the autumn of `year`. Once the calendars drift
// apart (after about 3000) that day can fall in January of the next year; then the 25 Kislev of
// the year before counts when it falls in `year`, and none when that misses too.
[[nodiscard]] std::optional<std::chrono::year_month_day> HanukkahIn(int year);

}  // namespace talact
