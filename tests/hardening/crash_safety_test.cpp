// Kills the real program at many points of a swap run: a display file is never left half
// written, and the next run leaves the board as a clean run would, with no temporary behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "support/faketime.h"
#include "support/process.h"
#include "support/run_harness.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

constexpr const char* kCreditBbs =
    "@0F@@CLS@@0F@Talact Ver2.0 Holiday Screen Swapper by Maro Quillet";

// The clock library goes into the program itself, so that a kill reaches the program.
std::map<std::string, std::string> ChristmasEnvironment() {
  return testing::PreloadedClockAt("2026-12-25 08:00:00");
}

// A board whose Christmas screens are large enough for a run to take a while.
void WriteBoard(const testing::TempDir& dir) {
  dir.Write("TALACT.CFG", testing::CrLf(testing::StandardConfig()));
  dir.Write("ONOFF.LST", testing::CrLf(std::vector<std::string>(102, "ON")));
  std::string big;
  for (int i = 0; i < 60000; ++i) big += "@0E@\xDB\xDB line " + std::to_string(i) + "\r\n";
  dir.Write("HOL/xmas.BBS", "@CLS@first line\r\n" + big);
  dir.Write("HOL/xmas.SCR", "\x1b[2Jfirst line\r\n" + big);
  dir.Write("HOL/TALACT.BBS", "default\r\n");
  dir.Write("BOARD/WELCOME.BBS", "old bbs\r\n");
  dir.Write("BOARD/WELCOME.SCR", "old scr\r\n");
}

std::vector<std::string> Command() { return {TALACT_BINARY}; }

pid_t Start(const std::string& directory) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  std::vector<std::string> words = Command();
  std::vector<char*> argv;
  for (auto& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = testing::MergedEnvironment(ChristmasEnvironment());
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits for the program and gives its exit status (128 + signal when killed).
int Reap(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  testing::RemoveClockLeftovers(pid);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int RunToEnd(const std::string& directory) { return Reap(Start(directory)); }

TEST(CrashSafetyTest, KilledRunsLeaveOnlyWholeDisplayFiles) {
  if (ChristmasEnvironment().empty()) GTEST_SKIP() << "libfaketime is not installed";
  testing::TempDir clean;
  WriteBoard(clean);
  ASSERT_EQ(RunToEnd(clean.path()), 0);
  const std::string new_bbs = clean.Read("BOARD/WELCOME.BBS");
  const std::string new_scr = clean.Read("BOARD/WELCOME.SCR");
  ASSERT_EQ(new_bbs.rfind(kCreditBbs, 0), 0U);
  const std::string copied_bbs = clean.Read("HOL/xmas.BBS");
  const std::string copied_scr = clean.Read("HOL/xmas.SCR");

  testing::TempDir dir;
  WriteBoard(dir);
  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(RunToEnd(dir.path()), 0);
  const auto run_time = std::chrono::steady_clock::now() - start;
  WriteBoard(dir);

  constexpr int kKills = 40;
  int cut_short = 0;  // kills that stopped a run before its end
  for (int i = 0; i < kKills; ++i) {
    const pid_t pid = Start(dir.path());
    std::this_thread::sleep_for(run_time * i / kKills);
    ::kill(pid, SIGKILL);
    Reap(pid);
    if (!dir.Exists("BOARD/WELCOME.SCR") || dir.Read("BOARD/WELCOME.SCR") != new_scr) ++cut_short;
    for (const auto& [name, old_bytes, copied, credited] :
         {std::tuple{"BOARD/WELCOME.BBS", std::string("old bbs\r\n"), copied_bbs, new_bbs},
          std::tuple{"BOARD/WELCOME.SCR", std::string("old scr\r\n"), copied_scr, new_scr}}) {
      if (!dir.Exists(name)) continue;
      const std::string bytes = dir.Read(name);
      EXPECT_TRUE(bytes == old_bytes || bytes == copied || bytes == credited)
          << name << " after a kill at step " << i << ": " << bytes.size() << " bytes";
    }
  }
  EXPECT_GT(cut_short, 0) << "no kill reached the program before it ended";
  EXPECT_EQ(RunToEnd(dir.path()), 0);
  EXPECT_EQ(dir.Read("BOARD/WELCOME.BBS"), new_bbs);
  EXPECT_EQ(dir.Read("BOARD/WELCOME.SCR"), new_scr);
  EXPECT_EQ(dir.List("BOARD"), "WELCOME.BBS WELCOME.SCR") << "no temporary left behind";
}

}  // namespace
}  // namespace talact
