#include "calendar/builtin_holidays.h"

#include "calendar/feast_table.h"
#include "calendar/fixed_holidays.h"
#include "calendar/today_date.h"
#include "calendar/weekday_rules.h"

namespace talact {

void BuildBuiltinHolidays(RunState& state) {
  ReadNumericDate(state);
  StoreFixedHolidays(state.HolidayTable);
  StoreWeekdayRuleHolidays(state.HolidayTable, state.CurrentYear);
  StoreFridayThe13th(state.HolidayTable, state);
  StoreFeasts(state.HolidayTable, state.CurrentYear);
}

}  // namespace talact
