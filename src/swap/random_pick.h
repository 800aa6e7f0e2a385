// The screen of a day without a holiday.
#pragma once

#include "run/run_context.h"

namespace talact {

// Slot 1 to `count` for a fraction in [0, 1): floor(fraction x count) + 1, kept within the
// slots. `count` must be at least 1.
int PickSlot(double fraction, int count);

// With no swap screens listed, names the default screens as today's. Otherwise picks one of
// `SwapFiles` at random, shows its name and copies it itself: a .BBS screen over the .BBS target,
// a .SCR screen over the .SCR target (with an empty .BBS target beside it), a missing one
// replaced by "TALACT.BBS" (251). `PickCopied` tells the later steps which target it filled.
// A name of any other extension copies nothing and leaves the default screens to the copy step.
void PickRandomScreen(RunContext& run);

}  // namespace talact
