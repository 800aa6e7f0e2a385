/*
 * Joins directory and name as plain strings before resolving them, so a directory setting has to
 * end in its own separator.
 */
#include "swap/target_paths.h"

namespace talact {
namespace {

std::string TargetPath(const RunContext& run, const std::string& removed, std::string_view name) {
  // A path recorded by the removal is returned without resolving it again; empty means none was
  // recorded.
  if (!removed.empty()) return removed;
  return run.files.Resolve(run.state.Settings.BoardDir + std::string(name));
}

}  // namespace

std::string ScreenPath(const RunContext& run, std::string_view screen) {
  return run.files.Resolve(run.state.Settings.ScreenDir + std::string(screen));
}

std::string TargetBbsPath(const RunContext& run) {
  return TargetPath(run, run.state.RemovedTargetBbs, run.state.Settings.TargetBbs);
}

std::string TargetScrPath(const RunContext& run) {
  return TargetPath(run, run.state.RemovedTargetScr, run.state.Settings.TargetScr);
}

}  // namespace talact
