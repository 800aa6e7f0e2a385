// TALACT.CFG: which display file is replaced, where the screens and the board's files lie, the
// ANSI switch and the screens to pick from on an ordinary day.
#pragma once

#include "core/run_context.h"

namespace talact {

inline constexpr std::string_view kConfigFileName = "TALACT.CFG";

// Fills `Settings` from TALACT.CFG in the current directory; 255 when it is absent.
void LoadSettings(RunContext& run);

// Completes the values read: "\" after each directory, the target's base name and its two names.
void DeriveNames(Settings& settings);

}  // namespace talact
