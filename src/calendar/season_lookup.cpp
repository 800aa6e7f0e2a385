/*
 * Tests a date against yearly stretches of days by turning month and day into one number, so that
 * plain comparisons follow calendar order.
 */
#include "calendar/season_lookup.h"

#include <algorithm>
#include <chrono>

namespace talact {
namespace {

// Days of one year in their order as numbers: 1225 for 25 December.
int Place(const MonthDay& day) { return day.month * 100 + day.day; }

}  // namespace

bool SeasonHolds(const Season& season, const CalendarDate& date) {
  constexpr MonthDay kLeapDay{2, 29};
  MonthDay first = season.first;
  MonthDay last = season.last;
  if (!std::chrono::year(date.year).is_leap()) {
    // Must come before the two replacements: they would make this season 1 March to 28 February,
    // which the last line takes as every day.
    if (first == kLeapDay && last == kLeapDay) return false;
    if (first == kLeapDay) first = {3, 1};
    if (last == kLeapDay) last = {2, 28};
  }
  const int day = Place({date.month, date.day});
  if (Place(first) <= Place(last)) return Place(first) <= day && day <= Place(last);
  // 20 December to 5 January is 1220 to 105: 1225 passes the first test, 103 the second, 601
  // neither.
  return Place(first) <= day || day <= Place(last);  // over the year end
}

const Season* FindSeason(const std::vector<Season>& seasons, const CalendarDate& date) {
  const auto found = std::find_if(seasons.begin(), seasons.end(),
                                  [&](const Season& season) { return SeasonHolds(season, date); });
  // Points into `seasons`, which must outlive the result.
  return found == seasons.end() ? nullptr : &*found;
}

}  // namespace talact
