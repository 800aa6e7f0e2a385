#include "platform/posix_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace talact {
namespace {

namespace chrono = std::chrono;

// TZ is `value` for the life of the object, as before afterwards. No tzset on the way in: the
// clock must take up each change itself.
class ScopedTz {
 public:
  explicit ScopedTz(const std::string& value) {
    if (const char* now = std::getenv("TZ")) saved_ = now;
    ::setenv("TZ", value.c_str(), 1);
  }
  ~ScopedTz() {
    if (saved_) {
      ::setenv("TZ", saved_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  ScopedTz(const ScopedTz&) = delete;
  ScopedTz& operator=(const ScopedTz&) = delete;

 private:
  std::optional<std::string> saved_;
};

// The date now on a clock `offset` east of UTC, by the calendar alone, as "MM-DD-YYYY".
std::string DateTextNow(chrono::minutes offset) {
  const chrono::year_month_day date{
      chrono::floor<chrono::days>(chrono::system_clock::now() + offset)};
  char text[16];
  std::snprintf(text, sizeof text, "%02u-%02u-%04d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
  return text;
}

// None of these zones keeps daylight saving time. Pago Pago is 11 hours west of UTC and
// Kiritimati 14 hours east: at every hour of the day one of them is on another date than UTC.
TEST(PosixClockTest, GivesTheDateOfTheZoneTzNames) {
  struct Case {
    std::string tz;
    chrono::minutes offset;
  };
  if (!std::filesystem::exists("/usr/share/zoneinfo/Pacific/Pago_Pago")) {
    GTEST_SKIP() << "no zone files in /usr/share/zoneinfo (package tzdata)";
  }
  const std::vector<Case> cases = {
      {":Pacific/Pago_Pago", chrono::hours(-11)},
      {":Pacific/Kiritimati", chrono::hours(14)},
      {"Asia/Tokyo", chrono::hours(9)},
      {"", chrono::hours(0)},  // set but empty: UTC
      {"<+1345>-13:45", chrono::hours(13) + chrono::minutes(45)},
      {"<-0930>9:30", -(chrono::hours(9) + chrono::minutes(30))},
  };
  const PosixClock clock;
  for (const Case& c : cases) {
    const ScopedTz zone(c.tz);
    // Before and after, so that a midnight in between is no fault.
    const std::string before = DateTextNow(c.offset);
    const std::string today = clock.TodayText();
    const std::string after = DateTextNow(c.offset);
    EXPECT_TRUE(today == before || today == after)
        << "TZ=\"" << c.tz << "\": " << today << ", not " << before;
  }
}

}  // namespace
}  // namespace talact
