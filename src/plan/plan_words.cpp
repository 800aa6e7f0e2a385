#include "plan/plan_words.h"

#include <array>

#include "settings/extra_holidays.h"

namespace talact {

std::string DateText(const CalendarDate& date) {
  const auto digits = [](int value, std::size_t count) {
    std::string text = std::to_string(value);
    return std::string(text.size() < count ? count - text.size() : 0, '0') + text;
  };
  return digits(date.year, 4) + "-" + digits(date.month, 2) + "-" + digits(date.day, 2);
}

std::string_view WeekdayName(std::chrono::weekday weekday) {
  constexpr std::array<std::string_view, 7> kNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
  return kNames[weekday.c_encoding()];
}

std::string EntryText(const HolidayEntry& entry) {
  std::string text = std::to_string(entry.number) + " " + entry.code + ", ";
  if (entry.extra_line == 0) return text + "built in";
  return text + "from " + std::string(kExtraHolidayListName) + " line " +
         std::to_string(entry.extra_line);
}

std::string FindingPlace(const ScreenFinding& finding) {
  std::string text;
  if (finding.line != 0) {
    text += ", line " + std::to_string(finding.line) + " column " + std::to_string(finding.column);
  }
  if (!finding.detail.empty()) text += ": " + finding.detail;
  return text;
}

}  // namespace talact
