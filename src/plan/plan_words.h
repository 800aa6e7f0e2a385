// The words every form of a plan writes its days and findings in.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "calendar/today_date.h"
#include "plan/day_decision.h"
#include "swap/screen_check.h"

namespace talact {

// "2026-12-25".
std::string DateText(const CalendarDate& date);
// "Friday".
std::string_view WeekdayName(std::chrono::weekday weekday);
// "10 xmas, built in", "106 Gift, from ADDHOL.LST line 3".
std::string EntryText(const HolidayEntry& entry);
// Where a finding is and what more it says: ", line 3 column 81: 2 lines", or nothing.
std::string FindingPlace(const ScreenFinding& finding);

}  // namespace talact
