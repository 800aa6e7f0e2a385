// The LIST report: this year's holiday table with its entry numbers, page by page on the console
// or on the printer.
#pragma once

#include "calendar/holiday_record.h"
#include "core/console.h"
#include "core/file_channel.h"
#include "core/runtime.h"

namespace talact {

// Asks for the printer and writes entries 1 to `count` of `table`, each with `year`; the run
// ends after it.
void ListHolidays(Console& console, Keyboard& keyboard, FileChannel& channel,
                  const HolidayTable& table, int count, int year);

}  // namespace talact
