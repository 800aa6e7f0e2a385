/*
 * Converts the switch list into numeric flags, from text already in hand or from the file on disk.
 */
#include "settings/switch_list.h"

#include <string>

#include "core/text_case.h"

namespace talact {

SwitchFlags ReadSwitchList(std::string_view text, std::string_view origin) {
  FieldReader file = SetupReader(text, origin);
  SwitchFlags flags{};
  for (int i = 1; i <= kBuiltinHolidays; ++i) {
    // Only the first two characters count, so "only" switches on too; a shorter or empty field
    // gives 0.
    flags[i] = EqualsIgnoringCase(file.ReadTextField().substr(0, 2), "ON") ? 1 : 0;
  }
  return flags;
}

Loaded<SwitchFlags> LoadSwitchFlags(FileSystem& files, FileChannel& channel) {
  auto file = ReadSetupFile(files, channel, kSwitchListName);
  Loaded<SwitchFlags> flags;
  if (file) flags.emplace(ReadSwitchList(*file, file.path));
  flags.path = std::move(file.path);
  return flags;
}

}  // namespace talact
