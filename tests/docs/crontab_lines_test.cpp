// Every crontab line the project shows, in the installed crontab, the README and the manual page,
// runs talact with -q, so that cron mails only the days that need the sysop; and such a line, run
// on a day its screens are all there, writes nothing at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/golden.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

using testing::ReadSourceFile;

// The crontab entries in `text` that run talact: five time fields, then the command, at the
// start of a line (after blanks) or after a backtick, as prose quotes one. The manual page's "\-"
// reads as "-".
std::vector<std::string> CrontabLines(std::string text) {
  for (auto at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) {
    text.erase(at, 1);
  }
  static const std::regex kEntry(
      R"((?:(?:^|\n)[ \t]*|`)((?:[0-9*/,-]+[ \t]+){5}[^\n`]*talact[^\n`]*))");
  std::vector<std::string> lines;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kEntry);
       it != std::sregex_iterator(); ++it) {
    lines.push_back((*it)[1]);
  }
  return lines;
}

bool RunsQuietly(const std::string& line) {
  static const std::regex kQuiet(R"(talact( +-[^ ]+)* +(-q|--quiet)( |$))");
  return std::regex_search(line, kQuiet);
}

TEST(CrontabLinesTest, EveryShownLineRunsQuietly) {
  for (const char* source : {"contrib/cron/talact.crontab.in", "README.md", "doc/talact.1.in"}) {
    SCOPED_TRACE(source);
    const auto lines = CrontabLines(ReadSourceFile(source));
    EXPECT_FALSE(lines.empty()) << "no crontab line found";
    for (const auto& line : lines) EXPECT_TRUE(RunsQuietly(line)) << line;
  }
}

// The reading of a crontab line itself, so that the test above cannot pass by finding nothing.
TEST(CrontabLinesTest, FindsTheLinesAndTheirQuietOption) {
  const auto lines = CrontabLines(
      "# 1 0 * * * a comment\n1 0 * * *  /usr/bin/talact -C /srv\n"
      ".nf\n1 0 * * *  @TALACT_BINDIR@/talact \\-q \\-C /srv\nadd `0 1 * * 1-5 talact -Cx -q`.\n");
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_FALSE(RunsQuietly(lines[0]));
  EXPECT_TRUE(RunsQuietly(lines[1])) << lines[1];
  EXPECT_TRUE(RunsQuietly(lines[2])) << lines[2];
  EXPECT_FALSE(RunsQuietly("1 0 * * *  talact -C /srv/-q"));
}

// The installed line, on a copy of the example board on Christmas Day, has nothing to mail.
TEST(CrontabLinesTest, InstalledLineWritesNothingOnADayWithoutARepair) {
  const auto lines = CrontabLines(ReadSourceFile("contrib/cron/talact.crontab.in"));
  ASSERT_EQ(lines.size(), 1U);
  std::string command = lines.front().substr(lines.front().find('/'));
  command.replace(0, command.find(' '), TALACT_BINARY);
  const testing::TempDir dir;
  std::filesystem::copy(std::string(TALACT_SOURCE_DIR) + "/example/board", dir.Path("board"),
                        std::filesystem::copy_options::recursive);
  command.replace(command.find("/srv/bbs/talact"), std::string("/srv/bbs/talact").size(),
                  dir.Path("board"));
  const auto result = testing::RunProcess({"/bin/sh", "-c", command + " -d 2026-12-25"}, "/",
                                          {{"LANG", "C.UTF-8"}});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  const std::string screen = dir.Read("board/HOL/xmas.BBS");
  EXPECT_EQ(
      dir.Read("board/BOARD/WELCOME.BBS").substr(dir.Read("board/BOARD/WELCOME.BBS").find("\r\n")),
      screen.substr(screen.find("\r\n")))
      << "the run put Christmas Day's screen in place";
}

}  // namespace
}  // namespace talact
