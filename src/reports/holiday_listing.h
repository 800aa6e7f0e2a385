// The LIST report: this year's holiday table with its entry numbers, page by page on the console
// or on the printer.
#pragma once

#include "run/run_context.h"

namespace talact {

// Asks for the printer and writes the listing of the table built before; the run ends after it.
void ListHolidays(RunContext& run);

}  // namespace talact
