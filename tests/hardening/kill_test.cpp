// Kills the real program at each of its system calls in turn, with strace's fault injection,
// over a board whose display files are named in lower case: after every kill each target is as
// it was or as the finished run leaves it, never absent where it was there before and will be
// after, and the next run leaves the clean result with no temporary behind. A power cut is no
// kill: the trace of the run shows that each new file reaches the disk before its rename and the
// board directory after its renames and removals. Every run is on one fixed day, so that the
// boards written before each kill stay the same across midnight.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "hardening/real_board.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/text.h"

namespace talact::testing {
namespace {

constexpr const char* kStrace = "/usr/bin/strace";
constexpr const char* kDay = "2026-12-25";

struct KillCase {
  const char* name;
  std::string swap_count;
  std::vector<std::string> swap_files;
  bool holiday;                                              // XMAS is today's holiday
  std::vector<std::pair<std::string, std::string>> screens;  // in HOL/
  std::string board_after;                                   // the names in BOARD/ at the end
  std::string seasons = {};                                  // SEASONS.LST, when not empty
};

void PrintTo(const KillCase& param, std::ostream* out) { *out << param.name; }

std::string Screen(const std::string& name) {
  return CrLf({"@CLS@ first line of " + name, "picture of " + name, "more of " + name});
}

void WriteBoard(const TempDir& dir, const KillCase& param) {
  std::filesystem::remove_all(dir.Path("BOARD"));
  std::filesystem::remove_all(dir.Path("HOL"));
  std::vector<std::string> config = {"kills", "test", "WELCOME.BBS",   "HOL",
                                     "BOARD", "A",    param.swap_count};
  config.insert(config.end(), param.swap_files.begin(), param.swap_files.end());
  dir.Write("TALACT.CFG", CrLf(config));
  dir.Write("ONOFF.LST", AllBuiltinHolidaysOff());
  if (param.holiday) dir.Write("ADDHOL.LST", CrLf({"1225XMAS", ""}));
  if (!param.seasons.empty()) dir.Write("SEASONS.LST", param.seasons);
  for (const auto& [name, bytes] : param.screens) dir.Write("HOL/" + name, bytes);
  dir.Write("BOARD/welcome.bbs", "yesterday's screen\r\n");
  dir.Write("BOARD/welcome.scr", "yesterday's ansi\r\n");
}

// The system calls of a trace, in order, by name.
std::vector<std::string> SystemCalls(const std::string& trace) {
  std::vector<std::string> calls;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const auto start = line.find_first_not_of("0123456789 ");
    if (start == std::string::npos || line.compare(start, 3, "+++") == 0 ||
        line.compare(start, 3, "---") == 0 || line.find("resumed>") != std::string::npos) {
      continue;
    }
    calls.push_back(line.substr(start, line.find('(', start) - start));
  }
  return calls;
}

// One system call of a trace made with -y: its name, its arguments (a descriptor as "3</path>")
// and whether it succeeded.
struct TracedCall {
  std::string name;
  std::vector<std::string> arguments;
  bool failed = false;
};

// The calls named in `wanted`, in order.
std::vector<TracedCall> TracedCalls(const std::string& trace, const std::set<std::string>& wanted) {
  std::vector<TracedCall> calls;
  std::istringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    const auto start = line.find_first_not_of("0123456789 ");
    const auto open = line.find('(', start);
    const auto result = line.rfind(") = ");
    if (start == std::string::npos || open == std::string::npos || result == std::string::npos ||
        wanted.count(line.substr(start, open - start)) == 0) {
      continue;
    }
    TracedCall call{line.substr(start, open - start), {}, line.compare(result + 4, 2, "-1") == 0};
    // Commas inside quotes, brackets and descriptor paths do not part arguments.
    std::string argument;
    int depth = 0;
    bool quoted = false;
    for (std::size_t k = open + 1; k < result; ++k) {
      const char c = line[k];
      if (quoted) {
        if (c == '\\') argument += line[k++];
        quoted = c != '"';
      } else if (c == '"') {
        quoted = true;
      } else if (c == '(' || c == '[' || c == '{' || c == '<') {
        ++depth;
      } else if (c == ')' || c == ']' || c == '}' || c == '>') {
        --depth;
      } else if (c == ',' && depth == 0) {
        call.arguments.push_back(argument);
        argument.clear();
        ++k;  // the blank after the comma
        continue;
      }
      argument += c;
    }
    call.arguments.push_back(argument);
    calls.push_back(std::move(call));
  }
  return calls;
}

// The path an argument names: a descriptor's ("3</board/BOARD>"), or a quoted name, taken from
// `base` when it is relative. Without a trailing slash.
std::string PathOf(const std::string& argument, const std::string& base) {
  std::string path;
  if (const auto open = argument.find('<'); argument.front() != '"' && open != std::string::npos) {
    path = argument.substr(open + 1, argument.rfind('>') - open - 1);
  } else {
    path = argument.substr(1, argument.rfind('"') - 1);
    if (path.front() != '/') path = base + "/" + path;
  }
  path = std::filesystem::path(path).lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string ParentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

// What is out of order for durability in the trace of a run in `directory` with its display
// files in `board`: a file renamed over a target before it was synced after its last write, a
// target removed before the directory was synced after the renames, the directory not synced
// after the last rename or removal. Counts the renames into the board and the removals of its
// files.
std::string DurabilityFaults(const std::string& trace, const std::string& directory,
                             const std::string& board, int& renames, int& removals) {
  std::string faults;
  std::map<std::string, std::size_t> written;  // by file: the number of its last write
  std::map<std::string, std::size_t> synced;   // by file: the number of its last sync
  std::string unsynced;                        // the last change of the board not yet synced
  bool renamed_unsynced = false;
  const auto calls =
      TracedCalls(trace, {"write", "writev", "pwrite64", "pwritev", "pwritev2", "fsync",
                          "fdatasync", "rename", "renameat", "renameat2", "unlink", "unlinkat"});
  for (std::size_t k = 0; k < calls.size(); ++k) {
    const TracedCall& call = calls[k];
    const auto& arguments = call.arguments;
    if (call.failed || arguments.empty()) continue;
    const auto at = [&](std::size_t dir, std::size_t name) {
      return PathOf(arguments.at(name), PathOf(arguments.at(dir), directory));
    };
    if (call.name.find("write") != std::string::npos) {
      written[PathOf(arguments[0], directory)] = k;
    } else if (call.name.find("sync") != std::string::npos) {
      const std::string path = PathOf(arguments[0], directory);
      synced[path] = k;
      if (path == board) {
        unsynced.clear();
        renamed_unsynced = false;
      }
    } else if (call.name.find("rename") != std::string::npos) {
      const bool plain = call.name == "rename";
      const std::string from = plain ? PathOf(arguments[0], directory) : at(0, 1);
      const std::string to = plain ? PathOf(arguments.at(1), directory) : at(2, 3);
      if (ParentOf(to) != board) continue;
      ++renames;
      const auto sync = synced.find(from);
      const auto write = written.find(from);
      if (sync == synced.end() || (write != written.end() && write->second > sync->second)) {
        faults += from + " is renamed over " + to + " before it is synced\n";
      }
      unsynced = "the rename over " + to;
      renamed_unsynced = true;
    } else if (call.name.find("unlink") != std::string::npos) {
      const std::string path = call.name == "unlink" ? PathOf(arguments[0], directory) : at(0, 1);
      // A temporary left by a killed run goes without a sync: nothing needs it.
      if (ParentOf(path) != board || path.rfind(board + "/.talact-", 0) == 0) continue;
      ++removals;
      if (renamed_unsynced) {
        faults += path + " is removed before the directory is synced after " + unsynced + "\n";
      }
      unsynced = "the removal of " + path;
    }
  }
  if (!unsynced.empty()) faults += board + " is not synced after " + unsynced + "\n";
  return faults;
}

std::vector<std::string> Names(const Snapshot& files) {
  std::vector<std::string> names;
  for (const auto& [path, bytes] : files) names.push_back(path);
  return names;
}

// One system call of the run: the `nth` call of its name.
struct KillPoint {
  std::size_t index;
  std::string call;
  int nth;
};

// The calls to kill at: every one from a little before the lock of the board directory on, and
// every one before it too unless the run starts with many (a sanitized build), of which an even
// sample then stands for them. strace starts tracing inside the program's own execve, which it
// cannot strike.
std::vector<KillPoint> KillPoints(const std::vector<std::string>& calls) {
  constexpr std::size_t kLongStartUp = 200;
  constexpr std::size_t kStartUpSample = 40;
  const auto lock = std::find(calls.begin(), calls.end(), "flock") - calls.begin();
  const std::size_t file_work = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, lock - 5));
  const std::size_t step = file_work <= kLongStartUp ? 1 : file_work / kStartUpSample;
  std::vector<KillPoint> points;
  std::map<std::string, int> seen;
  for (std::size_t k = 0; k < calls.size(); ++k) {
    const int nth = ++seen[calls[k]];
    if (k == 0 && calls[k] == "execve") continue;
    if (k >= file_work || k % step == 0) points.push_back({k, calls[k], nth});
  }
  return points;
}

class KillTest : public ::testing::TestWithParam<KillCase> {
 protected:
  // What is wrong with the board after a kill at `point`, and after the next run; "" if nothing.
  std::string KillAt(const TempDir& dir, const KillPoint& point) const {
    const KillCase& param = GetParam();
    WriteBoard(dir, param);
    const auto run =
        RunProcess({kStrace, "-f", "-qq", "-o", "/dev/null", "-e",
                    "inject=" + point.call + ":signal=KILL:when=" + std::to_string(point.nth),
                    TALACT_BINARY, "-d", kDay},
                   dir.path(), TracedEnvironment());
    const std::string at = "after a kill at call " + std::to_string(point.index + 1) + " (" +
                           point.call + " #" + std::to_string(point.nth) + "): ";
    std::string faults;
    if (run.status != 128 + SIGKILL) faults += at + "the kill did not strike the run\n";

    const Snapshot board = FilesBelow(dir.path(), "BOARD");
    for (const auto& target : targets_) {
      const auto now = board.find(target);
      const auto was = old_board_.find(target);
      const auto will = clean_.find(target);
      if (now == board.end()) {
        if (was != old_board_.end() && will != clean_.end()) faults += at + target + " is gone\n";
      } else if (!(was != old_board_.end() && now->second == was->second) &&
                 !(will != clean_.end() && now->second == will->second)) {
        faults += at + target + " is neither old nor new\n";
      }
    }
    for (const auto& [path, bytes] : board) {
      if (targets_.count(path) == 0 && path.rfind("BOARD/.talact-", 0) != 0) {
        faults += at + path + " is there\n";
      }
    }
    // A target left out goes only once the others are in place.
    for (const auto& [path, bytes] : old_board_) {
      if (clean_.count(path) == 1 || board.count(path) == 1) continue;
      for (const auto& [kept, new_bytes] : clean_) {
        if (board.count(kept) == 0 || board.at(kept) != new_bytes) {
          faults += at + path + " is gone before " + kept + " is new\n";
        }
      }
    }

    const auto next = RunProgram(dir.path(), {}, {"-d", kDay});
    if (next.status != 0) faults += at + "the next run failed: " + next.err + "\n";
    if (FilesBelow(dir.path(), "BOARD") != clean_) {
      faults += at + "the next run leaves another board\n";
    }
    if (const auto others = OnlyTargetsChanged(before_, TakeSnapshot(dir.path()), targets_);
        !others) {
      faults += at + others.message() + "\n";
    }
    return faults;
  }

  // Writes the board of the case in `dir` and runs the program over it once, traced, each
  // descriptor with its path: the board before and after, and the trace. Skips where it cannot.
  void TraceCleanRun(const TempDir& dir) {
    if (::access(kStrace, X_OK) != 0) GTEST_SKIP() << "strace is not installed";
    const KillCase& param = GetParam();
    WriteBoard(dir, param);
    before_ = TakeSnapshot(dir.path());
    old_board_ = FilesBelow(dir.path(), "BOARD");

    const TempDir traces;
    const auto traced = RunProcess(
        {kStrace, "-f", "-qq", "-y", "-o", traces.Path("trace"), TALACT_BINARY, "-d", kDay},
        dir.path(), TracedEnvironment());
    if (traced.status != 0 && traced.err.find("ptrace") != std::string::npos) {
      GTEST_SKIP() << "this host allows no tracing: " << traced.err;
    }
    ASSERT_EQ(traced.status, 0) << traced.out << traced.err;
    trace_ = traces.Read("trace");
    clean_ = FilesBelow(dir.path(), "BOARD");
    std::string board_after;
    for (const auto& name : Names(clean_)) board_after += (board_after.empty() ? "" : " ") + name;
    ASSERT_EQ(board_after, param.board_after);
    for (const auto& name : Names(old_board_)) targets_.insert(name);
    for (const auto& name : Names(clean_)) targets_.insert(name);
  }

  Snapshot before_;
  Snapshot old_board_;
  Snapshot clean_;
  std::set<std::string> targets_;
  std::string trace_;
};

TEST_P(KillTest, EveryTargetIsOldOrNewAfterAKillAtAnySystemCall) {
  TempDir dir;
  TraceCleanRun(dir);
  if (IsSkipped() || HasFatalFailure()) return;
  const std::vector<KillPoint> points = KillPoints(SystemCalls(trace_));
  ASSERT_GT(points.size(), 50U);

  // Each kill is a run of its own on a board of its own: a few go at once.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1U, 4U);
  std::atomic<std::size_t> next{0};
  std::vector<std::string> faults(workers);
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w) {
    pool.emplace_back([&, w] {
      const TempDir board;
      for (std::size_t i = next++; i < points.size() && faults[w].empty(); i = next++) {
        faults[w] = KillAt(board, points[i]);
      }
    });
  }
  for (auto& worker : pool) worker.join();
  for (const auto& found : faults) EXPECT_EQ(found, "");
}

// Each new file is synced before it is renamed over its target, the board directory after the
// renames, a target left out is removed only after that, and the directory is synced again.
TEST_P(KillTest, SyncsEachFileBeforeItsRenameAndTheDirectoryAfterEachChange) {
  TempDir dir;
  TraceCleanRun(dir);
  if (IsSkipped() || HasFatalFailure()) return;
  const std::string board = std::filesystem::canonical(dir.Path("BOARD")).string();
  int renames = 0;
  int removals = 0;
  EXPECT_EQ(DurabilityFaults(trace_, std::filesystem::canonical(dir.path()).string(), board,
                             renames, removals),
            "");
  std::size_t left_out = 0;
  for (const auto& [path, bytes] : old_board_) left_out += clean_.count(path) == 0 ? 1 : 0;
  EXPECT_EQ(renames, static_cast<int>(clean_.size())) << trace_;
  EXPECT_EQ(removals, static_cast<int>(left_out)) << trace_;
}

const std::vector<std::pair<std::string, std::string>> kHolidayScreens = {
    {"XMAS.BBS", Screen("XMAS.BBS")},
    {"XMAS.SCR", Screen("XMAS.SCR")},
    {"TALACT.BBS", Screen("TALACT.BBS")},
};

const KillCase kKillCases[] = {
    {"HolidayPair", "0", {}, true, kHolidayScreens, "BOARD/welcome.bbs BOARD/welcome.scr"},
    // The .SCR target gets the screen, the .BBS target an empty file beside it.
    {"ScrPick",
     "1",
     {"WINTER.SCR"},
     false,
     {{"WINTER.SCR", Screen("WINTER.SCR")}, {"TALACT.BBS", Screen("TALACT.BBS")}},
     "BOARD/welcome.bbs BOARD/welcome.scr"},
    // No holiday screen at all: the default .BBS screen stands in (252) and, with no .SCR
    // screen either, the .SCR target goes once the .BBS one is in place.
    {"FallbackWithTheScrTargetRemoved",
     "0",
     {},
     true,
     {{"TALACT.BBS", Screen("TALACT.BBS")}},
     "BOARD/welcome.bbs"},
    // A winter over the year end holds the day: its one code's pair, as a holiday's.
    {"SeasonPair",
     "0",
     {},
     false,
     {{"SNOW.BBS", Screen("SNOW.BBS")},
      {"SNOW.SCR", Screen("SNOW.SCR")},
      {"TALACT.BBS", Screen("TALACT.BBS")}},
     "BOARD/welcome.bbs BOARD/welcome.scr",
     "1201-0229 SNOW\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Runs, KillTest, ::testing::ValuesIn(kKillCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact::testing
