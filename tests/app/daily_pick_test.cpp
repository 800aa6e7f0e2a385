// The pick of an ordinary day, run as cron runs it: the same minute every day.
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>

#include "support/faketime.h"
#include "support/process.h"
#include "support/temp_dir.h"

namespace talact {
namespace {

// Were the pick drawn from the time of day alone, all twenty runs would choose the same screen.
TEST(DailyPickTest, SameMinuteOnTwentyOrdinaryDaysDoesNotAlwaysPickTheSameScreen) {
  if (::access("/usr/bin/faketime", X_OK) != 0) GTEST_SKIP() << "faketime is not installed";
  testing::TempDir dir;
  std::string config = "Screens\r\nboard\r\nWELCOME.BBS\r\nHOL\r\nBOARD\\\r\nN\r\n5\r\n";
  dir.MakeDir("HOL");
  dir.MakeDir("BOARD");
  dir.Write("HOL/TALACT.BBS", "default\r\n");
  for (int i = 1; i <= 5; ++i) {
    const std::string name = "S" + std::to_string(i) + ".BBS";
    config += name + "\r\n";
    // The second line carries the screen's name, because the swap replaces the first with the
    // credit.
    dir.Write("HOL/" + name, "first\r\n" + name + "\r\n");
  }
  dir.Write("TALACT.CFG", config);

  auto environment = testing::FaketimeEnvironment();
  environment.insert({{"LC_ALL", "C"}, {"TZ", "UTC"}});
  std::set<std::string> picked;
  // Days of August 2026 that are no holiday.
  for (const int day : {1, 3, 4, 5, 7, 8, 10, 11, 12, 13, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25}) {
    // Pads the day to two digits: 3 gives "2026-08-03 00:01:00".
    const std::string when =
        "2026-08-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + " 00:01:00";
    const auto result = testing::RunProcess({"/usr/bin/faketime", "-f", when, TALACT_BINARY},
                                            dir.path(), environment);
    // ASSERT ends the test at a failed run, so `picked` is not empty when the last line reads its
    // first element.
    ASSERT_EQ(result.status, 0) << when << "\n" << result.err;
    ASSERT_NE(result.out.find("No holiday today...\n"), std::string::npos) << when;
    const std::string target = dir.Read("BOARD/WELCOME.BBS");
    // Drops the first line and its two-character line end, leaving "S3.BBS" and a line end when S3
    // was picked.
    picked.insert(target.substr(target.find("\r\n") + 2));
  }
  // With even, independent picks among five screens, twenty equal ones have a chance of 1 in 5^19.
  EXPECT_GT(picked.size(), 1U) << "every day picked " << *picked.begin();
}

}  // namespace
}  // namespace talact
