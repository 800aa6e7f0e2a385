// The steps of a run that read the setup files into its state.
#pragma once

#include "core/run_context.h"

namespace talact {

// Reads TALACT.CFG into the run's settings, then ONOFF.LST into its switches. An absent
// TALACT.CFG ends the run (255); an absent ONOFF.LST switches every built-in holiday on (254).
void LoadSetup(RunContext& run);

}  // namespace talact
