// The built program, run as a user would run it.
#include <gtest/gtest.h>

#include "support/process.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

using testing::RunProcess;

TEST(BinaryTest, WithoutConfigurationShowsThe255LinesAndExitsOne) {
  testing::TempDir dir;
  const auto result = RunProcess({TALACT_BINARY}, dir.path(), {{"LC_ALL", "C"}});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "TRY CREATING A .CFG FILE.  THANKS. ERROR # 255\n 255\n");
  EXPECT_NE(result.err.find("talact: error 255: "), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("TALACT.CFG"), std::string::npos) << result.err;
  EXPECT_EQ(dir.List(), "");
}

TEST(BinaryTest, HelpAndVersionTouchNoFile) {
  testing::TempDir dir;
  dir.Write("TALACT.CFG", "");  // a swap run would remove this empty file
  const auto help = RunProcess({TALACT_BINARY, "--help"}, dir.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: talact [OPTION]... [LIST | CHECK]\n", 0), 0U) << help.out;
  const auto version = RunProcess({TALACT_BINARY, "--version"}, dir.path());
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("talact " TALACT_VERSION "\n", 0), 0U) << version.out;
  EXPECT_TRUE(dir.Exists("TALACT.CFG"));
}

}  // namespace
}  // namespace talact
