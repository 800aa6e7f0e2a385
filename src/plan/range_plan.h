// The plan of a range of days: for each day the decision its swap run would make, from the
// swap's own planning code over that day's holiday table, and every screen the range could
// copy, checked once. Reads the setup and the screens; writes nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calendar/today_date.h"
#include "plan/day_decision.h"
#include "plan/screen_registry.h"
#include "run/run_context.h"
#include "swap/targets.h"

namespace talact {

// The longest plan, ten years and a little.
inline constexpr int kMostPlanDays = 3660;

struct PlanSummary {
  CalendarDate first;
  CalendarDate last;
  int days = 0;
  int holiday_days = 0;
  int season_days = 0;
  bool seasons = false;  // the setup has seasons
  int fall_back_days = 0;
  int may_fall_back_days = 0;
  int failing_days = 0;
  int screens_checked = 0;
  int problem_screens = 0;  // missing ones included

  // Every day gets its own screens and no screen has a problem.
  [[nodiscard]] bool AllWell() const {
    return fall_back_days == 0 && may_fall_back_days == 0 && failing_days == 0 &&
           problem_screens == 0;
  }
};

struct RangePlan {
  PerTarget<std::string> targets;      // host paths of the board's two targets
  std::vector<CheckedScreen> screens;  // by host path
  PlanSummary summary;
};

// The last day of `days` days from `first`; nothing when it would pass 9999-12-31.
std::optional<CalendarDate> LastPlanDay(const CalendarDate& first, int days);

// Plans `days` days from `first` (no day past 9999-12-31) on the setup the run has loaded (the
// settings, the switches and the seasons; ADDHOL.LST is read here, once):
// hands each day's decision to `each_day` in date order, as it is made, then returns the
// screens and the counts. A failure of every run (a directory that is not there, a bad
// ADDHOL.LST) passes through as the swap run's would.
RangePlan PlanDays(RunContext& run, const CalendarDate& first, int days,
                   const std::function<void(const DayDecision&)>& each_day);

}  // namespace talact
