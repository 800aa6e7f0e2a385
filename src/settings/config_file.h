// TALACT.CFG: which display file is replaced, where the screens and the board's files lie, the
// ANSI switch and the screens to pick from on an ordinary day.
#pragma once

#include <optional>
#include <string_view>

#include "core/file_channel.h"
#include "core/runtime.h"
#include "settings/settings.h"
#include "settings/setup_file.h"

namespace talact {

inline constexpr std::string_view kConfigFileName = "TALACT.CFG";

// Returns the settings that the text of a TALACT.CFG gives: five whole lines, the ANSI switch and
// the swap count as one field each, then one whole line per swap screen (at most 100 kept).
// Throws ServiceError 62 when the text ends too soon and 6 when the count does not fit 16 bits;
// `origin` names the text in them.
[[nodiscard]] Settings ReadSettings(std::string_view text,
                                    std::string_view origin = kConfigFileName);

// Returns the settings of TALACT.CFG in the current directory, or nothing when it is absent
// (missing, or empty): the run then ends with 255. More than 100 swap screens are one line on
// standard error.
Loaded<Settings> LoadSettings(FileSystem& files, FileChannel& channel, Diagnostics& diagnostics);

// Completes the values read: "\" after each directory, the target's base name and its two names,
// whose extensions are in lower case when line 3 holds no upper-case letter.
void DeriveNames(Settings& settings);

}  // namespace talact
