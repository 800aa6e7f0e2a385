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
  // Slots 1 to 100; slot 0 is never filled. Held apart, so that moving the settings moves none
  // of the names.
  std::vector<std::string> SwapFiles = std::vector<std::string>(kMaxSwapFiles + 1);

  // The ANSI switch is on when the whole field, upper-cased, is "A".
  [[nodiscard]] bool AnsiOn() const;
  // How many names of `SwapFiles` are really there: `SwapCount` kept within 0 to 100.
  [[nodiscard]] int StoredSwapCount() const;

  friend bool operator==(const Settings&, const Settings&) = default;
};

}  // namespace talact
