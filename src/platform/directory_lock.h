// The lock of a directory: `flock` on the directory itself, so that no lock file is made.
#pragma once

#include <chrono>
#include <string>

#include "core/runtime.h"

namespace talact {

// The exclusive lock of the directory at `path`, waited for at most `wait` while another process
// holds it. Whoever gets it, or finds that the file system keeps no locks, removes the
// temporaries killed runs left there by the rule of `RemoveLeftoverTemporaries`. Throws
// `ServiceError` when the directory cannot be opened.
FileSystem::Lock LockDirectory(const std::string& path, std::chrono::milliseconds wait);

}  // namespace talact
