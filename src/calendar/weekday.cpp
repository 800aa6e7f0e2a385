#include "calendar/weekday.h"

#include <chrono>

namespace talact {

int WeekdayOf(int year, int month, int day) {
  using namespace std::chrono;
  const year_month first_month = std::chrono::year{year} / January + months{month - 1};
  const sys_days date = sys_days{first_month / 1} + days{day - 1};
  // Day 0 of the serial count, 1 January 1970, was a Thursday (7): day 1 is a Friday.
  return WeekdayDifference(static_cast<int>(date.time_since_epoch().count()), 1) + 1;
}

}  // namespace talact
