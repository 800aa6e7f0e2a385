// This year's holiday table, built once per run.
#pragma once

#include "core/run_context.h"

namespace talact {

// Builds every entry for the year of today's date, the operator's holidays included, sets
// `HolidayCount` and leaves today's holiday code in `TodayCode` (four blanks when none).
void BuildHolidayTable(RunContext& run);

}  // namespace talact
