/*
 * Finds the board directory, locks it for the run and works out the host paths of the display
 * files in it. A busy lock ends the run by exception, while a file system without locks lets it
 * continue after a warning.
 */
#include "swap/board_targets.h"

#include <string>

#include "core/errors.h"
#include "core/file_probe.h"

namespace talact {
namespace {

std::string Seconds(std::chrono::milliseconds wait) {
  const auto count = wait.count();
  std::string text = std::to_string(count / 1000);
  if (count % 1000 != 0) {
    // Adding 1000 keeps the leading zeros: 1050 ms leaves 50, "1050" is cut to "050" and then
    // "05", giving "1.05 seconds". The remainder is not zero here, so a digit is left after
    // trimming.
    std::string fraction = std::to_string(1000 + count % 1000).substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += "." + fraction;
  }
  return text + (count == 1000 ? " second" : " seconds");
}

}  // namespace

std::string BoardDirectory(const RunContext& run) {
  return run.files.Resolve(run.state.Settings.BoardDir);
}

std::unique_ptr<DirectoryLock> LockBoard(RunContext& run, const std::string& directory,
                                         std::chrono::milliseconds wait) {
  FileSystem::Lock lock = run.files.LockDirectory(directory, wait);
  switch (lock.outcome) {
    case FileSystem::Lock::Outcome::kHeld:
      break;
    case FileSystem::Lock::Outcome::kBusy:
      run.diagnostics.Line(
          directory + ": another run holds this board directory; nothing changed after waiting " +
          Seconds(lock.waited));
      throw RunEnded{0};
    case FileSystem::Lock::Outcome::kUnsupported:
      run.diagnostics.Line(directory + ": cannot be locked (" + lock.reason +
                           "); going on without the lock");
      break;
  }
  return std::move(lock.held);
}

BoardTargets LocateTargets(RunContext& run, const std::string& directory) {
  const Settings& settings = run.state.Settings;
  BoardTargets board;
  board.directory = directory;
  for (const Target target : kTargets) {
    // The directory setting already ends in "\", so the name is appended as it is.
    board.paths[target] = FileProbe(run, settings.BoardDir + TargetName(settings, target)).path;
  }
  return board;
}

}  // namespace talact
