// The forms a plan is written in: each takes the days as they are planned, then the screens
// and the counts.
#pragma once

#include <memory>

#include "core/runtime.h"
#include "plan/day_decision.h"
#include "plan/range_plan.h"
#include "settings/settings.h"

namespace talact {

class PlanWriter {
 public:
  virtual ~PlanWriter() = default;
  virtual void Day(const DayDecision& day) = 0;
  virtual void End(const RangePlan& plan) = 0;
};

// For the sysop: the summary first, then an entry for each day, then the screens' findings.
// The days are held as text until the end, since the summary comes before them.
std::unique_ptr<PlanWriter> MakeTextWriter(TextOutput& out, const Settings& settings);

}  // namespace talact
