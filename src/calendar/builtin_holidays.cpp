/*
 * Builds the year's table by having four steps each fill their own entries of an empty one; only
 * Friday the 13th is given the whole date.
 */
#include "calendar/builtin_holidays.h"

#include "calendar/feast_table.h"
#include "calendar/fixed_holidays.h"
#include "calendar/weekday_rules.h"

namespace talact {

HolidayTable BuiltinHolidays(const CalendarDate& today) {
  HolidayTable table{};
  StoreFixedHolidays(table);
  StoreWeekdayRuleHolidays(table, today.year);
  StoreFridayThe13th(table, today);
  StoreFeasts(table, today.year);
  return table;
}

}  // namespace talact
