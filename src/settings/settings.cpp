#include "settings/settings.h"

#include <algorithm>

#include "core/text_case.h"

namespace talact {

bool Settings::AnsiOn() const { return UpperCase(AnsiSwitch) == "A"; }

int Settings::StoredSwapCount() const { return std::clamp<int>(SwapCount, 0, kMaxSwapFiles); }

}  // namespace talact
