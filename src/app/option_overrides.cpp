#include "app/option_overrides.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>

#include "core/errors.h"

namespace talact {
namespace {

int Digits(std::string_view text) {
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

std::string Padded(unsigned value, std::size_t width) {
  std::string text = std::to_string(value);
  return std::string(width - std::min(width, text.size()), '0') + text;
}

}  // namespace

std::string ShiftedDateClock::TodayText() const {
  const std::string today = host_.TodayText();  // "MM-DD-YYYY"
  const std::chrono::year_month_day host{
      std::chrono::year{Digits(std::string_view(today).substr(6, 4))},
      std::chrono::month{static_cast<unsigned>(Digits(std::string_view(today).substr(0, 2)))},
      std::chrono::day{static_cast<unsigned>(Digits(std::string_view(today).substr(3, 2)))}};
  const std::chrono::year_month_day shifted{std::chrono::sys_days{host} + std::chrono::days{days_}};
  const int year = static_cast<int>(shifted.year());
  if (year < 1 || year > 9999) {
    const int count = days_ < 0 ? -days_ : days_;
    throw HostFailure("the date " + std::to_string(count) + (count == 1 ? " day " : " days ") +
                      (days_ < 0 ? "before" : "after") + " today (" + today.substr(6, 4) + "-" +
                      today.substr(0, 5) + ") is outside the years 1 to 9999");
  }
  return Padded(static_cast<unsigned>(shifted.month()), 2) + "-" +
         Padded(static_cast<unsigned>(shifted.day()), 2) + "-" +
         Padded(static_cast<unsigned>(year), 4);
}

}  // namespace talact
