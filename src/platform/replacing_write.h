// The replacing write: a new file is written as a temporary beside its target, reaches the disk,
// and is renamed over the target; the directory is synced after.
#pragma once

#include <memory>
#include <string>

#include "core/runtime.h"

namespace talact {

// A new file that replaces `path` whole at its Commit. Its temporary is ".talact-N" beside it,
// with the first N after `names_tried` whose name is free (`names_tried` then holds that N). A
// name held by anything but a regular file is left alone, with a warning to `diagnostics`.
std::unique_ptr<OutputFile> OpenReplacing(const std::string& path, unsigned& names_tried,
                                          Diagnostics& diagnostics);

// Removes, from the directory open as `directory_fd`, the temporaries that killed runs left: every
// one while the run holds the directory's lock (`locked`), since no other run writes there then;
// without the lock, only those last modified more than an hour ago, which no live run's is.
void RemoveLeftoverTemporaries(int directory_fd, bool locked);

// The names made, replaced and removed in the directory at `path` reach the disk.
void SyncDirectory(const std::string& path);

}  // namespace talact
