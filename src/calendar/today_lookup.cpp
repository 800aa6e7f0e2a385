#include "calendar/today_lookup.h"

#include <algorithm>

namespace talact {

void FindTodayHoliday(RunState& state) {
  state.TodayCode = "    ";
  const int last = std::min<int>(state.HolidayCount, kTableEntries);
  for (int i = 1; i <= last; ++i) {
    if (i > kBuiltinHolidays) state.SwitchFlags[i] = 1;
    const HolidayRecord& entry = state.HolidayTable[i];
    if (entry.month == state.CurrentMonth && entry.day == state.CurrentDay &&
        state.SwitchFlags[i] == 1) {
      state.TodayCode = entry.Code();
    }
  }
}

}  // namespace talact
