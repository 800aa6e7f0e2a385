// The steps of a run that read the setup files into its state, and this year's holiday table
// that the last of them completes.
#pragma once

#include "run/run_context.h"

namespace talact {

// Reads TALACT.CFG into the run's settings, then ONOFF.LST into its switches. An absent
// TALACT.CFG ends the run (255); an absent ONOFF.LST switches every built-in holiday on (254).
void LoadSetup(RunContext& run);

// Builds this year's holiday table for the run's date: the built-in holidays, then those of
// ADDHOL.LST (when present) as entries 103 onwards with the line of each; sets `HolidayCount`
// and leaves today's holiday code in `TodayCode` (four blanks when none). LIST, CHECK and the
// swap's choice of today's screens each run it first.
void BuildHolidayTable(RunContext& run);

// Reads SEASONS.LST (when present) into the run's seasons; each line it cannot read is a
// warning on standard error. A swap run, which alone puts a season's screens in place, runs it
// after the table; a plan runs it after the setup files.
void LoadSeasons(RunContext& run);

}  // namespace talact
