#include "settings/extra_holidays.h"

#include <string>

#include "core/file_probe.h"

namespace talact {

void LoadExtraHolidays(RunContext& run) {
  auto& fields = run.state.ExtraHolidayFields;
  fields.clear();
  if (FileProbe(run, kExtraHolidayListName) == 0) return;
  run.channel.Open(kExtraHolidayListName, FileMode::kInput);
  int ignored = 0;
  bool last_empty = false;
  while (!run.channel.AtEnd()) {
    std::string field = run.channel.ReadTextField();
    last_empty = field.empty();
    if (fields.size() < static_cast<std::size_t>(kMaxExtraHolidays)) {
      fields.push_back(std::move(field));
    } else {
      ++ignored;
    }
  }
  run.channel.Close();
  // A file that ends with an empty line ends with an empty field, which is no holiday.
  if (last_empty) {
    if (ignored > 0) {
      --ignored;
    } else {
      fields.pop_back();
    }
  }
  if (ignored > 0) {
    run.diagnostics.Line(std::string(kExtraHolidayListName) + ": " + std::to_string(ignored) +
                         " holidays after the first " + std::to_string(kMaxExtraHolidays) +
                         " ignored");
  }
}

}  // namespace talact
