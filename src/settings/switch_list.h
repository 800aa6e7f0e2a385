// ONOFF.LST: one switch per built-in holiday, in table order.
#pragma once

#include "core/run_context.h"

namespace talact {

inline constexpr std::string_view kSwitchListName = "ONOFF.LST";

// Sets `SwitchFlags` 1 to 102 from ONOFF.LST; 254 when it is absent (every holiday on).
void LoadSwitchFlags(RunContext& run);

}  // namespace talact
