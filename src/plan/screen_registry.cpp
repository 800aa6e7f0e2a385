/*
 * Holds one result for each host path: the first request reads and checks the screen if it is
 * present, later ones get the stored entry, and all can be copied out in path order.
 */
#include "plan/screen_registry.h"

#include <algorithm>

#include "core/errors.h"

namespace talact {

bool CheckedScreen::HasProblem() const {
  return std::any_of(findings.begin(), findings.end(),
                     [](const ScreenFinding& finding) { return finding.IsProblem(); });
}

const CheckedScreen& ScreenRegistry::Check(const std::string& path, bool present) {
  if (const auto found = screens_.find(path); found != screens_.end()) return found->second;
  CheckedScreen& screen = screens_[path];
  screen.path = path;
  if (!present) {
    screen.findings.push_back({ScreenFinding::Check::kMissing, 0, 0, {}});
    return screen;
  }
  try {
    const auto input = files_.OpenRead(path);
    screen.findings = CheckScreen(*input);
    screen.readable = true;
  } catch (const ServiceError& error) {
    // `readable` is still false, since it is set only after the check returns.
    screen.findings = {{ScreenFinding::Check::kUnreadable, 0, 0, error.reason()}};
  }
  // A map never moves its entries, so this reference stays good as others are added.
  return screen;
}

std::vector<CheckedScreen> ScreenRegistry::Screens() const {
  std::vector<CheckedScreen> screens;
  screens.reserve(screens_.size());
  for (const auto& [path, screen] : screens_) screens.push_back(screen);
  return screens;
}

}  // namespace talact
