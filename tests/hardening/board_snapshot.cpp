/*
 * Walks a directory tree into a sorted map, then compares two such maps in two passes: the first
 * finds entries removed or changed, the second those added. Both passes skip the targets, and the
 * faults gather in one string, so a failed assertion lists them together.
 */
#include "hardening/board_snapshot.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/text_case.h"

namespace fs = std::filesystem;

namespace talact::testing {
namespace {

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  // An empty file sets failbit on `bytes` here, yet str() still gives the empty string wanted.
  bytes << in.rdbuf();
  return bytes.str();
}

bool IsTarget(const std::string& path, const std::set<std::string>& targets) {
  for (const auto& target : targets) {
    // The set orders by exact case, so a plain lookup would miss BOARD/welcome.bbs for the target
    // BOARD/WELCOME.BBS.
    if (EqualsIgnoringCase(path, target)) return true;
  }
  return false;
}

// Names in a message: printable, and short even when a test made them huge.
std::string PrintablePath(const std::string& path) {
  std::string shown;
  for (const char c : path.substr(0, 120)) {
    const auto byte = static_cast<unsigned char>(c);
    shown += byte >= 0x20 && byte < 0x7F ? std::string(1, c) : "\\x" + std::to_string(byte);
  }
  return path.size() > 120 ? shown + "..." : shown;
}

}  // namespace

Snapshot TakeSnapshot(const std::string& root) {
  Snapshot snapshot;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string relative = fs::relative(it->path(), root).string();
    if (it->is_directory()) {
      // Gives even an empty directory an entry, so its coming or going shows.
      snapshot[relative] = kDirectoryEntry;
    } else {
      snapshot[relative] = ReadBytes(it->path());
    }
  }
  return snapshot;
}

::testing::AssertionResult OnlyTargetsChanged(const Snapshot& before, const Snapshot& after,
                                              const std::set<std::string>& targets) {
  std::string faults;
  for (const auto& [path, bytes] : before) {
    if (IsTarget(path, targets)) continue;
    const auto now = after.find(path);
    if (now == after.end()) {
      faults += "  removed: " + PrintablePath(path) + "\n";
    } else if (now->second != bytes) {
      faults += "  changed: " + PrintablePath(path) + "\n";
    }
  }
  for (const auto& [path, bytes] : after) {
    // Keys match by exact case: a non-target renamed from a.txt to A.txt is listed as removed and
    // as added.
    if (before.count(path) == 0 && !IsTarget(path, targets)) {
      faults += "  added: " + PrintablePath(path) + "\n";
    }
  }
  if (faults.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "files outside the targets were touched:\n" << faults;
}

}  // namespace talact::testing
