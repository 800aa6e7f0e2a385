// Everything one run knows. Created empty at the start of a run and dropped at its end; every
// step of the run takes it by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/holiday_record.h"
#include "settings/settings.h"

namespace talact {

struct RunState {
  // The command word as the command line gave it (before folding).
  std::string CommandTail;

  talact::Settings Settings;

  talact::SwitchFlags SwitchFlags{};

  talact::HolidayTable HolidayTable{};
  std::int16_t HolidayCount = 0;
  std::vector<std::string> ExtraHolidayFields;  // field k at index k - 1

  // Today's date, read once per run from the clock (see `TodayText`).
  std::string TodayTextCache;
  std::string MonthName;
  std::string DayText;
  std::string YearText;
  std::int16_t CurrentYear = 0;
  std::int16_t CurrentMonth = 0;
  std::int16_t CurrentDay = 0;

  std::string TodayCode;  // 4 characters; four blanks when today is no holiday
  std::string PickedName;
  std::string SourceBbs;
  std::string SourceScr;

  // Which swap screen the random pick copied itself, if any.
  enum class PickCopy : std::uint8_t { kNone, kBbs, kScr };
  PickCopy PickCopied = PickCopy::kNone;

  // Targets that this run's copy wrote with the credit line in place already.
  bool CreditedBbs = false;
  bool CreditedScr = false;

  // Host names of the targets that `RemoveTargets` removed, so that the new targets keep the
  // exact names (letter case included) the board knew them by. Empty when there was none.
  std::string RemovedTargetBbs;
  std::string RemovedTargetScr;

  // Banner state of the title screen.
  std::int16_t GlyphRow = 0;
  std::int16_t GlyphColumn = 0;
  std::int16_t GlyphForeground = 0;
  std::int16_t GlyphBackground = 0;
};

}  // namespace talact
