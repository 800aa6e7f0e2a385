// Holiday records as short texts ("12/25 XMAS") so that a failing row shows the whole entry.
#pragma once

#include <string>

#include "calendar/holiday_record.h"

namespace talact::testing {

// "month/day code"; a code never stored reads "(no code)".
inline std::string EntryText(const HolidayRecord& record) {
  const std::string code = record.Code() == std::string(4, '\0') ? "(no code)" : record.Code();
  return std::to_string(record.month) + "/" + std::to_string(record.day) + " " + code;
}

}  // namespace talact::testing
