#include "reports/holiday_listing.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/keyboard_input.h"
#include "reports/printer_question.h"

namespace talact {

namespace {

// A console screen: header, rule, 20 entries and the pause line; then 22 entries per pause.
// Output that nobody reads as a screen (a file, a pipe) does not pause.
constexpr std::array<int, 6> kPauseBefore = {21, 43, 65, 87, 109, 131};
// A printed page: the margin, header and rule, then 53 entries on page 1 and 66 on page 2.
constexpr std::array<int, 2> kPageBreakBefore = {54, 120};
constexpr int kTopMargin = 4;
constexpr std::string_view kFormFeed = "\f";
constexpr int kRuleWidth = 68;

template <typename Output>
void WriteHeader(Output& out) {
  for (const std::string_view item : {"HOLIDAY #", "MONTH", "DAY", "YEAR"}) {
    out.PrintText(item, Ending::kZone);
  }
  out.PrintText("HOLIDAY CODE", Ending::kNewline);
  out.PrintText(std::string(kRuleWidth, '-'), Ending::kNewline);
}

// The entries of the listing and the year they are dated in.
struct Listing {
  const HolidayTable& table;
  int count;
  int year;
};

template <typename Output>
void WriteRow(Output& out, const Listing& listing, int entry) {
  const HolidayRecord& record = listing.table[static_cast<std::size_t>(entry)];
  out.PrintNumber(entry, Ending::kZone);
  out.PrintNumber(record.month, Ending::kZone);
  out.PrintNumber(record.day, Ending::kZone);
  out.PrintNumber(listing.year, Ending::kZone);
  out.PrintText(record.Code(), Ending::kNewline);
}

void WritePageHead(FileChannel& printer) {
  for (int line = 0; line < kTopMargin; ++line) printer.PrintText("", Ending::kNewline);
  WriteHeader(printer);
}

template <std::size_t N>
bool IsOneOf(const std::array<int, N>& entries, int entry) {
  return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

void ListOnScreen(Console& console, Keyboard& keyboard, const Listing& listing) {
  console.ClearScreen();
  WriteHeader(console);
  for (int entry = 1; entry <= listing.count; ++entry) {
    if (console.ReadOnScreen() && IsOneOf(kPauseBefore, entry)) {
      console.PrintText("PRESS ANY KEY TO CONTINUE...", Ending::kNewline);
      // With input at its end the wait returns at once and the listing runs through.
      WaitKey(console, keyboard);
    }
    WriteRow(console, listing, entry);
  }
}

void ListOnPrinter(Console& console, FileChannel& printer, const Listing& listing) {
  printer.OpenPrinter();
  WritePageHead(printer);
  for (int entry = 1; entry <= listing.count; ++entry) {
    if (IsOneOf(kPageBreakBefore, entry)) {
      printer.PrintText(kFormFeed, Ending::kNone);
      WritePageHead(printer);
    }
    WriteRow(console, listing, entry);
    WriteRow(printer, listing, entry);
  }
  printer.PrintText(kFormFeed, Ending::kNone);
  printer.Close();
}

}  // namespace

void ListHolidays(Console& console, Keyboard& keyboard, FileChannel& channel,
                  const HolidayTable& table, int count, int year) {
  const Listing listing{table, count, year};
  if (AskForPrinter(console, keyboard)) {
    ListOnPrinter(console, channel, listing);
  } else {
    ListOnScreen(console, keyboard, listing);
  }
}

}  // namespace talact
