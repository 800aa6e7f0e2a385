// The words every form of a plan writes its days and findings in.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/today_date.h"
#include "plan/day_decision.h"
#include "swap/screen_check.h"

namespace talact {

// "2026-12-25".
std::string DateText(const CalendarDate& date);
// "Friday".
std::string_view WeekdayName(std::chrono::weekday weekday);
// What a day's choice gives each target, a line each ("WELCOME.BBS gets /srv/bbs/HOL/xmas.BBS"),
// or the error its run ends with; `names` are the targets' names.
std::vector<std::string> ChoiceLines(const DayOption& choice, const PerTarget<std::string>& names);

// Text of the setup (a holiday code), in CP437, as UTF-8.
std::string Cp437AsUtf8(std::string_view text);
// A host path as UTF-8: valid UTF-8 as it is, each other byte as U+FFFD.
std::string HostAsUtf8(std::string_view text);

// Where a finding is and what more it says: ", line 3 column 81: 2 lines", or nothing.
std::string FindingPlace(const ScreenFinding& finding);

}  // namespace talact
