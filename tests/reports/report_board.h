// A board for the report tests: the standard board on a fixed date, optionally with the
// operator's full list of 100 additional holidays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/run_harness.h"
#include "support/text.h"

namespace talact::testing {

inline constexpr int kFullExtraList = 100;

// `count` fields of ADDHOL.LST, one per line, and the empty last line that makes every one of
// them count. Fields 1 to 16 share their dates with fields 85 to 100.
void WriteExtraHolidays(TempDir& dir, int count);

// The standard board with the clock at `today` ("MM-DD-YYYY") and `extras` additional holidays.
void PrepareReportBoard(RunHarness& harness, const std::string& today, int extras);

}  // namespace talact::testing
