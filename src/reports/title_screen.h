// The title screen of a swap run: the framed banner panel with its shadow, today's date and the
// screens the random pick can choose from.
#pragma once

#include "run/run_context.h"

namespace talact {

// Expects the cursor at row 1, column 1 of a cleared screen; leaves colours (15, 0) in force
// and the cursor below the empty row that ends the swap list.
void ShowTitleScreen(RunContext& run);

}  // namespace talact
