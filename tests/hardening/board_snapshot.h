// Every file and directory under a board's root, bytes included, to show what a run touched.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace talact::testing {

// Relative path -> bytes for a file, or `kDirectoryEntry` for a directory.
using Snapshot = std::map<std::string, std::string>;
inline const std::string kDirectoryEntry = std::string("\0<directory>", 12);

Snapshot TakeSnapshot(const std::string& root);

// Everything in `after` is as in `before`, except the `targets` (relative paths, any letter
// case), which may change, appear or go.
::testing::AssertionResult OnlyTargetsChanged(const Snapshot& before, const Snapshot& after,
                                              const std::set<std::string>& targets);

}  // namespace talact::testing
