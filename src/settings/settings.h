// The operator's configuration, as read from TALACT.CFG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace talact {

inline constexpr int kMaxSwapFiles = 100;

struct Settings {
  std::string ConfigLine1;
  std::string ConfigLine2;
  std::string TargetName;
  std::string TargetBbs;
  std::string TargetScr;
  std::string ScreenDir;  // always ends in "\"
  std::string BoardDir;   // always ends in "\"
  std::string AnsiSwitch;
  std::int16_t SwapCount = 0;
  // Slots 1 to `StoredSwapCount()` as read (slot 0 is never filled), and no more: most boards
  // list a few. Held apart, so that moving the settings moves none of the names.
  std::vector<std::string> SwapFiles;

  // The ANSI switch is on when the whole field, upper-cased, is "A".
  [[nodiscard]] bool AnsiOn() const;
  // How many names of `SwapFiles` are really there: `SwapCount` kept within 0 to 100.
  [[nodiscard]] int StoredSwapCount() const;
  // The name in `slot`, empty where none was read.
  [[nodiscard]] const std::string& SwapFile(int slot) const;

  friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace talact
