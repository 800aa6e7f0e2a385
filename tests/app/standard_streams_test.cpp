// The program's standard streams as cron, a shell pipeline or a broken disk leave them: a console
// nobody can write, a reader that went away, descriptors closed, a terminal to give back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "hardening/real_board.h"
#include "support/process.h"
#include "support/run_harness.h"
#include "support/temp_dir.h"

extern char** environ;  // NOLINT

namespace talact {
namespace {

using testing::ProcessResult;
using testing::RunHarness;
using testing::RunProcess;

constexpr const char* kCredit = "@0F@@CLS@@0F@Talact Ver2.0";

// The program with standard output on a pipe whose reader is gone before it starts, its signals
// as a shell leaves them (SIGPIPE fatal), in `directory`, under the C locale.
ProcessResult RunIntoClosedPipe(const std::vector<std::string>& words,
                                const std::string& directory) {
  testing::TempDir io;
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) throw std::runtime_error("no pipe");
  ::close(pipe_fds[0]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  const std::string err = io.Path("err");
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> argv_strings = {TALACT_BINARY};
  argv_strings.insert(argv_strings.end(), words.begin(), words.end());
  std::vector<char*> argv;
  for (auto& word : argv_strings) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_strings = {"LC_ALL=C"};
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string_view(*e).rfind("LC_ALL=", 0) != 0) env_strings.emplace_back(*e);
  }
  std::vector<char*> envp;
  for (auto& entry : env_strings) envp.push_back(entry.data());
  envp.push_back(nullptr);

  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, TALACT_BINARY, &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(pipe_fds[1]);
  if (spawned != 0) throw std::runtime_error("cannot start the program");
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
  }
  ProcessResult result;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.err = io.Read("err");
  return result;
}

// The program in `directory` through `sh -c`, so that `redirect` can set its streams up.
ProcessResult RunRedirected(const std::vector<std::string>& words, const std::string& directory,
                            const std::string& redirect,
                            const std::map<std::string, std::string>& environment = {},
                            const std::string* input = nullptr) {
  std::vector<std::string> argv = {"/bin/sh", "-c", "exec \"$0\" \"$@\" " + redirect,
                                   TALACT_BINARY};
  argv.insert(argv.end(), words.begin(), words.end());
  auto env = environment;
  env.emplace("LC_ALL", "C");
  return RunProcess(argv, directory, env, input);
}

struct LostConsoleCase {
  const char* name;
  std::vector<std::string> words;
  bool closed_pipe;  // else /dev/full
  int status;
  const char* err;
};
void PrintTo(const LostConsoleCase& c, std::ostream* out) { *out << c.name; }

constexpr const char* kFull = "talact: write error on standard output: No space left on device\n";
constexpr const char* kBroken = "talact: write error on standard output: Broken pipe\n";

const LostConsoleCase kLostConsoleCases[] = {
    {"SwapOnFullDisk", {}, false, 1, kFull},
    {"ListOnFullDisk", {"LIST"}, false, 1, kFull},
    {"CheckOnFullDisk", {"CHECK"}, false, 1, kFull},
    {"HelpOnFullDisk", {"--help"}, false, 1, kFull},
    {"VersionOnFullDisk", {"--version"}, false, 1, kFull},
    {"SwapIntoClosedPipe", {}, true, 1, kBroken},
    // A report that nobody reads to the end ends quietly, as GNU tools do.
    {"ListIntoClosedPipe", {"LIST"}, true, 0, ""},
    {"CheckIntoClosedPipe", {"CHECK"}, true, 0, ""},
    {"HelpIntoClosedPipe", {"--help"}, true, 0, ""},
    {"VersionIntoClosedPipe", {"--version"}, true, 0, ""},
};

class LostConsoleTest : public ::testing::TestWithParam<LostConsoleCase> {};

TEST_P(LostConsoleTest, IsReportedOnceAtTheEndAndTheFileWorkIsDone) {
  const auto& c = GetParam();
  RunHarness harness;
  harness.WriteStandardBoard();
  // Every holiday off: the run takes the default pair and warns of nothing, whatever the date.
  harness.dir.Write("ONOFF.LST", testing::AllBuiltinHolidaysOff());
  harness.dir.Write("BOARD/WELCOME.BBS", "yesterday\r\n");
  const ProcessResult result = c.closed_pipe
                                   ? RunIntoClosedPipe(c.words, harness.dir.path())
                                   : RunRedirected(c.words, harness.dir.path(), ">/dev/full");
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.err, c.err);
  const std::string target = harness.dir.Read("BOARD/WELCOME.BBS");
  if (c.words.empty()) {
    EXPECT_EQ(target.rfind(kCredit, 0), 0U) << "the targets are in place all the same: " << target;
  } else {
    EXPECT_EQ(target, "yesterday\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, LostConsoleTest, ::testing::ValuesIn(kLostConsoleCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ClosedDescriptorsTest, APrinterFileNeverTakesTheConsolesPlace) {
  RunHarness harness;
  harness.WriteStandardBoard();
  const std::string answer = "Y\n";
  const ProcessResult result =
      RunRedirected({"LIST"}, harness.dir.path(), ">&-",
                    {{"TALACT_PRINTER", harness.dir.Path("paper")}}, &answer);
  EXPECT_EQ(result.status, 0) << result.err;
  const std::string paper = harness.dir.Read("paper");
  EXPECT_NE(paper.find("HOLIDAY #"), std::string::npos) << paper;
  EXPECT_EQ(paper.find("SEND TO PRINTER"), std::string::npos) << "console text on paper";
}

TEST(ClosedDescriptorsTest, ARunWithoutInputOrErrorStreamStillEndsWithItsStatus) {
  testing::TempDir dir;  // no TALACT.CFG: error 255
  const ProcessResult result = RunRedirected({}, dir.path(), "<&- 2>&-");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "TRY CREATING A .CFG FILE.  THANKS. ERROR # 255\n 255\n");
}

// A console closed before the run is /dev/null to it: its text goes nowhere and fails nothing,
// while the files the run opens in its place (the board directory for its lock, the screens)
// leave the targets whole.
TEST(ClosedDescriptorsTest, AConsoleClosedAtTheStartTakesItsTextAsDevNullWould) {
  RunHarness harness;
  harness.WriteStandardBoard();
  harness.dir.Write("ADDHOL.LST", testing::HolidayTodayList("GONE"));  // a holiday without screens
  const ProcessResult result = RunRedirected({}, harness.dir.path(), ">&-");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err.find("write error"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("GONE.BBS"), std::string::npos) << result.err;
  const std::string bbs = harness.dir.Read("BOARD/WELCOME.BBS");
  EXPECT_EQ(bbs.rfind(kCredit, 0), 0U) << bbs;
  EXPECT_NE(bbs.find("default bbs line 2"), std::string::npos) << bbs;
  EXPECT_EQ(bbs.find("DONE"), std::string::npos) << bbs;
  EXPECT_EQ(RunRedirected({"--version"}, harness.dir.path(), ">&-").status, 0);
}

// Open but not for writing is no closed descriptor: that console is lost, and said so.
TEST(ClosedDescriptorsTest, AStandardOutputOpenOnlyForReadingIsAFailedWrite) {
  testing::TempDir dir;
  const ProcessResult result = RunRedirected({"--version"}, dir.path(), "1</dev/null");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "talact: write error on standard output: Bad file descriptor\n");
}

// A real terminal (a pseudo-terminal of `script`), its raw bytes captured.
ProcessResult RunOnTerminal(const std::string& directory, const std::string& term) {
  return RunProcess({"script", "-qec", TALACT_BINARY, "/dev/null"}, directory,
                    {{"TERM", term}, {"LC_ALL", "C"}});
}

TEST(TerminalTest, ColoursAreTheTerminalsOwnAgainAtTheEndAndADumbOneGetsNoEscapes) {
  if (!testing::Installed("script")) {
    GTEST_SKIP() << "script is not installed";
  }
  RunHarness harness;
  harness.WriteStandardBoard();
  const ProcessResult colour = RunOnTerminal(harness.dir.path(), "xterm");
  ASSERT_EQ(colour.status, 0) << colour.out;
  const auto last_escape = colour.out.rfind('\x1b');
  ASSERT_NE(last_escape, std::string::npos) << "colours on a terminal";
  EXPECT_EQ(colour.out.compare(last_escape, 4, "\x1b[0m"), 0) << colour.out.substr(last_escape);

  const ProcessResult dumb = RunOnTerminal(harness.dir.path(), "dumb");
  ASSERT_EQ(dumb.status, 0) << dumb.out;
  EXPECT_NE(dumb.out.find("Adding credits to file..."), std::string::npos) << dumb.out;
  EXPECT_EQ(dumb.out.find('\x1b'), std::string::npos) << dumb.out;
}

}  // namespace
}  // namespace talact
