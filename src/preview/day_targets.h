// What the days of a preview would put in place: for each day and each way it can go, the file
// of the preview that each target gets.
#pragma once

#include <string>
#include <vector>

#include "calendar/today_date.h"
#include "preview/drawn_targets.h"
#include "run/run_context.h"
#include "swap/targets.h"

namespace talact {

// What one plan of the day would do.
struct DayChoice {
  // How chance came to it ("code SNOW", "pick NORMAL1.BBS"); empty for the day's only plan.
  std::string label;
  // The file of the preview that each target gets: a target's name, "empty" for an empty
  // target, "-" for one the day leaves out (removed, or not written at all).
  PerTarget<std::string> files;
  // Host path of the screen wanted and missing, for which another stands in or nothing does.
  PerTarget<std::string> missing;
  // The error that ends the day's swap run with this plan, which then changes nothing, and the
  // file it names; 0 for none.
  int error = 0;
  std::string error_path;
};

struct PreviewDay {
  CalendarDate date;
  // The holiday's code, or on a day of a season its codes, one blank apart; empty otherwise.
  std::string code;
  bool season = false;
  // One choice, or one for each screen the pick or each code the season may choose.
  std::vector<DayChoice> choices;
  // The marks of the day: a screen of the day is missing; one that chance may choose is missing;
  // a screen the day copies has a problem; the run fails.
  bool falls_back = false;
  bool may_fall_back = false;
  bool problem_screen = false;
  bool fails = false;
};

// The day of the run (its holiday table built and the seasons read) with every plan it can
// have, each target read through the run's files into `targets`; nothing is written. A screen
// that cannot be read makes its choice fail, as the real run would.
PreviewDay TodayTargets(RunContext& run, PreviewTargets& targets);

}  // namespace talact
