// The CHECK report: every entry of this year's table, each followed by the codes of the other
// entries that fall on its date, on the console or on the printer.
#pragma once

#include "calendar/holiday_record.h"
#include "core/console.h"
#include "core/file_channel.h"
#include "core/runtime.h"

namespace talact {

// Asks for the printer and writes the report on entries 1 to `count` of `table`; the run ends
// after it.
void ReportSameDates(Console& console, Keyboard& keyboard, FileChannel& channel,
                     const HolidayTable& table, int count);

}  // namespace talact
