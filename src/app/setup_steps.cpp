/*
 * Fills the run's state from the setup files, step by step. The table step hands the switches that
 * LoadSetup stored to the lookup of today's holiday, so LoadSetup has to run first. The seasons
 * use no result of the other steps.
 */
#include "app/setup_steps.h"

#include <string>
#include <vector>

#include "calendar/builtin_holidays.h"
#include "calendar/extra_holiday_entries.h"
#include "calendar/today_date.h"
#include "calendar/today_lookup.h"
#include "core/error_trap.h"
#include "settings/config_file.h"
#include "settings/extra_holidays.h"
#include "settings/season_list.h"
#include "settings/switch_list.h"

namespace talact {

void LoadSetup(RunContext& run) {
  RunState& state = run.state;
  if (auto settings = LoadSettings(run.files, run.channel, run.diagnostics)) {
    state.Settings = std::move(*settings);
  } else {
    run.trap.RaiseError(kNoConfigFile, settings.path);
  }
  if (const auto flags = LoadSwitchFlags(run.files, run.channel)) {
    state.SwitchFlags = *flags;
  } else {
    run.trap.RaiseError(kNoSwitchList, flags.path);
    // Reached only when the trap returns; the switches count from 1, so entry 0 is left alone.
    for (int i = 1; i <= kBuiltinHolidays; ++i) state.SwitchFlags[i] = 1;
  }
}

void BuildHolidayTable(RunContext& run) {
  RunState& state = run.state;
  state.Today = ReadNumericDate(state.DateText);
  state.HolidayTable = BuiltinHolidays(state.Today);
  ExtraHolidayList extra = LoadExtraHolidays(run.files, run.channel, run.diagnostics);
  state.HolidayCount = StoreExtraHolidays(state.HolidayTable, extra.fields);
  state.ExtraHolidayLines = std::move(extra.lines);
  // Comes last, as it needs the table with the extra entries and the count just set.
  state.TodayCode =
      FindTodayHoliday(state.HolidayTable, state.HolidayCount, state.Today, state.SwitchFlags);
}

void LoadSeasons(RunContext& run) {
  run.state.Seasons = LoadSeasonList(run.files, run.channel, run.diagnostics);
}

}  // namespace talact
