// The pick of an ordinary day, run as cron runs it: the same minute every day.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/faketime.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/text.h"

namespace talact {
namespace {

// Each of five screens is missed by this many fair picks with a chance of at most
// 5 * (4/5)^120, about 1.2e-11: a screen that never comes up is a fault, not bad luck.
constexpr int kDays = 120;

TEST(DailyPickTest, SameMinuteOnOrdinaryDaysPicksEachOfTheFiveScreens) {
  if (::access("/usr/bin/faketime", X_OK) != 0) GTEST_SKIP() << "faketime is not installed";
  testing::TempDir dir;
  std::string config = "Screens\r\nboard\r\nWELCOME.BBS\r\nHOL\r\nBOARD\\\r\nN\r\n5\r\n";
  dir.MakeDir("HOL");
  dir.MakeDir("BOARD");
  dir.Write("HOL/TALACT.BBS", "default\r\n");
  for (int i = 1; i <= 5; ++i) {
    const std::string name = "S" + std::to_string(i) + ".BBS";
    config += name + "\r\n";
    dir.Write("HOL/" + name, "first\r\n" + name + "\r\n");
  }
  dir.Write("TALACT.CFG", config);
  // No built-in holiday: every day is an ordinary one.
  dir.Write("ONOFF.LST", testing::CrLf(std::vector<std::string>(102, "OFF")));

  auto environment = testing::FaketimeEnvironment();
  environment.insert({{"LC_ALL", "C"}, {"TZ", "UTC"}});
  std::map<std::string, int> picked;
  using namespace std::chrono;
  for (int day = 0; day < kDays; ++day) {
    const year_month_day date{sys_days{2026y / January / 1} + days{day}};
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02u-%02u 00:01:00", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    const auto result = testing::RunProcess({"/usr/bin/faketime", "-f", when, TALACT_BINARY},
                                            dir.path(), environment);
    ASSERT_EQ(result.status, 0) << when << "\n" << result.err;
    ASSERT_NE(result.out.find("No holiday today...\n"), std::string::npos) << when;
    const std::string target = dir.Read("BOARD/WELCOME.BBS");
    ++picked[target.substr(target.find("\r\n") + 2)];
  }
  std::string counts;
  for (const auto& [screen, times] : picked)
    counts += screen.substr(0, 6) + " " + std::to_string(times) + " times\n";
  EXPECT_EQ(picked.size(), 5U) << counts;
}

}  // namespace
}  // namespace talact
