// Everything one run knows. Created empty at the start of a run and dropped at its end; every
// step of the run takes it by reference.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/holiday_record.h"
#include "calendar/today_date.h"
#include "settings/season_list.h"
#include "settings/settings.h"

namespace talact {

struct RunState {
  // What the setup files say.
  talact::Settings Settings;
  talact::SwitchFlags SwitchFlags{};
  // Those of SEASONS.LST, read by a swap run and a plan; none without it.
  std::vector<Season> Seasons;

  // Today and this year's table. The date text is read from the clock once per run ("MM-DD-YYYY"),
  // so every step sees the same day; the rest is set with the table.
  std::string DateText;
  CalendarDate Today;
  talact::HolidayTable HolidayTable{};
  std::int16_t HolidayCount = 0;
  std::string TodayCode;  // 4 characters; four blanks when today is no holiday
  // The ADDHOL.LST line of each of the operator's entries, 103 onwards.
  std::vector<int> ExtraHolidayLines;

  // What the swap run chose: the picked name (or today's code) and today's screens, after any
  // fallback to the default screen.
  std::string PickedName;
  std::string SourceBbs;
  std::string SourceScr;
};

}  // namespace talact
