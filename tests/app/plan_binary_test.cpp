// --plan as a sysop types it: the built program in its own process, on a copy of the example
// board.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "hardening/board_snapshot.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

using testing::ProcessResult;
using testing::RunProcess;
using testing::TempDir;

// Each test runs on its own copy, so the example in the source tree keeps its files whatever the
// program does.
std::string CopyExampleBoard(const TempDir& dir) {
  std::filesystem::copy(std::string(TALACT_SOURCE_DIR) + "/example/board", dir.Path("board"),
                        std::filesystem::copy_options::recursive);
  return dir.Path("board");
}

// The program, under strace when `trace` is given and strace can trace here.
ProcessResult Talact(const std::vector<std::string>& arguments, const std::string& directory,
                     const std::string& trace = {}) {
  std::vector<std::string> argv = {TALACT_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // The plain run gets an empty map and the traced one the settings of TracedEnvironment(). The
  // insert below adds only keys that are absent, so a value already in the map wins.
  auto environment =
      trace.empty() ? std::map<std::string, std::string>{} : testing::TracedEnvironment();
  environment.insert({{"LC_ALL", "C"}, {"TZ", "UTC"}});
  if (!trace.empty()) {
    // The command goes in front, so strace starts the program and passes on its exit status. With
    // -o the calls go to the file, which keeps result.err the program's own, and each run
    // overwrites the last trace.
    argv.insert(argv.begin(), {"strace", "-f", "-qq", "-e", "trace=%file,flock", "-o", trace});
  }
  return RunProcess(argv, directory, environment);
}

// A trial run of true, because strace can be installed and still be denied tracing.
bool CanTrace() { return RunProcess({"strace", "-o", "/dev/null", "true"}, "/").status == 0; }

struct RefusedCase {
  // Becomes the test's suffix, so it must be unique and hold only letters, digits and underscores.
  const char* name;
  std::vector<std::string> arguments;
  const char* says;
};
// GoogleTest finds this by argument type and prints the case's name instead of the struct's bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

// The value of --plan is taken only after '=', so in "--plan 30" the 30 is a command word. The
// range counts its first day: from 9999-12-01, 31 days end on 9999-12-31 and the 32nd passes it.
const RefusedCase kRefusedCases[] = {
    {"DaysAsAWord", {"--plan", "30"}, "a command word with --plan: '30'"},
    {"CommandWord", {"LIST", "--plan=30"}, "a command word with --plan: 'LIST'"},
    {"NoDays", {"--plan=0"}, "invalid number of days '0'"},
    {"TooManyDays",
     {"--plan=3661"},
     "invalid number of days '3661': a whole number from 1 to 3660"},
    {"NotANumber", {"--plan=3x"}, "invalid number of days '3x'"},
    {"EmptyDays", {"--plan="}, "invalid number of days ''"},
    {"FormatAlone", {"--format=json"}, "--format is only for --plan"},
    {"UnknownFormat", {"--plan", "--format=xml"}, "invalid format 'xml': text, json, ics or onoff"},
    {"ShowOfARange", {"--plan=7", "--show"}, "--show is for a run of one day, not for --plan"},
    {"PastTheLastDay", {"-d", "9999-12-01", "--plan=32"}, "passes 9999-12-31"},
};

class PlanRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// Refused before any setup file is read: one line, exit status 2, nothing on standard output.
TEST_P(PlanRefusedTest, OneLineAndStatusTwo) {
  const RefusedCase& c = GetParam();
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const bool traced = CanTrace();
  // An empty path means an untraced run: the status and message are still checked, only the names
  // looked at are not.
  const ProcessResult result = Talact(c.arguments, board, traced ? dir.Path("trace") : "");
  EXPECT_EQ(result.status, 2) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("; see 'talact --help'\n"), std::string::npos) << result.err;
  // The first newline must be the last character, which makes it one line. Empty output would pass
  // here as well, since npos equals size() - 1 at size 0; the searches above exclude it.
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  if (traced) {
    const std::string trace = dir.Read("trace");
    for (const char* name : {"TALACT.", "ONOFF", "ADDHOL", "HOL/"}) {
      EXPECT_EQ(trace.find(name), std::string::npos) << name << " was looked at:\n" << trace;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlanRefusedTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A year of the example board, in every format: no lock, nothing opened for writing, nothing
// made, renamed or removed, and the board as it was.
TEST(PlanBinaryTest, ChangesNothing) {
  if (!CanTrace()) GTEST_SKIP() << "strace cannot trace here";
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const testing::Snapshot before = testing::TakeSnapshot(board);
  for (const char* format : {"text", "json", "ics", "onoff"}) {
    SCOPED_TRACE(format);
    // A bare --plan covers 365 days, here 2026-06-01 to 2027-05-31, so Christmas falls inside.
    const ProcessResult result =
        Talact({"--plan", "-d", "2026-06-01", std::string("--format=") + format}, board,
               dir.Path("trace"));
    EXPECT_NE(result.out, "");
    EXPECT_EQ(result.status, std::string(format) == "onoff" ? 0 : 1) << result.err;
    const std::string calls = dir.Read("trace");
    // Shows that the trace recorded the work; on an empty trace the searches below would all pass.
    EXPECT_NE(calls.find("xmas.BBS"), std::string::npos) << "the screens were looked at";
    // The space before link( keeps readlink( from matching.
    for (const char* change : {"flock(", "O_WRONLY", "O_RDWR", "O_CREAT", "rename", "unlink",
                               "mkdir", " link(", " linkat(", "chmod", "chown", "truncate"}) {
      EXPECT_EQ(calls.find(change), std::string::npos) << change << " in:\n" << calls;
    }
  }
  // Compares the end state after all four formats; a file made and removed again would show only
  // in the traces.
  EXPECT_EQ(testing::TakeSnapshot(board), before);
}

}  // namespace
}  // namespace talact
