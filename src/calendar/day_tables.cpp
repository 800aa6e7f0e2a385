#include "calendar/day_tables.h"

#include "calendar/builtin_holidays.h"
#include "calendar/extra_holiday_entries.h"
#include "calendar/weekday_rules.h"

namespace talact {

const HolidayTable& DayTables::For(const CalendarDate& day) {
  if (year_ != day.year) {
    table_ = BuiltinHolidays(day);
    count_ = StoreExtraHolidays(table_, extra_fields_);
    year_ = day.year;
  }
  // Of the whole table only Friday the 13th depends on the day itself.
  StoreFridayThe13th(table_, day);
  return table_;
}

}  // namespace talact
