// The distinct targets of a run of days, each drawn once.
#pragma once

#include <string>
#include <vector>

#include "core/error_trap.h"
#include "preview/day_targets.h"
#include "screen/screen_drawing.h"

namespace talact {

struct DrawnTarget {
  WouldBeTarget target;
  Drawing drawing;
};

// Each target the days would write, once (by its name in a preview), in the order the days meet
// them; an empty target has no drawing and is left out.
std::vector<DrawnTarget> DistinctTargets(const std::vector<PreviewDay>& days);

// One warning line on standard error for each finding of each target, naming its screen.
void WarnFindings(ErrorTrap& trap, const std::vector<DrawnTarget>& targets);

}  // namespace talact
