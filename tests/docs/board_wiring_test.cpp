// What the README's "Using it with your board" says a caller sees: the .SCR target sent as it is
// by a board that expands no @-codes in an ANSI file, shown by a real terminal (tmux).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"
#include "support/text.h"

namespace talact {
namespace {

using testing::ProcessResult;
using testing::RunProcess;

// A tmux server of the test's own, on a socket inside its directory; killed on every way out.
class Tmux {
 public:
  explicit Tmux(std::string directory)
      : directory_(std::move(directory)), socket_(directory_ + "/tmux.sock") {}
  ~Tmux() { Command({"kill-server"}); }
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  ProcessResult Command(const std::vector<std::string>& words) const {
    std::vector<std::string> argv = {"tmux", "-S", socket_, "-f", "/dev/null"};
    argv.insert(argv.end(), words.begin(), words.end());
    return RunProcess(argv, directory_, {{"TMUX", ""}, {"LC_ALL", "C"}});
  }
  // The screen with its attributes as escape sequences, once it shows `text` (about ten seconds
  // at most).
  std::string WaitFor(const std::string& text) const {
    std::string screen;
    for (int attempt = 0; attempt < 100; ++attempt) {
      screen = Command({"capture-pane", "-e", "-p", "-t", "board"}).out;
      if (screen.find(text) != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return screen;
  }

 private:
  std::string directory_;
  std::string socket_;
};

TEST(BoardWiringTest, CallerOfABoardThatExpandsNoAtCodesSeesTheScrCreditLineAsText) {
  if (RunProcess({"sh", "-c", "command -v tmux"}, "/").status != 0) {
    GTEST_SKIP() << "tmux is not installed";
  }
  const testing::TempDir dir;
  std::filesystem::copy(std::string(TALACT_SOURCE_DIR) + "/example/board", dir.path(),
                        std::filesystem::copy_options::recursive);
  ASSERT_EQ(RunProcess({TALACT_BINARY, "-q", "-d", "2026-12-25"}, dir.path()).status, 0);

  const Tmux tmux(dir.path());
  const auto started = tmux.Command(
      {"new-session", "-d", "-s", "board", "-x", "80", "-y", "40", "-c", dir.path(), "sh", "-c",
       "printf 'what the caller saw before\\n'; cat BOARD/WELCOME.SCR; "
       "echo; echo shown; sleep 60"});
  ASSERT_EQ(started.status, 0) << started.err;
  const std::string screen = tmux.WaitFor("shown");
  const auto rows = testing::Split(screen, "\n");
  ASSERT_GE(rows.size(), 2U) << screen;
  // Nothing cleared the screen, and the credit line reads as it is written, in bold.
  EXPECT_EQ(rows[0], "what the caller saw before");
  EXPECT_EQ(rows[1], "\x1b[1m@CLS@Talact! ver2.0 Holiday Screen Swapper by Maro Quillet") << screen;
}

}  // namespace
}  // namespace talact
