#include "calendar/holiday_table.h"

#include "calendar/builtin_holidays.h"
#include "calendar/extra_holiday_entries.h"
#include "calendar/today_lookup.h"
#include "settings/extra_holidays.h"

namespace talact {

void BuildHolidayTable(RunContext& run) {
  BuildBuiltinHolidays(run.state);
  run.state.TodayCode = "    ";
  LoadExtraHolidays(run);
  StoreExtraHolidays(run.state);
  FindTodayHoliday(run.state);
}

}  // namespace talact
