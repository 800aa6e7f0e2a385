// What a day's swap would put in place, in memory: each target as the swap run writes it.
#pragma once

#include <string>
#include <vector>

#include "run/run_context.h"
#include "screen/screen_drawing.h"
#include "swap/board_targets.h"
#include "swap/swap_plan.h"
#include "swap/targets.h"

namespace talact {

// One target a plan would write.
struct WouldBeTarget {
  Target target = Target::kBbs;
  std::string board_path;   // host path of the target
  std::string screen_path;  // host path of the screen copied; empty for an empty target
  std::string bytes;        // as the swap writes them, credit line included
  // The name it has in a preview: the screen's, as on disk; "empty" for an empty target, which
  // a preview does not write.
  [[nodiscard]] std::string Name() const;
};

// What one plan of the day would do.
struct DayChoice {
  std::vector<WouldBeTarget> targets;  // the .BBS target first
  PerTarget<bool> left_out;            // removed, or not written at all
  bool falls_back = false;             // a screen is missing and another stands in
  bool fails = false;                  // the run would change nothing and end with status 1
  [[nodiscard]] const WouldBeTarget* Written(Target target) const;
};

struct PreviewDay {
  CalendarDate date;
  std::string code;  // today's holiday, trailing blanks dropped; empty on an ordinary day
  // One choice, or on an ordinary day one for each screen the pick chooses from.
  std::vector<DayChoice> choices;
};

// The day of the run (its holiday table built) with every target of each plan it can have, read
// through the run's files and rewritten with the credit line; nothing is written. A screen that
// cannot be read makes its choice fail, as the real run would.
PreviewDay TodayTargets(RunContext& run, const BoardTargets& board);

// "YYYY-MM-DD".
std::string IsoDate(const CalendarDate& date);

// The drawing of a target. The @CLS@ of the .SCR credit line, which every such target has, is
// no finding of it.
Drawing DrawTarget(const WouldBeTarget& target);

}  // namespace talact
