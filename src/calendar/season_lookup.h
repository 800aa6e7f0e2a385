// Today's season: the first line of SEASONS.LST whose stretch of days holds today.
#pragma once

#include <vector>

#include "calendar/today_date.h"
#include "settings/season_list.h"

namespace talact {

// True when `date` is one of the season's days in its year. 29 February as the season's last
// day means 28 February in a year without it, and as its first day 1 March; a season of
// 29 February alone has no day in such a year.
[[nodiscard]] bool SeasonHolds(const Season& season, const CalendarDate& date);

// The first of `seasons` that holds `date`, or null when none does.
[[nodiscard]] const Season* FindSeason(const std::vector<Season>& seasons,
                                       const CalendarDate& date);

}  // namespace talact
