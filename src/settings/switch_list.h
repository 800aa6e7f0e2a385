// ONOFF.LST: one switch per built-in holiday, in table order.
#pragma once

#include <optional>
#include <string_view>

#include "core/file_channel.h"
#include "core/runtime.h"
#include "settings/setup_file.h"
#include "settings/switch_flags.h"

namespace talact {

inline constexpr std::string_view kSwitchListName = "ONOFF.LST";

// Returns the switches that the text of an ONOFF.LST gives: slot i is 1 when the first two
// characters of field i, upper-cased, read "ON", for i from 1 to 102; every other slot is 0.
// Fields after the 102nd are not read. Throws ServiceError 62 when there are fewer fields;
// `origin` names the text in it.
[[nodiscard]] SwitchFlags ReadSwitchList(std::string_view text,
                                         std::string_view origin = kSwitchListName);

// Returns the switches of ONOFF.LST in the current directory, or nothing when it is absent
// (missing, or empty): the run then switches every built-in holiday on (254).
Loaded<SwitchFlags> LoadSwitchFlags(FileSystem& files, FileChannel& channel);

}  // namespace talact
