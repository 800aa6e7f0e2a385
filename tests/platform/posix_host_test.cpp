#include "platform/posix_host.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "support/fakes.h"
#include "support/temp_dir.h"
#include "support/zone_setting.h"

namespace talact {
namespace {

// Kiritimati is 14 hours east of UTC and Pago Pago 11 hours west: their dates always differ, so
// the date tells which of them the clock took.
TEST(PosixClockTest, ReadsTheZoneFileItselfOnlyWhereTzIsUnset) {
  const std::string east = "/usr/share/zoneinfo/Pacific/Kiritimati";
  const std::string west = "/usr/share/zoneinfo/Pacific/Pago_Pago";
  if (!std::filesystem::exists(east) || !std::filesystem::exists(west)) {
    GTEST_SKIP() << "no zone files in /usr/share/zoneinfo (package tzdata)";
  }
  const testing::TempDir dir;
  dir.Write("not a zone", "TZif, but no more\n");
  // Where the clock asks the C library, the process's TZ decides.
  const testing::ScopedTz process_zone(":" + east);
  struct Case {
    const char* what;
    bool tz_set;
    std::string zone_file;
    std::string expected_zone;
  };
  const std::vector<Case> cases = {
      {"TZ unset: the zone file", false, west, west},
      {"TZ set, even empty: the C library", true, west, east},
      {"no zone file", false, dir.Path("missing"), east},
      {"a directory for the zone file", false, dir.path(), east},
      {"a damaged zone file", false, dir.Path("not a zone"), east},
  };
  for (const Case& c : cases) {
    testing::FakeEnvironment environment;
    if (c.tz_set) environment.values["TZ"] = "";
    const PosixClock clock(environment, c.zone_file);
    // Before and after, so that a midnight in between is no fault.
    const auto expected = [&] {
      const testing::ScopedTz zone(":" + c.expected_zone);
      return testing::LibraryDateText(std::time(nullptr));
    };
    const std::string before = expected();
    const std::string today = clock.TodayText();
    const std::string after = expected();
    EXPECT_TRUE(today == before || today == after) << c.what << ": " << today << ", not " << before;
  }
}

}  // namespace
}  // namespace talact
