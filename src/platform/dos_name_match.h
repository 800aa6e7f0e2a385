// Where a DOS-style name leads on this host's disk, whose names keep their letter case.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dos_names.h"

namespace talact {

// The names in `directory` ("" for the current one), "." and ".." left out; nothing when it
// cannot be opened or read to its end, with errno saying why.
std::optional<std::vector<std::string>> DirectoryNames(const std::string& directory);

// The host path of `name` below `base` ("" or ending in "/"), each component as given. Throws
// `ServiceError` 64 for a component longer than a host name may be.
std::string ExactPath(const DosName& name, const std::string& base);

// The host path `name` leads to on disk: `exact` (its `ExactPath`) when that is there, a link
// counting whatever it points at; else each component in the letter case its directory holds it
// in, the first in byte order when several match, and as given when none does.
std::string MatchedPath(const DosName& name, const std::string& base, std::string exact);

}  // namespace talact
