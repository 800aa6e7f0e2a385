// A board on a sick host: directories that are read-only or missing, a target that is a
// directory, screens that cannot be read, a disk that fills up, a rename, a removal or a sync of
// the board that fails, a printer with no room. Each run ends as the steps say, with the number
// on the console and the reason on standard error, and leaves each display file as it was or
// replaced whole: a target is put in place only once every new one is written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/errors.h"
#include "hardening/board_snapshot.h"
#include "support/injected_faults.h"
#include "support/process.h"
#include "support/run_harness.h"
#include "support/unprivileged.h"
#include "swap/credit_lines.h"
#include "swap/swap_fixture.h"

namespace talact::testing {
namespace {

using namespace std::string_literals;
using Job = InjectedFaults::Job;

constexpr const char* kChristmas = "12-25-1992";
const std::string kOldBbs = "yesterday's screen\r\n";
const std::string kOldScr = "yesterday's ansi\r\n";

std::string Screen(const std::string& name) {
  return CrLf({"first line of " + name, "picture of " + name});
}

// What a display file holds after the run.
enum class After : std::uint8_t {
  kOld,       // the previous run's, untouched
  kCredited,  // today's screen with the credit line
  kLeft,      // not a file of ours (a directory): left as it was
};

struct FaultCase {
  const char* name;
  std::vector<InjectedFaults::Fault> faults;  // paths relative to the board's root
  void (*prepare)(RunHarness&);               // a real fault on the disk, or nullptr
  bool needs_permissions;  // the fault is made with permission bits, which stop no root run
  int error;               // the number the run ends with; 0: it goes on to its usual end
  const char* named;       // what the run's last line on standard error names
  const char* reason;      // the host's reason, on some line on standard error
  After bbs;
  After scr;
  // Where a row pins them: the console after the title screen, line by line; the number of
  // lines on standard error and the first of them, with the board's root taken out.
  std::vector<std::string> output = {};
  std::size_t lines = 0;
  const char* first = nullptr;
};

void PrintTo(const FaultCase& param, std::ostream* out) { *out << param.name; }

class FaultTest : public ::testing::TestWithParam<FaultCase> {
 protected:
  void SetUp() override {
    harness.WriteStandardBoard();
    for (const char* name : {"xmas.BBS", "xmas.SCR"})
      harness.dir.Write("HOL/"s + name, Screen(name));
    harness.dir.Write("BOARD/WELCOME.BBS", kOldBbs);
    harness.dir.Write("BOARD/WELCOME.SCR", kOldScr);
  }

  RunResult RunOver(FileSystem& files) {
    harness.clock.Set(kChristmas);
    return harness.RunOver(files);
  }
  // The same run in a child process as a user whom permission bits stop; nothing when it could
  // not be made (the test is skipped or failed).
  std::optional<RunResult> RunUnprivilegedOver(FileSystem& files) {
    const auto texts = AsUnprivileged(harness.dir.path(), [&] {
      const RunResult run = RunOver(files);
      std::vector<std::string> packed = {std::to_string(run.status), run.transcript};
      packed.insert(packed.end(), run.diagnostics.begin(), run.diagnostics.end());
      return packed;
    });
    if (!texts) return std::nullopt;
    RunResult result;
    result.status = std::stoi(texts->at(0));
    result.transcript = texts->at(1);
    result.diagnostics.assign(texts->begin() + 2, texts->end());
    return result;
  }

  void ExpectTarget(const std::string& relative, After after, const std::string& old_bytes,
                    const std::string& screen, std::string_view credit) {
    const std::string path = harness.dir.Path(relative);
    switch (after) {
      case After::kOld:
        EXPECT_EQ(harness.dir.Read(relative), old_bytes) << relative;
        break;
      case After::kCredited:
        EXPECT_EQ(harness.dir.Read(relative), CrLf({std::string(credit), "picture of " + screen}))
            << relative;
        break;
      case After::kLeft:
        EXPECT_TRUE(std::filesystem::is_directory(path)) << relative;
        break;
    }
  }

  RunHarness harness;
  InjectedFaults injected{harness.files};
};

TEST_P(FaultTest, EndsWithTheNumberAndLeavesEachTargetOldOrNew) {
  const FaultCase& param = GetParam();
  if (param.prepare != nullptr) param.prepare(harness);
  for (auto fault : param.faults) {
    fault.path_prefix = harness.dir.Path(fault.path_prefix);
    injected.faults.push_back(fault);
  }
  const Snapshot before = TakeSnapshot(harness.dir.path());
  std::optional<RunResult> run;
  if (param.needs_permissions) {
    run = RunUnprivilegedOver(injected);
    if (!run) return;
  } else {
    run = RunOver(injected);
  }
  const RunResult& result = *run;

  EXPECT_EQ(result.status, 1);
  if (param.error != 0) {
    const std::string shown =
        param.error == kNoTargetFile ? "TARGET FILE DOES NOT EXIST." : FormatNumber(param.error);
    const std::string last_row = shown.substr(0, shown.find_last_not_of(' ') + 1) + "\n";
    EXPECT_TRUE(result.transcript.size() >= last_row.size() &&
                result.transcript.substr(result.transcript.size() - last_row.size()) == last_row)
        << result.transcript;
  }
  if (!param.output.empty()) {
    EXPECT_TRUE(EndsWithSwapOutput(result.transcript, TranscriptOf(param.output)));
  }
  ASSERT_FALSE(result.diagnostics.empty());
  const std::string& last = result.diagnostics.back();
  if (param.error != 0) {
    EXPECT_EQ(last.rfind("error " + std::to_string(param.error) + ": ", 0), 0U) << last;
  }
  EXPECT_NE(last.find(harness.dir.Path(param.named)), std::string::npos) << last;
  std::string all;
  for (const auto& line : result.diagnostics) all += line + "\n";
  EXPECT_NE(all.find(param.reason), std::string::npos) << all;
  // Each line of a failure is an error, to the journal too (the child's run says no more).
  for (std::size_t i = 0; i < result.severities.size(); ++i) {
    const bool warning = result.diagnostics[i].rfind("warning", 0) == 0;
    EXPECT_EQ(result.severities[i], warning ? Severity::kWarning : Severity::kError)
        << result.diagnostics[i];
  }
  if (param.lines != 0) {
    EXPECT_EQ(result.diagnostics.size(), param.lines) << all;
  }
  if (param.first != nullptr) {
    std::string first = result.diagnostics.front();
    for (auto at = first.find(harness.dir.path() + "/"); at != std::string::npos;
         at = first.find(harness.dir.path() + "/")) {
      first.erase(at, harness.dir.path().size() + 1);
    }
    EXPECT_EQ(first, param.first);
  }

  ExpectTarget("BOARD/WELCOME.BBS", param.bbs, kOldBbs, "xmas.BBS", kBbsCredit);
  ExpectTarget("BOARD/WELCOME.SCR", param.scr, kOldScr, "xmas.SCR", kScrCredit);
  // Nothing else changed: no temporary left behind, no screen touched.
  EXPECT_TRUE(OnlyTargetsChanged(before, TakeSnapshot(harness.dir.path()),
                                 {"BOARD/WELCOME.BBS", "BOARD/WELCOME.SCR"}));
}

void MoveScreenDirectoryAway(RunHarness& harness) {
  auto lines = StandardConfig();
  lines[3] = "NOHOL";
  harness.WriteConfig(lines);
}
void MoveBoardDirectoryAway(RunHarness& harness) {
  auto lines = StandardConfig();
  lines[4] = "NOBOARD";
  harness.WriteConfig(lines);
}
void MakeBbsTargetADirectory(RunHarness& harness) {
  std::filesystem::remove(harness.dir.Path("BOARD/WELCOME.BBS"));
  harness.dir.MakeDir("BOARD/WELCOME.BBS/inside");
}
void MakeScrTargetADirectory(RunHarness& harness) {
  std::filesystem::remove(harness.dir.Path("BOARD/WELCOME.SCR"));
  harness.dir.MakeDir("BOARD/WELCOME.SCR");
}
void TurnAnsiOff(RunHarness& harness) { harness.WriteConfig(StandardConfig({}, /*ansi=*/false)); }
void MakeBoardReadOnly(RunHarness& harness) {
  std::filesystem::permissions(harness.dir.Path("BOARD"), std::filesystem::perms(0555));
}
void MakeScreenUnreadable(RunHarness& harness) {
  std::filesystem::permissions(harness.dir.Path("HOL/xmas.BBS"), std::filesystem::perms::none);
}

// The console of a holiday run up to its credit step, which says how it ends.
std::vector<std::string> HolidayOutput(const std::string& credits) {
  return {"XMAS.BBS", "XMAS.SCR", "One moment please...", "Adding credits to file...", credits};
}

// A copy that fails is reported on its own line, and the credit step then finds the .BBS
// target not replaced (250): nothing was put in place.
const FaultCase kFaultCases[] = {
    {"ReadOnlyBoard",
     {{Job::kOpenWrite, "BOARD/", EROFS}},
     nullptr,
     false,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "Read-only file system",
     After::kOld,
     After::kOld},
    {"BoardWithoutWritePermission",
     {{Job::kOpenWrite, "BOARD/", EACCES}},
     nullptr,
     false,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "Permission denied",
     After::kOld,
     After::kOld},
    {"ReadOnlyBoardByItsMode",
     {},
     MakeBoardReadOnly,
     true,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "Permission denied",
     After::kOld,
     After::kOld},
    {"UnreadableScreen",
     {{Job::kOpenRead, "HOL/xmas.BBS", EACCES}},
     nullptr,
     false,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "Permission denied",
     After::kOld,
     After::kOld},
    {"ScreenFailingHalfway",
     {{Job::kRead, "HOL/xmas.BBS", EIO, 10}},
     nullptr,
     false,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "Input/output error",
     After::kOld,
     After::kOld},
    {"UnreadableScreenByItsMode",
     {},
     MakeScreenUnreadable,
     true,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "Permission denied",
     After::kOld,
     After::kOld},
    {"NoRoomForTheBbsTarget",
     {{Job::kOpenWrite, "BOARD/WELCOME.BBS", ENOSPC}},
     nullptr,
     false,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "No space left on device",
     After::kOld,
     After::kOld,
     HolidayOutput("TARGET FILE DOES NOT EXIST."),
     2,
     "cannot copy HOL/xmas.BBS to BOARD/WELCOME.BBS: BOARD/WELCOME.BBS: No space left on device"},
    {"DiskFullDuringTheCopies",
     {{Job::kWrite, "BOARD/", ENOSPC, 10}},
     nullptr,
     false,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "No space left on device",
     After::kOld,
     After::kOld},
    {"DiskFullWhileWritingTheBbsTarget",
     {{Job::kWrite, "BOARD/WELCOME.BBS", ENOSPC, 10}},
     nullptr,
     false,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "No space left on device",
     After::kOld,
     After::kOld},
    // The .BBS target was written whole, and stays beside its target all the same.
    {"DiskFullWhileWritingTheScrTarget",
     {{Job::kWrite, "BOARD/WELCOME.SCR", ENOSPC, 10}},
     nullptr,
     false,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "No space left on device",
     After::kOld,
     After::kOld,
     HolidayOutput("TARGET FILE DOES NOT EXIST.")},
    {"ScrTargetNotReachingTheDisk",
     {{Job::kFinish, "BOARD/WELCOME.SCR", EIO}},
     nullptr,
     false,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "Input/output error",
     After::kOld,
     After::kOld},
    {"BbsTargetFailingAtItsRename",
     {{Job::kCommit, "BOARD/WELCOME.BBS", EIO}},
     nullptr,
     false,
     kNoTargetFile,
     "BOARD/WELCOME.BBS",
     "Input/output error",
     After::kOld,
     After::kOld},
    // Two renames are two steps: the first target is new by then, and the console says so.
    {"ScrTargetFailingAtItsRename",
     {{Job::kCommit, "BOARD/WELCOME.SCR", EIO}},
     nullptr,
     false,
     kNoTargetFile,
     "BOARD/WELCOME.SCR",
     "Input/output error",
     After::kCredited,
     After::kOld,
     HolidayOutput("#1 DONE, TARGET FILE DOES NOT EXIST."),
     2,
     "cannot replace BOARD/WELCOME.SCR: Input/output error"},
    // A target left out goes after the other is in place; a removal that fails is reported and
    // fails the run, after the console's usual end.
    {"LeftOutTargetThatCannotBeRemoved",
     {{Job::kRemove, "BOARD/WELCOME.SCR", EACCES}},
     TurnAnsiOff,
     false,
     0,
     "BOARD/WELCOME.SCR",
     "Permission denied",
     After::kCredited,
     After::kOld,
     {"XMAS.BBS", "One moment please...", "Adding credits to file...", "#1 DONE,"},
     1,
     "cannot remove BOARD/WELCOME.SCR: Permission denied"},
    // The targets are new, but whether they reached the disk is not known: the run says so.
    {"BoardDirectoryThatCannotBeSynced",
     {{Job::kSync, "BOARD", EIO}},
     nullptr,
     false,
     0,
     "BOARD",
     "Input/output error",
     After::kCredited,
     After::kCredited,
     HolidayOutput("#1 DONE, #2 DONE."),
     1,
     "cannot sync BOARD/: Input/output error"},
    // Directories that are not there or cannot be searched, and a target that is one: the run
    // ends before it writes anything.
    {"UnsearchableScreenDirectory",
     {{Job::kStat, "HOL/", EACCES}},
     nullptr,
     false,
     70,
     "HOL/TALACT.BBS",
     "Permission denied",
     After::kOld,
     After::kOld},
    {"MissingScreenDirectory",
     {},
     MoveScreenDirectoryAway,
     false,
     76,
     "NOHOL",
     "no such directory",
     After::kOld,
     After::kOld},
    {"MissingBoardDirectory",
     {},
     MoveBoardDirectoryAway,
     false,
     76,
     "NOBOARD",
     "no such directory",
     After::kOld,
     After::kOld},
    {"BbsTargetIsADirectory",
     {},
     MakeBbsTargetADirectory,
     false,
     75,
     "BOARD/WELCOME.BBS",
     "is a directory",
     After::kLeft,
     After::kOld},
    {"ScrTargetIsADirectory",
     {},
     MakeScrTargetADirectory,
     false,
     75,
     "BOARD/WELCOME.SCR",
     "is a directory",
     After::kOld,
     After::kLeft},
};

INSTANTIATE_TEST_SUITE_P(Faults, FaultTest, ::testing::ValuesIn(kFaultCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The real program, its printer a device with no room: the listing stops at the first line.
TEST(PrinterFaultBinaryTest, PrinterWithNoRoomShows27AndEndsTheRun) {
  RunHarness harness;
  harness.WriteStandardBoard();
  const std::string answer = "y\n";
  const ProcessResult result = RunProcess({TALACT_BINARY, "LIST"}, harness.dir.path(),
                                          {{"TALACT_PRINTER", "/dev/full"}}, &answer);
  EXPECT_EQ(result.status, 1) << result.out << result.err;
  EXPECT_NE(result.out.find("SEND TO PRINTER?"), std::string::npos) << result.out;
  const std::string last_row = "\n 27\n";
  ASSERT_GE(result.out.size(), last_row.size());
  EXPECT_EQ(result.out.substr(result.out.size() - last_row.size()), last_row) << result.out;
  EXPECT_EQ(result.err, "talact: error 27: /dev/full: No space left on device\n");
}

}  // namespace
}  // namespace talact::testing
