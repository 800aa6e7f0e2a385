// The README's example command, run as written on a fixed date, so the documentation cannot
// drift from the program. (CI runs the README's test command itself.)
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/faketime.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

std::string ReadSource(const std::string& relative) {
  std::ifstream in(std::string(TALACT_SOURCE_DIR) + "/" + relative, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(ReadmeCommandsTest, BothSetUpCommandsAreTheScriptsThatExist) {
  const std::string readme = ReadSource("README.md");
  EXPECT_NE(readme.find("\nscripts/example "), std::string::npos);
  EXPECT_NE(readme.find("\nscripts/test "), std::string::npos);
  EXPECT_NE(ReadSource(".ci/run").find("\nscripts/test\n"), std::string::npos)
      << "CI must run the README's test command";
}

TEST(ReadmeCommandsTest, ExampleCommandSwapsInTheChristmasScreens) {
  if (!testing::FaketimeInstalled()) GTEST_SKIP() << "faketime is not installed";
  testing::TempDir scratch;
  const std::string board = scratch.Path("board");
  const std::string build = std::filesystem::path(TALACT_BINARY).parent_path().string();
  auto environment = testing::FaketimeEnvironment();
  environment.insert({{"TALACT_EXAMPLE_DIR", board}, {"TALACT_BUILD_DIR", build}, {"LC_ALL", "C"}});
  const auto result = testing::RunProcess({"faketime", "2026-12-25 08:00:00", "scripts/example"},
                                          TALACT_SOURCE_DIR, environment);
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("XMAS.BBS\nXMAS.SCR\n"), std::string::npos) << result.out;
  const std::string target = scratch.Read("board/BOARD/WELCOME.BBS");
  EXPECT_EQ(
      target.rfind("@0F@@CLS@@0F@Talact Ver2.0 Holiday Screen Swapper by Maro Quillet\r\n", 0), 0U);
}

}  // namespace
}  // namespace talact
