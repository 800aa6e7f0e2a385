/*
 * Prepares a swap run's access to the board directory: its host path, its lock and the host paths
 * of the two targets. LocateTargets probes the disk first and composes a name only for a target
 * that is missing beside an existing one. Settings come from the run's state, and nothing here
 * writes to a target.
 */
#include "swap/board_targets.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/errors.h"
#include "core/file_probe.h"

namespace talact {
namespace {

std::string Seconds(std::chrono::milliseconds wait) {
  const auto count = wait.count();
  std::string text = std::to_string(count / 1000);
  if (count % 1000 != 0) {
    // Adding 1000 keeps the leading zeros of the fraction: 1050 ms leaves 50, which becomes
    // "1050", then "050", then "05", so the text is "1.05 seconds". The remainder is not zero, so
    // a digit other than 0 is always found.
    std::string fraction = std::to_string(1000 + count % 1000).substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += "." + fraction;
  }
  return text + (count == 1000 ? " second" : " seconds");
}

// Where the last part of a host path begins.
std::size_t FileNameAt(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? 0 : slash + 1;
}

// The name of `target` made anew beside the other target, named `other` on disk.
std::string NameBeside(std::string_view other, Target target) {
  // For a ".SCR" target, "Welcome.bbs" gives "Welcome.scr" and "Welcome.Bbs" gives "Welcome.SCR".
  // The min below keeps the subtraction from wrapping when the other name is shorter than the
  // extension.
  const std::string_view extension = Traits(target).extension;
  // The other's name is its base name and an extension as long as this one's, dot included.
  const std::size_t base = other.size() - std::min(other.size(), extension.size());
  const std::string_view other_extension = other.substr(base);
  // The size test guards the step past the dot, and also keeps all_of from calling an extension
  // without letters lower case.
  const bool lower =
      other_extension.size() > 1 && std::all_of(other_extension.begin() + 1, other_extension.end(),
                                                [](char c) { return c >= 'a' && c <= 'z'; });
  std::string name(other.substr(0, base));
  for (const char c : extension) {
    name.push_back(lower && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return name;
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
          Severity::kError,
          directory + ": another run holds this board directory; nothing changed after waiting " +
              Seconds(lock.waited));
      throw RunEnded{0};
    case FileSystem::Lock::Outcome::kUnsupported:
      run.diagnostics.Line(Severity::kNotice, directory + ": cannot be locked (" + lock.reason +
                                                  "); going on without the lock");
      break;
  }
  // A busy directory has already left by the throw, so an empty result means only that the run
  // goes on unlocked.
  return std::move(lock.held);
}

BoardTargets LocateTargets(RunContext& run, const std::string& directory) {
  const Settings& settings = run.state.Settings;
  PerTarget<ProbedFile> found;
  // Both probes must be done before a name is chosen, since either target may need the other's
  // name on disk.
  for (const Target target : kTargets) {
    found[target] = FileProbe(run, settings.BoardDir + TargetName(settings, target));
  }
  BoardTargets board;
  board.directory = directory;
  for (const Target target : kTargets) {
    const ProbedFile& other = found[target == Target::kBbs ? Target::kScr : Target::kBbs];
    std::string path = found[target].path;
    // With both targets missing, the path stays as the probe gave it. Otherwise only the part
    // after the last slash is replaced, and in a copy, so the probe results stay intact for the
    // other target's turn.
    if (!found[target].exists && other.exists) {
      path.replace(FileNameAt(path), std::string::npos,
                   NameBeside(std::string_view(other.path).substr(FileNameAt(other.path)), target));
    }
    board.paths[target] = std::move(path);
  }
  return board;
}

}  // namespace talact
