#include "swap/remove_targets.h"

#include <string>

#include "core/file_probe.h"
#include "swap/file_jobs.h"

namespace talact {
namespace {

// Returns the host name the target had, or "" when there was none.
std::string RemoveTarget(RunContext& run, const std::string& target) {
  const std::string name = run.state.Settings.BoardDir + target;
  // Resolved before the probe: an empty target is removed by the probe itself, and its name
  // must be known all the same.
  const std::string path = run.files.Resolve(name);
  const bool existed = run.files.Stat(path).kind == FileSystem::Kind::kFile;
  if (FileProbe(run, name) == 1) RemoveTargetFile(run, path);
  return existed ? path : std::string();
}

}  // namespace

void RemoveTargets(RunContext& run) {
  run.state.RemovedTargetBbs = RemoveTarget(run, run.state.Settings.TargetBbs);
  run.state.RemovedTargetScr = RemoveTarget(run, run.state.Settings.TargetScr);
}

}  // namespace talact
