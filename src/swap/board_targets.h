// The board directory and its two target display files, as a swap run finds them.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "run/run_context.h"
#include "swap/targets.h"

namespace talact {

// How long a run waits for another that holds the board directory.
inline constexpr std::chrono::milliseconds kBoardLockWait{60'000};

struct BoardTargets {
  std::string directory;         // host path of the board directory
  PerTarget<std::string> paths;  // host path of each target
};

// The host path of the board directory.
std::string BoardDirectory(const RunContext& run);

// Takes the lock of the board directory, so that two runs never change its targets at once.
// When another run holds it past `wait`, one line on standard error says so and the run ends
// (status 1) having changed nothing. A file system that keeps no locks is warned about and the
// run goes on without one (nothing is returned then).
std::unique_ptr<DirectoryLock> LockBoard(RunContext& run, const std::string& directory,
                                         std::chrono::milliseconds wait);

// Each target keeps the host name it has on disk, letter case included, so a board on a
// case-sensitive disk finds it again. A target not there yet, beside the other one, takes the
// other's base name as it is on disk, with its extension in lower case when the other's is all
// lower case and in upper case otherwise; without the other, it gets the name as the settings
// compose it. So a target that comes back comes back under the name it had. A target that is a
// directory raises 75, a board directory that is not there 76.
BoardTargets LocateTargets(RunContext& run, const std::string& directory);

}  // namespace talact
