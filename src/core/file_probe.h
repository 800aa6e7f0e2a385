// The program's only test for the presence of a file.
#pragma once

#include <string>
#include <string_view>

#include "core/file_channel.h"
#include "core/run_services.h"
#include "core/runtime.h"

namespace talact {

struct ProbedFile {
  std::string path;      // the host path the name leads to, in the letter case found on disk
  bool present = false;  // a regular file of at least one byte is there
  bool exists = false;   // a regular file is there, of any size
};

// A file of 0 bytes counts as absent, and stays as it is: the probe changes nothing on disk. A
// directory that does not exist raises 76; a name that is a directory raises 75. The channel
// must be closed (55).
ProbedFile FileProbe(FileSystem& files, const FileChannel& channel, std::string_view dos_name);
ProbedFile FileProbe(RunServices& run, std::string_view dos_name);

}  // namespace talact
