// Western (Gregorian) Easter Sunday.
#pragma once

#include <chrono>

namespace talact {

// Returns the date of Easter Sunday in `year`, always 22 March to 25 April.
// Preconditions: year 1583..9999 (the Gregorian computus; the formula itself holds further).
[[nodiscard]] std::chrono::year_month_day EasterSunday(int year);

}  // namespace talact
