// The CHECK report: every entry of this year's table, each followed by the codes of the other
// entries that fall on its date, on the console or on the printer.
#pragma once

#include "run/run_context.h"

namespace talact {

// Asks for the printer and writes the report of the table built before; the run ends after it.
void ReportSameDates(RunContext& run);

}  // namespace talact
