/*
 * Splits the text of the holiday list into fields and counts those past the limit, without judging
 * what a field holds. ReadExtraHolidays works on text alone, while LoadExtraHolidays fetches the
 * file, hands its text over and reports the count. The two vectors grow and shrink together, so
 * one index serves both.
 */
#include "settings/extra_holidays.h"

#include "settings/setup_file.h"
#include "settings/switch_flags.h"

namespace talact {

ExtraHolidayList ReadExtraHolidays(std::string_view text, std::string_view origin) {
  FieldReader file = SetupReader(text, origin);
  ExtraHolidayList list;
  bool last_empty = false;
  while (!file.AtEnd()) {
    const int line = file.Line();
    std::string field(file.ReadTextField());
    last_empty = field.empty();
    if (list.fields.size() < static_cast<std::size_t>(kMaxExtraHolidays)) {
      list.fields.push_back(std::move(field));
      list.lines.push_back(line);
    } else {
      ++list.ignored;
    }
  }
  // A file that ends with an empty line ends with an empty field, which is no holiday.
  if (last_empty) {
    // The empty field was the last one read, so it sits among the ignored ones if there are any.
    // With 100 holidays and a closing empty line, ignored goes from 1 back to 0 and no notice
    // appears.
    if (list.ignored > 0) {
      --list.ignored;
    } else {
      list.fields.pop_back();
      list.lines.pop_back();
    }
  }
  return list;
}

ExtraHolidayList LoadExtraHolidays(FileSystem& files, FileChannel& channel,
                                   Diagnostics& diagnostics) {
  const auto file = ReadSetupFile(files, channel, kExtraHolidayListName);
  if (!file) return {};
  ExtraHolidayList list = ReadExtraHolidays(*file, file.path);
  if (list.ignored > 0) {
    diagnostics.Line(Severity::kNotice,
                     std::string(kExtraHolidayListName) + ": " + std::to_string(list.ignored) +
                         (list.ignored == 1 ? " holiday" : " holidays") + " after the first " +
                         std::to_string(kMaxExtraHolidays) + " ignored");
  }
  return list;
}

}  // namespace talact
