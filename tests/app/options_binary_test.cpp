// The options as a sysop types them: the built program in its own process.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "hardening/board_snapshot.h"
#include "support/faketime.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

using testing::ProcessResult;
using testing::RunProcess;
using testing::Snapshot;
using testing::TakeSnapshot;
using testing::TempDir;
using testing::TracedEnvironment;

// A copy of the example board in `dir`/board, with an empty ADDHOL.LST that any probe of it
// would remove.
std::string CopyExampleBoard(const TempDir& dir) {
  std::filesystem::copy(std::string(TALACT_SOURCE_DIR) + "/example/board", dir.Path("board"),
                        std::filesystem::copy_options::recursive);
  return dir.Path("board");
}

ProcessResult Talact(const std::vector<std::string>& arguments, const std::string& directory) {
  std::vector<std::string> argv = {TALACT_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return RunProcess(argv, directory, {{"LC_ALL", "C"}, {"TZ", "UTC"}});
}

// The program under strace when it can trace, writing each call of `calls` to `trace`; `traced`
// says whether it could.
ProcessResult TalactTraced(const std::vector<std::string>& arguments, const std::string& directory,
                           const std::string& calls, const std::string& trace, bool& traced) {
  std::vector<std::string> argv = {TALACT_BINARY};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  traced = RunProcess({"strace", "-o", "/dev/null", "true"}, "/").status == 0;
  if (traced) {
    argv.insert(argv.begin(), {"strace", "-f", "-qq", "-e", "trace=" + calls, "-o", trace});
  }
  // Leaks are checked by the untraced runs.
  auto environment = TracedEnvironment();
  environment.insert({{"LC_ALL", "C"}, {"TZ", "UTC"}});
  return RunProcess(argv, directory, environment);
}

// What a run on 5 November, the operator's BONF, which has no screens, says on standard error.
std::string BonfireWarnings(const std::string& board) {
  return "talact: warning 252: " + board +
         "/HOL/BONF.BBS: the holiday screen is missing or empty; writing TALACT.BBS instead\n"
         "talact: warning: " +
         board +
         "/HOL/BONF.SCR: the holiday screen is missing or empty; writing TALACT.SCR instead\n";
}

struct RefusedCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* says;  // part of the one line on standard error
};
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

const RefusedCase kRefusedCases[] = {
    {"MisspeltLong", {"--lsit"}, "unrecognized option '--lsit'; see 'talact --help'"},
    {"UnknownShort", {"-x"}, "invalid option -- 'x'; see 'talact --help'"},
    {"ControlsInTheWord",
     {"--x\x1b[H\x9bH\xc2\x9bK\xe2\x94\x80"},
     "unrecognized option '--x?[H?H?K\xe2\x94\x80'"},
    {"UnknownAfterTheWord", {"LIST", "-q", "-x"}, "invalid option -- 'x'; see 'talact --help'"},
    {"NoRealDay", {"-d", "2026-02-30", "CHECK"}, "invalid date '2026-02-30'"},
    {"YearZero", {"--date=0000-12-25"}, "invalid date '0000-12-25'"},
    {"MissingValue", {"-q", "--date"}, "option '--date' requires an argument; see 'talact --help'"},
    {"NamedDayInCapitals", {"--date=Tomorrow"}, "invalid date 'Tomorrow'"},
    {"DaysWithALeadingZero", {"-d", "+07"}, "invalid date '+07'"},
    {"DaysPastTenYears", {"-qd-3661"}, "invalid date '-3661'"},
    {"DirectoryMissing",
     {"-q", "-C", "no-such-dir"},
     "talact: cannot enter directory 'no-such-dir': No such file or directory"},
    {"DirectoryIsAFile",
     {"--directory=notes.txt"},
     "talact: cannot enter directory 'notes.txt': Not a directory"},
};

class RefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// Refused before any setup file is opened: one line, exit status 2, the board as it was.
TEST_P(RefusedTest, OneLineStatusTwoAndNoFileReadOrChanged) {
  const RefusedCase& c = GetParam();
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  dir.Write("board/ADDHOL.LST", "");
  dir.Write("board/notes.txt", "not a directory\n");
  const Snapshot before = TakeSnapshot(board);

  // Traced when it can be, to see each name the program looks at.
  bool traced = false;
  const ProcessResult result = TalactTraced(c.arguments, board, "%file", dir.Path("trace"), traced);

  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err.rfind("talact: ", 0), 0U) << result.err;
  EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  EXPECT_EQ(TakeSnapshot(board), before);
  if (!traced) GTEST_SKIP() << "strace cannot trace here: the names looked at are not checked";
  const std::string trace = dir.Read("trace");
  for (const char* name : {"TALACT.", "ONOFF", "ADDHOL", "HOL/", "BOARD"}) {
    EXPECT_EQ(trace.find(name), std::string::npos) << name << " was looked at:\n" << trace;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedTest, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The cron line: from anywhere, quiet, on a day of choice. Standard output stays empty, and
// standard error speaks only on a day with a repair.
TEST(OptionsBinaryTest, QuietRunInAnotherDirectorySpeaksOnlyOfRepairs) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const auto christmas = Talact({"-q", "-C", dir.path(), "--date=2026-12-25", "-C", "board"}, "/");
  EXPECT_EQ(christmas.status, 0) << christmas.err;
  EXPECT_EQ(christmas.out, "");
  EXPECT_EQ(christmas.err, "");
  const std::string target = dir.Read("board/BOARD/WELCOME.BBS");
  EXPECT_EQ(target.substr(target.find("\r\n")), [&] {
    const std::string screen = dir.Read("board/HOL/xmas.BBS");
    return screen.substr(screen.find("\r\n"));
  }());

  // 5 November is the operator's BONF, which has no screens.
  const auto bonfire = Talact({"-d", "2026-11-05", "-q"}, board);
  EXPECT_EQ(bonfire.status, 0) << bonfire.err;
  EXPECT_EQ(bonfire.out, "");
  EXPECT_EQ(bonfire.err, BonfireWarnings(board));
}

// On the example board: the plan of Christmas Day, then a quiet one of the operator's BONF,
// which has no screens, that says only its warnings. Neither takes the board's lock nor opens a
// file for writing, nor makes, renames or removes one.
TEST(OptionsBinaryTest, DryRunSaysWhatItWouldDoAndChangesNothing) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const Snapshot before = TakeSnapshot(board);
  const std::string calls = "%file,flock";
  bool traced = false;
  const auto christmas =
      TalactTraced({"--dry-run", "-d", "2026-12-25"}, board, calls, dir.Path("trace"), traced);
  EXPECT_EQ(christmas.status, 0) << christmas.err;
  EXPECT_EQ(christmas.err, "");
  for (const std::string& line :
       {std::string("DECEMBER 25, 2026\n"), std::string("\nToday's holiday: 10 xmas, built in\n"),
        "\nWould copy " + board + "/HOL/xmas.BBS\n        to " + board + "/BOARD/WELCOME.BBS\n",
        "\nWould copy " + board + "/HOL/xmas.SCR\n        to " + board + "/BOARD/WELCOME.SCR\n"}) {
    EXPECT_NE(christmas.out.find(line), std::string::npos) << line << " in:\n" << christmas.out;
  }
  EXPECT_EQ(christmas.out.find("DONE"), std::string::npos) << christmas.out;

  const auto bonfire =
      TalactTraced({"-qn", "--date=2026-11-05"}, board, calls, dir.Path("quiet-trace"), traced);
  EXPECT_EQ(bonfire.status, 0) << bonfire.err;
  EXPECT_EQ(bonfire.out, "");
  EXPECT_EQ(bonfire.err, BonfireWarnings(board));
  EXPECT_EQ(TakeSnapshot(board), before);
  if (!traced) GTEST_SKIP() << "strace cannot trace here: the calls made are not checked";
  for (const char* trace : {"trace", "quiet-trace"}) {
    const std::string calls_made = dir.Read(trace);
    for (const char* change : {"flock(", "O_WRONLY", "O_RDWR", "O_CREAT", "rename", "unlink",
                               "mkdir", " link(", " linkat(", "chmod", "chown", "truncate"}) {
      EXPECT_EQ(calls_made.find(change), std::string::npos) << change << " in:\n" << calls_made;
    }
  }
}

// A code of the operator's that holds 8-bit CSI, alone and as a UTF-8 character, reaches
// standard error without it.
TEST(OptionsBinaryTest, ControlsInTheSetupReachStandardErrorAsQuestionMarks) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  dir.Write("board/ADDHOL.LST", "1105\xc2\x9b\x9bX\r\n");
  const auto result = Talact({"-qn", "--date=2026-11-05"}, board);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find(board + "/HOL/??X.BBS: the holiday screen is missing"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(result.err.find('\x9b'), std::string::npos) << result.err;
}

// A day counted from the clock's today, which faketime sets: the day after Christmas Eve and three
// days before the 28th are both Christmas Day.
TEST(OptionsBinaryTest, DaysFromTodayCountFromTheClock) {
  if (!testing::FaketimeInstalled()) GTEST_SKIP() << "faketime is not installed";
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  struct Day {
    const char* clock;
    std::vector<std::string> date;
  };
  for (const Day& day :
       {Day{"2026-12-24 12:00:00", {"-d", "tomorrow"}}, Day{"2026-12-28 12:00:00", {"-d", "-3"}},
        Day{"2026-12-25 12:00:00", {"--date=today"}}}) {
    SCOPED_TRACE(day.clock);
    std::vector<std::string> argv = {"faketime", day.clock, TALACT_BINARY, "-n"};
    argv.insert(argv.end(), day.date.begin(), day.date.end());
    auto environment = testing::FaketimeEnvironment();
    environment.insert({{"LC_ALL", "C"}, {"TZ", "UTC"}});
    const auto result = RunProcess(argv, board, environment);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("DECEMBER 25, 2026\n"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("\nToday's holiday: 10 xmas, built in\n"), std::string::npos)
        << result.out;
  }
}

TEST(OptionsBinaryTest, WordsAfterDoubleDashAreCommandWords) {
  TempDir dir;
  const std::string board = CopyExampleBoard(dir);
  const auto result = Talact({"-d", "2026-12-25", "--", "-x"}, board);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("#1 DONE, #2 DONE."), std::string::npos) << "a swap run:\n"
                                                                     << result.out;
}

TEST(OptionsBinaryTest, ShortHelpIsTheLongOne) {
  const auto help = Talact({"--help"}, "/");
  EXPECT_EQ(help.status, 0);
  const auto short_help = Talact({"LIST", "-h", "--lsit"}, "/");
  EXPECT_EQ(short_help.status, 0);
  EXPECT_EQ(short_help.out, help.out);
}

}  // namespace
}  // namespace talact
