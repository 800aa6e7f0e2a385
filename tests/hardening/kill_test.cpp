// Kills the real program at each of its system calls in turn, with strace's fault injection,
// over a board whose display files are named in lower case: after every kill each target is as
// it was or as the finished run leaves it, never absent where it was there before and will be
// after, and the next run leaves the clean result with no temporary behind. Every run is on one
// fixed day, so that the boards written before each kill stay the same across midnight.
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

  Snapshot before_;
  Snapshot old_board_;
  Snapshot clean_;
  std::set<std::string> targets_;
};

TEST_P(KillTest, EveryTargetIsOldOrNewAfterAKillAtAnySystemCall) {
  if (::access(kStrace, X_OK) != 0) GTEST_SKIP() << "strace is not installed";
  const KillCase& param = GetParam();
  TempDir dir;
  TempDir traces;
  WriteBoard(dir, param);
  before_ = TakeSnapshot(dir.path());
  old_board_ = FilesBelow(dir.path(), "BOARD");

  const std::string trace = traces.Path("trace");
  const auto traced = RunProcess({kStrace, "-f", "-qq", "-o", trace, TALACT_BINARY, "-d", kDay},
                                 dir.path(), TracedEnvironment());
  if (traced.status != 0 && traced.err.find("ptrace") != std::string::npos) {
    GTEST_SKIP() << "this host allows no tracing: " << traced.err;
  }
  ASSERT_EQ(traced.status, 0) << traced.out << traced.err;
  clean_ = FilesBelow(dir.path(), "BOARD");
  std::string board_after;
  for (const auto& name : Names(clean_)) board_after += (board_after.empty() ? "" : " ") + name;
  ASSERT_EQ(board_after, param.board_after);
  for (const auto& name : Names(old_board_)) targets_.insert(name);
  for (const auto& name : Names(clean_)) targets_.insert(name);
  const std::vector<KillPoint> points = KillPoints(SystemCalls(traces.Read("trace")));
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
};

INSTANTIATE_TEST_SUITE_P(Runs, KillTest, ::testing::ValuesIn(kKillCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace talact::testing
