// ADDHOL.LST: the operator's own holidays, one field each ("MMDDCODE").
#pragma once

#include "core/run_context.h"

namespace talact {

inline constexpr std::string_view kExtraHolidayListName = "ADDHOL.LST";

// Reads the fields of ADDHOL.LST (when present) into `ExtraHolidayFields`: at most 100, and an
// empty last field is dropped. More fields are ignored, with a line on standard error.
void LoadExtraHolidays(RunContext& run);

}  // namespace talact
