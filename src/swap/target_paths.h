// Host paths of the screens and of the board's target display files.
#pragma once

#include <string>
#include <string_view>

#include "run/run_context.h"

namespace talact {

// A screen of the screen directory, by its name without directory.
std::string ScreenPath(const RunContext& run, std::string_view screen);

// The target display files keep the host name the removal found them under, letter case
// included, so a board on a case-sensitive disk finds them again; a target that was not there
// gets the name as the settings compose it.
std::string TargetBbsPath(const RunContext& run);
std::string TargetScrPath(const RunContext& run);

}  // namespace talact
