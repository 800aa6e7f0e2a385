// The built program, run as a user would run it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

// The licence lines of --version in the GNU form, with the copyright line of LICENSE itself.
TEST(BinaryTest, VersionNamesTheCopyrightAndLicenceOfLicenseFile) {
  std::ifstream license(std::string(TALACT_SOURCE_DIR) + "/LICENSE");
  std::string line;
  std::string copyright;
  while (std::getline(license, line)) {
    if (line.rfind("Copyright ", 0) == 0) copyright = line;
  }
  ASSERT_FALSE(copyright.empty());
  const auto version = RunProcess({TALACT_BINARY, "--version"}, "/");
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find("\n" + copyright + "\nLicense MIT: "), std::string::npos)
      << version.out;
}

}  // namespace
}  // namespace talact
