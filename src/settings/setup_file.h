// One setup file of the current directory, read whole for the parsers of its lines and fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/field_reader.h"
#include "core/file_channel.h"
#include "core/runtime.h"

namespace talact {

// What a setup file gave, or nothing when it is absent; either way the host path its probe
// found, for messages.
template <typename Value>
struct Loaded : std::optional<Value> {
  std::string path;
};

// Returns the bytes of the named file up to its end-of-file byte, or nothing when the probe finds
// it absent (missing, or empty). Uses the channel and leaves it closed.
Loaded<std::string> ReadSetupFile(FileSystem& files, FileChannel& channel,
                                  std::string_view dos_name);

// A reader over the text of a setup file, past a UTF-8 byte-order mark at its start; `origin`
// names it in errors. Both must outlive the reader.
FieldReader SetupReader(std::string_view bytes, std::string_view origin);

}  // namespace talact
