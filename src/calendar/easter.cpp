#include "calendar/easter.h"

namespace talact {

std::chrono::year_month_day EasterSunday(int year) {
  // The anonymous Gregorian computus. Ranges noted are those of years 1583..9999.
  const int golden = year % 19;                                  // 0..18, lunar cycle place
  const int century = year / 100;                                // 15..99
  const int in_century = year % 100;                             // 0..99
  const int skipped_leaps = century / 4;                         // 3..24
  const int century_rest = century % 4;                          // 0..3
  const int lunar_shift = (century + 8) / 25;                    // 0..4
  const int lunar_correction = (century - lunar_shift + 1) / 3;  // 4..32
  // Days from 21 March to the paschal full moon, 0..29.
  const int moon = (19 * golden + century - skipped_leaps - lunar_correction + 15) % 30;
  const int leaps = in_century / 4;      // 0..24
  const int leap_rest = in_century % 4;  // 0..3
  // Days from the full moon to the Sunday after it, 0..6 (the sum stays positive: >= 32 - 32).
  const int to_sunday = (32 + 2 * century_rest + 2 * leaps - moon - leap_rest) % 7;
  // 1 in the years where the 26 April and 25 April (late moon) rules pull Easter back a week.
  const int late = (golden + 11 * moon + 22 * to_sunday) / 451;
  const int count = moon + to_sunday - 7 * late + 114;  // 31 * month + day - 1
  return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(count / 31)} /
         std::chrono::day{static_cast<unsigned>(count % 31 + 1)};
}

}  // namespace talact
