// Deletes the target display files the previous run left.
#pragma once

#include "run/run_context.h"

namespace talact {

// Removes both targets, whatever the ANSI switch says, and remembers the host name each was
// found under (`RunState::RemovedTargetBbs`, `RemovedTargetScr`) for the new targets. Writes
// nothing to the console.
void RemoveTargets(RunContext& run);

}  // namespace talact
