/*
 * Turns the text of the configuration file into settings and completes the names derived from
 * them. Loading reads the file, parses it in the fixed order of its lines, and warns when more
 * swap screens are listed than are kept.
 */
#include "settings/config_file.h"

#include <string>

namespace talact {

void DeriveNames(Settings& settings) {
  // An empty directory becomes a lone "\", and one that already ends in "\" is left alone, so file
  // names can be appended directly.
  for (std::string* dir : {&settings.ScreenDir, &settings.BoardDir}) {
    if (dir->empty() || dir->back() != '\\') dir->push_back('\\');
  }
  // Cut at the first dot: "MAIN.A.B" gives "MAIN", then "MAIN.BBS" and "MAIN.SCR".
  const auto dot = settings.TargetName.find('.');
  if (dot != std::string::npos) settings.TargetName.resize(dot);
  settings.TargetBbs = settings.TargetName + ".BBS";
  settings.TargetScr = settings.TargetName + ".SCR";
}

Settings ReadSettings(std::string_view text, std::string_view origin) {
  FieldReader file = SetupReader(text, origin);
  Settings settings;
  settings.ConfigLine1 = file.ReadLine();
  settings.ConfigLine2 = file.ReadLine();
  settings.TargetName = file.ReadLine();
  settings.ScreenDir = file.ReadLine();
  settings.BoardDir = file.ReadLine();
  settings.AnsiSwitch = file.ReadTextField();
  settings.SwapCount = file.ReadIntegerField();
  const int stored = settings.StoredSwapCount();
  // One more than the names, as slot 0 stays empty: a count of 3 makes 4 slots, a negative count
  // just 1.
  settings.SwapFiles.resize(static_cast<std::size_t>(stored) + 1);
  for (int i = 1; i <= stored; ++i) settings.SwapFiles[i] = file.ReadLine();
  DeriveNames(settings);
  return settings;
}

Loaded<Settings> LoadSettings(FileSystem& files, FileChannel& channel, Diagnostics& diagnostics) {
  auto file = ReadSetupFile(files, channel, kConfigFileName);
  Loaded<Settings> settings;
  if (file) settings.emplace(ReadSettings(*file, file.path));
  // Moved only now, since the parser above still names the file by this path.
  settings.path = std::move(file.path);
  if (settings && settings->SwapCount > kMaxSwapFiles) {
    diagnostics.Line(std::string(kConfigFileName) + ": " + std::to_string(settings->SwapCount) +
                     " swap screens listed; only the first " + std::to_string(kMaxSwapFiles) +
                     " are used");
  }
  return settings;
}

}  // namespace talact
