// The holiday table of any day, for a run that looks at many days: what depends on the year
// alone is built once for each year.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/holiday_record.h"
#include "calendar/today_date.h"

namespace talact {

class DayTables {
 public:
  // `extra_fields`: the operator's holidays (the fields of ADDHOL.LST), the same every year.
  explicit DayTables(std::span<const std::string> extra_fields)
      : extra_fields_(extra_fields.begin(), extra_fields.end()) {}

  // The table a swap run of `day` builds: the built-in holidays of its year with the operator's
  // after them, and Friday the 13th as that day has it. Valid until the next call.
  // Throws ServiceError kOverflow as `StoreExtraHolidays` does.
  const HolidayTable& For(const CalendarDate& day);
  // Entries in use (`HolidayCount`), once `For` has built a table.
  [[nodiscard]] int Count() const { return count_; }

 private:
  std::vector<std::string> extra_fields_;
  HolidayTable table_{};
  int count_ = 0;
  std::optional<int> year_;
};

}  // namespace talact
