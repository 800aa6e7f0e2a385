#include "app/setup_steps.h"

#include "core/error_trap.h"
#include "settings/config_file.h"
#include "settings/switch_list.h"

namespace talact {

void LoadSetup(RunContext& run) {
  RunState& state = run.state;
  if (auto settings = LoadSettings(run.files, run.channel, run.diagnostics)) {
    state.Settings = std::move(*settings);
  } else {
    run.trap.RaiseError(kNoConfigFile, run.files.Resolve(kConfigFileName));
  }
  if (const auto flags = LoadSwitchFlags(run.files, run.channel)) {
    state.SwitchFlags = *flags;
  } else {
    run.trap.RaiseError(kNoSwitchList, run.files.Resolve(kSwitchListName));
  }
}

}  // namespace talact
