/*
 * Turns the configuration file into a Settings. LoadSettings fetches the text, ReadSettings takes
 * the fields in the order they stand in, and DeriveNames completes the directories and makes the
 * two target file names. When no text comes back, the settings stay empty and only the path is
 * filled in.
 */
#include "settings/config_file.h"

#include <algorithm>
#include <string>

namespace talact {

void DeriveNames(Settings& settings) {
  for (std::string* dir : {&settings.ScreenDir, &settings.BoardDir}) {
    // An empty directory becomes a single backslash.
    if (dir->empty() || dir->back() != '\\') dir->push_back('\\');
  }
  // A line 3 without an upper-case letter names a board whose file names are in lower case; the
  // extensions follow it.
  const bool lower = std::none_of(settings.TargetName.begin(), settings.TargetName.end(),
                                  [](char c) { return c >= 'A' && c <= 'Z'; });
  // `lower` is settled before the name loses its extension, so that counts too: "main.bbs" gives
  // "main.bbs" and "main.scr", but "main.BBS" gives "main.BBS" and "main.SCR".
  const auto dot = settings.TargetName.find('.');
  if (dot != std::string::npos) settings.TargetName.resize(dot);
  settings.TargetBbs = settings.TargetName + (lower ? ".bbs" : ".BBS");
  settings.TargetScr = settings.TargetName + (lower ? ".scr" : ".SCR");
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
  // One more than stored, so that the entries run from 1; slot 0 stays empty.
  settings.SwapFiles.resize(static_cast<std::size_t>(stored) + 1);
  for (int i = 1; i <= stored; ++i) settings.SwapFiles[i] = file.ReadLine();
  DeriveNames(settings);
  return settings;
}

Loaded<Settings> LoadSettings(FileSystem& files, FileChannel& channel, Diagnostics& diagnostics) {
  auto file = ReadSetupFile(files, channel, kConfigFileName);
  Loaded<Settings> settings;
  if (file) settings.emplace(ReadSettings(*file, file.path));
  // The path is moved only after ReadSettings has used it as the origin.
  settings.path = std::move(file.path);
  if (settings && settings->SwapCount > kMaxSwapFiles) {
    diagnostics.Line(Severity::kNotice, std::string(kConfigFileName) + ": " +
                                            std::to_string(settings->SwapCount) +
                                            " swap screens listed; only the first " +
                                            std::to_string(kMaxSwapFiles) + " are used");
  }
  return settings;
}

}  // namespace talact
