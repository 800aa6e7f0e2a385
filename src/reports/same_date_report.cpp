#include "reports/same_date_report.h"

#include <string_view>

#include "reports/printer_question.h"

namespace talact {

namespace {

constexpr int kTopMargin = 2;
constexpr std::string_view kFormFeed = "\f";

// Codes are compared as stored, all four characters, letter case counting.
bool SharesDate(const HolidayRecord& a, const HolidayRecord& b) {
  return a.month == b.month && a.day == b.day && a.code != b.code;
}

template <typename Output>
void WriteEntries(Output& out, const HolidayTable& table, int count) {
  for (int i = 1; i <= count; ++i) {
    const HolidayRecord& entry = table[static_cast<std::size_t>(i)];
    out.PrintNumber(entry.month, Ending::kNone);
    out.PrintText(" ", Ending::kNone);
    out.PrintNumber(entry.day, Ending::kZone);
    out.PrintText(entry.Code(), Ending::kNewline);
    // An entry without a date this year is listed but never compared.
    if (entry.month == 0) continue;
    for (int j = 1; j <= count; ++j) {
      const HolidayRecord& other = table[static_cast<std::size_t>(j)];
      if (!SharesDate(entry, other)) continue;
      out.PrintText("", Ending::kZone);
      out.PrintText(other.Code(), Ending::kNewline);
    }
  }
}

void ReportOnPrinter(FileChannel& printer, const HolidayTable& table, int count) {
  printer.OpenPrinter();
  for (int line = 0; line < kTopMargin; ++line) printer.PrintText("", Ending::kNewline);
  WriteEntries(printer, table, count);
  printer.PrintText("", Ending::kNewline);
  printer.PrintText("Check this list for duplicates.  To turn off one or the other",
                    Ending::kNewline);
  printer.PrintText("use the file ONOFF.LST.  For help see users documentation.", Ending::kNewline);
  printer.PrintText(kFormFeed, Ending::kNone);
  printer.Close();
}

}  // namespace

void ReportSameDates(Console& console, Keyboard& keyboard, FileChannel& channel,
                     const HolidayTable& table, int count) {
  if (AskForPrinter(console, keyboard)) {
    ReportOnPrinter(channel, table, count);
  } else {
    WriteEntries(console, table, count);
  }
}

}  // namespace talact
