// The distinct targets of the days of a preview, each made once as the swap run writes it and
// drawn once.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error_trap.h"
#include "core/runtime.h"
#include "screen/screen_drawing.h"
#include "swap/targets.h"

namespace talact {

// A target a day would write.
struct WouldBeTarget {
  Target target = Target::kBbs;
  std::string screen_path;  // host path of the screen copied
  std::string bytes;        // as the swap writes them, credit line included
  // The name it has in a preview: the screen's, as on disk.
  [[nodiscard]] std::string Name() const;
};

struct DrawnTarget {
  WouldBeTarget target;
  // The @CLS@ of the .SCR credit line, which every such target has, is no finding of it.
  Drawing drawing;
};

// The name in a preview of a target that the day leaves empty.
inline constexpr std::string_view kEmptyTarget = "empty";

class PreviewTargets {
 public:
  explicit PreviewTargets(FileSystem& files) : files_(files) {}

  // The name in the preview of `target` copied from the screen at host path `screen_path`: the
  // screen's name, or "empty" when the copy is empty. The screen is read, rewritten with the
  // credit line and drawn the first time it is asked for; a read that fails passes its
  // `ServiceError` through.
  std::string Add(Target target, const std::string& screen_path);

  // Each target not empty, by its name, in the order the days meet them.
  [[nodiscard]] const std::vector<DrawnTarget>& drawn() const { return drawn_; }
  // The one of that name, or nothing.
  [[nodiscard]] const DrawnTarget* Find(std::string_view name) const;

 private:
  FileSystem& files_;
  std::vector<DrawnTarget> drawn_;
  std::map<std::pair<Target, std::string>, std::string> names_;  // by target and screen
};

// One warning line on standard error for each finding of each target, naming its screen.
void WarnFindings(ErrorTrap& trap, const std::vector<DrawnTarget>& targets);

}  // namespace talact
