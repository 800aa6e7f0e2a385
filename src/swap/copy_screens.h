// Copies today's screens over the target display files.
#pragma once

#include "run/run_context.h"

namespace talact {

// Copies `SourceBbs` over the .BBS target and, with the ANSI switch on, `SourceScr` (or the
// default "TALACT.SCR") over the .SCR target, showing each name upper-cased. "TALACT.BBS" must
// be there (253); a missing `SourceBbs` is replaced by it (252). Copies nothing when the random
// pick has already filled a target.
void CopyTodayScreens(RunContext& run);

}  // namespace talact
