#include "settings/config_file.h"

#include <string>

#include "core/error_trap.h"
#include "core/file_probe.h"

namespace talact {

void DeriveNames(Settings& settings) {
  for (std::string* dir : {&settings.ScreenDir, &settings.BoardDir}) {
    if (dir->empty() || dir->back() != '\\') dir->push_back('\\');
  }
  const auto dot = settings.TargetName.find('.');
  if (dot != std::string::npos) settings.TargetName.resize(dot);
  settings.TargetBbs = settings.TargetName + ".BBS";
  settings.TargetScr = settings.TargetName + ".SCR";
}

void LoadSettings(RunContext& run) {
  if (FileProbe(run, kConfigFileName) == 0) {
    run.trap.RaiseError(kNoConfigFile, run.files.Resolve(kConfigFileName));
    return;
  }
  Settings& settings = run.state.Settings;
  FileChannel& file = run.channel;
  file.Open(kConfigFileName, FileMode::kInput);
  settings.ConfigLine1 = file.ReadLine();
  settings.ConfigLine2 = file.ReadLine();
  settings.TargetName = file.ReadLine();
  settings.ScreenDir = file.ReadLine();
  settings.BoardDir = file.ReadLine();
  settings.AnsiSwitch = file.ReadTextField();
  settings.SwapCount = file.ReadIntegerField();
  const int stored = settings.StoredSwapCount();
  for (int i = 1; i <= stored; ++i) settings.SwapFiles[i] = file.ReadLine();
  if (settings.SwapCount > kMaxSwapFiles) {
    run.diagnostics.Line(std::string(kConfigFileName) + ": " + std::to_string(settings.SwapCount) +
                         " swap screens listed; only the first " + std::to_string(kMaxSwapFiles) +
                         " are used");
  }
  file.Close();
  DeriveNames(settings);
}

}  // namespace talact
