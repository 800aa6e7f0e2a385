// What the README's "Using it with your board" says a caller sees: the .SCR target sent as it is
// by a board that expands no @-codes in an ANSI file, shown by a real terminal (tmux).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_dir.h"
#include "support/text.h"
#include "support/tmux.h"

namespace talact {
namespace {

using testing::RunProcess;

TEST(BoardWiringTest, CallerOfABoardThatExpandsNoAtCodesSeesTheScrCreditLineAsText) {
  if (!testing::Installed("tmux")) GTEST_SKIP() << "tmux is not installed";
  const testing::TempDir dir;
  std::filesystem::copy(std::string(TALACT_SOURCE_DIR) + "/example/board", dir.path(),
                        std::filesystem::copy_options::recursive);
  ASSERT_EQ(RunProcess({TALACT_BINARY, "-q", "-d", "2026-12-25"}, dir.path()).status, 0);

  const testing::Tmux tmux(dir.path(), {{"LC_ALL", "C"}});
  const auto started = tmux.Command(
      {"new-session", "-d", "-s", "board", "-x", "80", "-y", "40", "-c", dir.path(), "sh", "-c",
       "printf 'what the caller saw before\\n'; cat BOARD/WELCOME.SCR; "
       "echo; echo shown; sleep 60"});
  ASSERT_EQ(started.status, 0) << started.err;
  std::string screen;
  ASSERT_TRUE(tmux.WaitFor("board", "shown", screen, true)) << screen;
  const auto rows = testing::Split(screen, "\n");
  ASSERT_GE(rows.size(), 2U) << screen;
  // Nothing cleared the screen, and the credit line reads as it is written, in bold.
  EXPECT_EQ(rows[0], "what the caller saw before");
  EXPECT_EQ(rows[1], "\x1b[1m@CLS@Talact! ver2.0 Holiday Screen Swapper by Maro Quillet") << screen;
}

}  // namespace
}  // namespace talact
