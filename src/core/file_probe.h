// The program's only test for the presence of a file.
#pragma once

#include <string_view>

#include "core/file_channel.h"
#include "core/run_services.h"
#include "core/runtime.h"

namespace talact {

// 1 when the named file is there with at least one byte, else 0. A file of 0 bytes counts as
// absent and is removed; a missing file stays missing (nothing is created). A directory that
// does not exist raises 76; a name that is a directory raises 75. The channel must be closed (55).
int FileProbe(FileSystem& files, const FileChannel& channel, std::string_view dos_name);
int FileProbe(RunServices& run, std::string_view dos_name);

}  // namespace talact
