// The board's two display files, the .BBS target and the .SCR target, as one indexed pair.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/console.h"
#include "settings/settings.h"

namespace talact {

enum class Target : std::uint8_t { kBbs, kScr };
inline constexpr std::array<Target, 2> kTargets = {Target::kBbs, Target::kScr};

// One value per target.
template <typename T>
class PerTarget {
 public:
  T& operator[](Target target) { return values_[static_cast<std::size_t>(target)]; }
  const T& operator[](Target target) const { return values_[static_cast<std::size_t>(target)]; }

 private:
  std::array<T, kTargets.size()> values_{};
};

inline constexpr std::string_view kBbsCredit =
    "@0F@@CLS@@0F@Talact Ver2.0 Holiday Screen Swapper by Maro Quillet";
inline constexpr std::string_view kScrCredit =
    "\x1b[0;1m@CLS@Talact! ver2.0 Holiday Screen Swapper by Maro Quillet";

struct TargetTraits {
  std::string_view extension;  // of its screens, and of the target itself
  std::string_view default_screen;
  std::string_view credit;  // takes the place of the first line of a screen copied over it
  std::string_view done;    // what the credit step shows once it is in place
  Ending done_ending;
};

inline constexpr TargetTraits Traits(Target target) {
  return target == Target::kBbs
             ? TargetTraits{".BBS", "TALACT.BBS", kBbsCredit, "#1 DONE, ", Ending::kNone}
             : TargetTraits{".SCR", "TALACT.SCR", kScrCredit, "#2 DONE.", Ending::kNewline};
}

// The target's name in the board directory, as the settings compose it.
inline const std::string& TargetName(const Settings& settings, Target target) {
  return target == Target::kBbs ? settings.TargetBbs : settings.TargetScr;
}

}  // namespace talact
