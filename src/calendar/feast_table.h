// The Easter-linked and Jewish feasts: entries 17, 18, 35, 36 and 97 to 102.
#pragma once

#include "calendar/holiday_record.h"

namespace talact {

// Stores code and date of the ten feasts of `year`: for 1990 to 1997 the dates of the program's
// own year table (a feast it leaves undated keeps month 0, day 0), for other years from 1583 to
// 9999 the computed dates. Outside 1583..9999 the ten entries are left as they are.
void StoreFeasts(HolidayTable& table, int year);

}  // namespace talact
