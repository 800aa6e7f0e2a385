#include "reports/report_board.h"

#include <cstdio>

namespace talact::testing {

void WriteExtraHolidays(TempDir& dir, int count) {
  std::string text;
  for (int k = 1; k <= count; ++k) {
    char field[16];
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

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const auto at = text.find(separator);
    pieces.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return pieces;
    text.remove_prefix(at + separator.size());
  }
}

std::string TrimRight(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

int CountOf(std::string_view text, std::string_view needle) {
  int count = 0;
  for (auto at = text.find(needle); at != std::string_view::npos;
       at = text.find(needle, at + needle.size())) {
    ++count;
  }
  return count;
}

}  // namespace talact::testing
