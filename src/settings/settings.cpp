/*
 * Answers questions about the loaded settings without changing them.
 */
#include "settings/settings.h"

#include <algorithm>
#include <cstddef>

#include "core/text_case.h"

namespace talact {

bool Settings::AnsiOn() const { return UpperCase(AnsiSwitch) == "A"; }

int Settings::StoredSwapCount() const { return std::clamp<int>(SwapCount, 0, kMaxSwapFiles); }

const std::string& Settings::SwapFile(int slot) const {
  // Static, so the returned reference stays valid. Negative slots are ruled out before the cast,
  // which would turn them into huge indexes.
  static const std::string kNone;
  return slot >= 0 && static_cast<std::size_t>(slot) < SwapFiles.size()
             ? SwapFiles[static_cast<std::size_t>(slot)]
             : kNone;
}

}  // namespace talact
