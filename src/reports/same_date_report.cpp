/*
 * Lists the entries in table order and, under each dated one, the codes of others that fall on the
 * same date under a different code. The entries are first grouped by date, so that each is
 * compared with its own group and not with the whole table. One template writes the list for both
 * console and printer; the printer path adds a margin, closing advice and a form feed.
 */
#include "reports/same_date_report.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>
#include <vector>

#include "reports/printer_question.h"

namespace talact {

namespace {

constexpr int kTopMargin = 2;
constexpr std::string_view kFormFeed = "\f";

// Codes are compared as stored, all four characters, letter case counting.
bool SharesDate(const HolidayRecord& a, const HolidayRecord& b) {
  // The code test also keeps an entry from matching itself, as its group includes it. A pair that
  // differs shows twice, once under each entry.
  return a.month == b.month && a.day == b.day && a.code != b.code;
}

// Entries 1 to `count` grouped by date, each group in the order of the table, and for each
// entry where its group starts and ends in that order: all an entry needs comparing with.
struct DateGroups {
  std::vector<int> order;
  std::vector<std::pair<std::size_t, std::size_t>> group;  // by entry
};

DateGroups GroupByDate(const HolidayTable& table, int count) {
  DateGroups groups;
  groups.order.resize(static_cast<std::size_t>(count));
  // Entry numbers start at 1, so element 0 of the table is not read.
  std::iota(groups.order.begin(), groups.order.end(), 1);
  const auto date = [&](int entry) {
    const HolidayRecord& record = table[static_cast<std::size_t>(entry)];
    return std::pair(record.month, record.day);
  };
  // Stable, so that matches within a date come out in ascending entry number.
  std::stable_sort(groups.order.begin(), groups.order.end(),
                   [&](int a, int b) { return date(a) < date(b); });
  // Indexed by entry number, hence one slot more than `count`; slot 0 goes unused.
  groups.group.resize(static_cast<std::size_t>(count) + 1);
  // Dates 7/4, 1/1, 7/4 for entries 1 to 3 sort to the order 2, 1, 3: entry 2 gets {0, 1}, entries
  // 1 and 3 both get {1, 3}. `end` is exclusive.
  for (std::size_t start = 0; start < groups.order.size();) {
    std::size_t end = start + 1;
    while (end < groups.order.size() && date(groups.order[end]) == date(groups.order[start])) {
      ++end;
    }
    for (std::size_t k = start; k < end; ++k) {
      groups.group[static_cast<std::size_t>(groups.order[k])] = {start, end};
    }
    start = end;
  }
  return groups;
}

template <typename Output>
void WriteEntries(Output& out, const HolidayTable& table, int count) {
  const DateGroups groups = GroupByDate(table, count);
  for (int i = 1; i <= count; ++i) {
    const HolidayRecord& entry = table[static_cast<std::size_t>(i)];
    out.PrintNumber(entry.month, Ending::kNone);
    out.PrintText(" ", Ending::kNone);
    out.PrintNumber(entry.day, Ending::kZone);
    out.PrintText(entry.Code(), Ending::kNewline);
    // An entry without a date this year is listed but never compared.
    if (entry.month == 0) continue;
    const auto [start, end] = groups.group[static_cast<std::size_t>(i)];
    for (std::size_t k = start; k < end; ++k) {
      const HolidayRecord& other = table[static_cast<std::size_t>(groups.order[k])];
      if (!SharesDate(entry, other)) continue;
      // The empty item stands where the entry's own line has its date.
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
