/*
 * Writes the standard board, sets the clock and, if extras are asked for, adds generated holidays
 * in ADDHOL.LST.
 */
#include "reports/report_board.h"

#include <cstdio>

namespace talact::testing {

void WriteExtraHolidays(TempDir& dir, int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) {
    char field[16];
    // Field 13 is 0105E013: month 1 + 12 % 12, day 1 + 60 % 28.
    std::snprintf(field, sizeof field, "%02d%02dE%03d", 1 + (k - 1) % 12, 1 + (k - 1) * 5 % 28, k);
    text += std::string(field) + "\r\n";
  }
  dir.Write("ADDHOL.LST", text + "\r\n");
}

void PrepareReportBoard(RunHarness& harness, const std::string& today, int extras) {
  harness.WriteStandardBoard();
  harness.clock.Set(today);
  if (extras > 0) WriteExtraHolidays(harness.dir, extras);
}

}  // namespace talact::testing
