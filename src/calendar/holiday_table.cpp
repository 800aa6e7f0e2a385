/*
 * Fills the run state's holiday table in dependent steps: built-in entries, then the operator's,
 * then today's lookup, which needs both sets in place.
 */
#include "calendar/holiday_table.h"

#include "calendar/builtin_holidays.h"
#include "calendar/extra_holiday_entries.h"
#include "calendar/today_lookup.h"
#include "settings/extra_holidays.h"

namespace talact {

void BuildHolidayTable(RunContext& run) {
  BuildBuiltinHolidays(run.state);
  run.state.TodayCode = "    ";
  run.state.ExtraHolidayFields = LoadExtraHolidays(run.files, run.channel, run.diagnostics);
  StoreExtraHolidays(run.state);
  FindTodayHoliday(run.state);
}

}  // namespace talact
