// The forms a plan is written in: each takes the days as they are planned, then the screens
// and the counts.
#pragma once

#include <chrono>
#include <memory>

#include "core/runtime.h"
#include "plan/day_decision.h"
#include "plan/range_plan.h"
#include "run/run_context.h"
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

// For programs: a JSON object on a line for each day as it comes, then one for each finding,
// then the summary (doc/plan.schema.json).
std::unique_ptr<PlanWriter> MakeJsonWriter(TextOutput& out);

// For calendar programs: an iCalendar file with an all-day event for each holiday and for each
// stretch of a season's days, `now` (UTC) its stamp.
std::unique_ptr<PlanWriter> MakeIcsWriter(TextOutput& out, const Settings& settings,
                                          std::chrono::sys_seconds now);

// An ONOFF.LST, CR LF lines, that keeps on the built-in holidays switched on now whose screens
// are there for every target the setup writes (the .BBS one, and with the ANSI switch on the
// .SCR one too); each holiday it switches off has a note why. The days play no part.
void WriteSwitchList(RunContext& run, TextOutput& out);

}  // namespace talact
