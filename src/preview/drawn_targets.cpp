#include "preview/drawn_targets.h"

#include <algorithm>

namespace talact {

std::vector<DrawnTarget> DistinctTargets(const std::vector<PreviewDay>& days) {
  std::vector<DrawnTarget> drawn;
  for (const PreviewDay& day : days) {
    for (const DayChoice& choice : day.choices) {
      for (const WouldBeTarget& target : choice.targets) {
        if (target.bytes.empty()) continue;
        const std::string name = target.Name();
        if (std::any_of(drawn.begin(), drawn.end(),
                        [&](const DrawnTarget& d) { return d.target.Name() == name; })) {
          continue;
        }
        drawn.push_back({target, DrawTarget(target)});
      }
    }
  }
  return drawn;
}

void WarnFindings(ErrorTrap& trap, const std::vector<DrawnTarget>& targets) {
  for (const DrawnTarget& drawn : targets) {
    for (const DrawingFinding& finding : drawn.drawing.findings) {
      trap.Warn(0, drawn.target.screen_path, DescribeFinding(finding));
    }
  }
}

}  // namespace talact
