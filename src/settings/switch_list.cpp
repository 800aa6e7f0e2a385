#include "settings/switch_list.h"

#include "core/error_trap.h"
#include "core/file_probe.h"
#include "core/text_case.h"

namespace talact {

void LoadSwitchFlags(RunContext& run) {
  if (FileProbe(run, kSwitchListName) == 0) {
    run.trap.RaiseError(kNoSwitchList, run.files.Resolve(kSwitchListName));
    return;
  }
  RunState& state = run.state;
  run.channel.Open(kSwitchListName, FileMode::kInput);
  for (int i = 1; i <= kBuiltinHolidays; ++i) {
    state.SwitchTexts[i] = run.channel.ReadTextField().substr(0, 2);
  }
  run.channel.Close();
  // Every field is read before the first flag is set: a short file changes nothing.
  for (int i = 1; i <= kBuiltinHolidays; ++i) {
    state.SwitchFlags[i] = UpperCase(state.SwitchTexts[i]) == "ON" ? 1 : 0;
  }
}

}  // namespace talact
