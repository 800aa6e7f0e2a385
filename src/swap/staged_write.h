// Writing a file through a temporary beside it and a rename over it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/runtime.h"

namespace talact {

// `fill` writes the bytes of the new `path`. The file returned is whole on the disk, beside
// `path`, and takes its place at `Commit`; dropped before that, it leaves `path` as it was and
// no temporary behind. Failures throw `ServiceError`.
std::unique_ptr<OutputFile> StageWrite(FileSystem& files, const std::string& path,
                                       const std::function<void(OutputFile&)>& fill);

}  // namespace talact
