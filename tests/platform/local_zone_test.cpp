/*
 * Checks UtcOffsetAt, which works out an offset from the bytes of a zone file, and CivilDateAt
 * against the C library's answers. The zone files are either the installed ones under
 * kZoneDirectory or ones that Tzif writes from an edited BaseZone. SweepAgainstLibrary points TZ
 * at a file on disk and asks both sides about the same instants, so the path and the bytes passed
 * to it have to be the same file. An empty answer leaves the file to the C library: a sweep counts
 * it without failing, and the damaged files are expected to give it.
 */
#include "platform/local_zone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "support/temp_dir.h"
#include "support/zone_setting.h"

namespace talact {
namespace {

namespace fs = std::filesystem;
using testing::LibraryOffsetAt;
using testing::ScopedTz;
using testing::TempDir;

constexpr std::int64_t kDay = 86400;
// Midnight UTC on 1 January of the named year, in seconds since 1970: 365 * 86400 gives k1971.
// BaseZone's table ends at k1990, so k2040 can be answered only by the rule.
constexpr std::int64_t k1971 = 31536000;
constexpr std::int64_t k1980 = 315532800;
constexpr std::int64_t k1990 = 631152000;
constexpr std::int64_t k2040 = 2208988800;
constexpr std::int64_t k2100 = 4102444800;
const std::string kZoneDirectory = "/usr/share/zoneinfo";

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Big-endian, as zone files are. The caller makes sure that at + 4 is within the bytes. Without
// the cast to unsigned char, a byte such as 0xFF could be sign-extended and overwrite the higher
// bytes already read.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void Put32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

// The high half goes first. -86400 becomes FFFFFFFF FFFEAE80, so times before 1970 keep their sign
// when read back as 64 bits.
void Put64(std::string& out, std::int64_t value) {
  Put32(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) >> 32));
  Put32(out, static_cast<std::uint32_t>(value));
}

// Overwrites four bytes in place: the length and all later positions stay as they were, so only
// the one header count disagrees with the data.
std::string With32(std::string bytes, std::size_t at, std::uint32_t value) {
  std::string field;
  Put32(field, value);
  return bytes.replace(at, 4, field);
}

struct Type {
  // Seconds east of UTC, the opposite sign to a rule's: "CET-1" is 3600 here.
  std::int32_t offset = 0;
  std::uint8_t daylight = 0;
  std::uint8_t name = 0;  // into "ABC\0"
};

// What a made-up zone file is written from.
struct ZoneParts {
  std::vector<std::int64_t> times;
  // One entry for each of `times`: the index in `types` of what holds from that time on.
  std::vector<std::uint8_t> type_of;
  std::vector<Type> types;
  std::string rule;
  int leaps = 0;
};

// Daylight saving time first, so that the time before the table has to look past it, and last
// the type that is not first.
ZoneParts BaseZone() {
  return {{k1980, k1990}, {0, 1}, {{7200, 1, 0}, {3600, 0, 0}}, "CET-1CEST,M3.5.0,M10.5.0/3"};
}

// A version 2 file with an empty version 1 block: its header counts start at byte 64, its data
// at byte 88.
std::string Tzif(const ZoneParts& zone) {
  // The explicit length keeps the NUL that ends the name; without it the string would stop at
  // three bytes.
  const std::string names("ABC\0", 4);
  const auto header = [](std::string& out, std::size_t times, std::size_t types, std::size_t chars,
                         int leaps) {
    out += "TZif2" + std::string(15, '\0');
    // The order is the file format's. The first two counts are of flag arrays, which are written
    // as zero because no flags follow the data.
    for (const std::size_t count :
         {std::size_t{0}, std::size_t{0}, static_cast<std::size_t>(leaps), times, types, chars}) {
      Put32(out, static_cast<std::uint32_t>(count));
    }
  };
  std::string out;
  header(out, 0, 0, 0, 0);
  header(out, zone.times.size(), zone.types.size(), names.size(), zone.leaps);
  for (const std::int64_t time : zone.times) Put64(out, time);
  for (const std::uint8_t type : zone.type_of) out += static_cast<char>(type);
  for (const Type& type : zone.types) {
    Put32(out, static_cast<std::uint32_t>(type.offset));
    out += static_cast<char>(type.daylight);
    out += static_cast<char>(type.name);
  }
  out += names;
  // Each record is twelve bytes, a time and the running total, so the data stays as long as the
  // header's count says.
  for (int leap = 0; leap < zone.leaps; ++leap) {
    Put64(out, 78796800 + leap);
    Put32(out, static_cast<std::uint32_t>(leap + 1));
  }
  // The newlines stay even when the rule is empty, so such a file ends in two of them.
  return out + "\n" + zone.rule + "\n";
}

// The transition times of a version 2 file, for the instants to try.
std::vector<std::int64_t> TransitionTimes(std::string_view tzif) {
  // Field 3 is the number of times and field 4 the number of types, counted from 20 bytes into the
  // header. The 64-bit result keeps the products below from wrapping at 32 bits.
  const auto count = [&](std::size_t header, std::size_t field) -> std::uint64_t {
    return Read32(tzif, header + 20 + 4 * field);
  };
  if (tzif.size() < 44 || tzif[4] < '2') return {};
  // Skips the version 1 data, where a time takes 4 bytes and its type index 1, hence 5 per time.
  // In a file from Tzif all these counts are zero, so the second header is at 44 and its times
  // start at 88.
  const std::size_t second = 44 + count(0, 3) * 5 + count(0, 4) * 6 + count(0, 5) +
                             count(0, 2) * 8 + count(0, 1) + count(0, 0);
  // The order matters: the second header's count is read only once that header is known to be
  // inside the file.
  if (tzif.size() < second + 44 || tzif.size() < second + 44 + count(second, 3) * 8) return {};
  std::vector<std::int64_t> times;
  for (std::size_t i = 0; i < count(second, 3); ++i) {
    const std::size_t at = second + 44 + 8 * i;
    times.push_back(
        static_cast<std::int64_t>(std::uint64_t{Read32(tzif, at)} << 32 | Read32(tzif, at + 4)));
  }
  return times;
}

// A gap between the two numbers shows how often UtcOffsetAt declined to answer.
struct Sweep {
  int tried = 0;
  int answered = 0;
};

// Every offset UtcOffsetAt gives for the file at `path` must be the C library's, from 1971 to
// 2100, at each transition and at each change its rule makes in a few years past the table.
Sweep SweepAgainstLibrary(const std::string& path, std::string_view tzif) {
  // The leading colon makes the C library take the rest of TZ as a file name, not as a rule. The
  // setting has to last for the whole sweep, as each LibraryOffsetAt call depends on it.
  const ScopedTz zone(":" + path);
  Sweep sweep;
  int mismatches = 0;
  const auto check = [&](std::int64_t at) {
    ++sweep.tried;
    const auto ours = UtcOffsetAt(tzif, at);
    if (!ours) return;
    ++sweep.answered;
    const std::int64_t library = LibraryOffsetAt(at);
    // Only the first three differences of a file are printed, since one wrong rule can give
    // hundreds.
    if (*ours != library && mismatches++ < 3) {
      ADD_FAILURE() << path << " at " << at << ": " << *ours << " s, the C library " << library;
    }
  };
  // The odd 3607 seconds move the time of day on by a little over an hour at each step, so the
  // samples do not all fall at the same hour.
  for (std::int64_t at = k1971; at < k2100; at += 97 * kDay + 3607) check(at);
  for (const std::int64_t time : TransitionTimes(tzif)) {
    if (time >= k1971 && time < k2100) {
      // A transition takes effect at its own second: time - 1 still has the old offset, and time
      // and time + 1 the new one.
      for (const std::int64_t near : {time - 1, time, time + 1}) check(near);
    }
  }
  // The changes by the rule: found every other day through the C library, then to the second.
  for (const std::int64_t year : {2000, 2038, 2099}) {
    // Days up to 1 January, with one more for each leap year passed: 2000 gives 30 * 365 + 31 / 4
    // = 10957 days. This holds up to 2100, the first year divisible by 4 since 1970 that is no
    // leap year.
    const std::int64_t new_year = (year - 1970) * 365 * kDay + (year - 1969) / 4 * kDay;
    if (!UtcOffsetAt(tzif, new_year)) continue;
    std::int64_t before = LibraryOffsetAt(new_year);
    // 368 days reach past the end of a leap year, so a change in its last days is found too.
    for (std::int64_t day = new_year + 2 * kDay; day <= new_year + 368 * kDay; day += 2 * kDay) {
      const std::int64_t after = LibraryOffsetAt(day);
      if (after == before) continue;
      std::int64_t low = day - 2 * kDay;  // the offset before the change, `high` after it
      std::int64_t high = day;
      // Halves the two days until low and high are neighbours, at most 18 rounds. Throughout, low
      // has the old offset and high does not, so high ends as the first second of the new one.
      while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        if (LibraryOffsetAt(middle) == before) {
          low = middle;
        } else {
          high = middle;
        }
      }
      for (const std::int64_t near : {high - 1, high, high + 1}) check(near);
      before = after;
    }
  }
  return sweep;
}

TEST(LocalZoneTest, AgreesWithTheCLibraryForEveryInstalledZone) {
  if (!fs::is_directory(kZoneDirectory)) {
    GTEST_SKIP() << "no zone files in " << kZoneDirectory << " (package tzdata)";
  }
  std::unordered_set<std::string> seen;  // the same zone under many names is swept once
  for (const auto& entry : fs::recursive_directory_iterator(kZoneDirectory)) {
    if (entry.is_symlink() || !entry.is_regular_file()) continue;
    std::string bytes = ReadFile(entry.path());
    if (!bytes.starts_with("TZif") || !seen.insert(bytes).second) continue;
    // The counts are dropped here: an installed file may be left to the C library, and only a
    // wrong answer is a failure.
    SweepAgainstLibrary(entry.path().string(), bytes);
  }
}

TEST(LocalZoneTest, ReadsEveryKindOfRuleAsTheCLibraryDoes) {
  // Each rule is put behind the same table, so it decides only the instants after k1990. Its
  // offsets count west of UTC: "LMT-0:19:32" is 1172 seconds east.
  const std::vector<std::string> rules = {
      "CET-1CEST,M3.5.0,M10.5.0/3",
      "AEST-10AEDT,M10.1.0,M4.1.0/3",      // daylight saving across the new year
      "IST-1GMT0,M10.5.0,M3.5.0/1",        // negative daylight saving
      "<-02>2<-01>,M3.5.0/-1,M10.5.0/0",   // quoted names, a change before midnight
      "IST-2IDT,M3.4.4/26,M10.5.0",        // a change past midnight of the next day
      "EST5EDT4,M3.2.0,M11.1.0",           // a daylight offset of its own
      "ABC+12DEF,M2.5.0/-167,M2.4.6/167",  // the last week of February, the farthest times
      "XXX3YYY,J60/2,J300/25",             // days that never count 29 February
      "XXX3YYY,59/2,365/-3:30:15",         // days that do
      "<+00>0<+01>,0/0,J365/25",           // daylight saving all year
      "XXX-14YYY-13:30:01,M1.1.0/0,M12.5.6/23:59:59",
      "<+0330>-3:30",
      "LMT-0:19:32",
      "",  // no rule: the last type holds
  };
  const TempDir dir;
  int file = 0;
  const auto sweep = [&](const ZoneParts& zone) {
    // A name of its own each: the C library rereads a zone only when TZ changes.
    const std::string name = "zone" + std::to_string(file++);
    const std::string bytes = Tzif(zone);
    dir.Write(name, bytes);
    const Sweep result = SweepAgainstLibrary(dir.Path(name), bytes);
    // Without this a reader that declined every instant would pass, as the sweep compares only the
    // answers it gets.
    EXPECT_EQ(result.answered, result.tried) << "rule \"" << zone.rule << "\"";
  };
  for (const std::string& rule : rules) {
    ZoneParts zone = BaseZone();
    zone.rule = rule;
    sweep(zone);
  }
  // With both types marked as daylight saving, there is no standard type to find for the time
  // before k1980.
  ZoneParts all_daylight = BaseZone();
  all_daylight.types[1].daylight = 1;
  sweep(all_daylight);
}

TEST(LocalZoneTest, ReadsOrdinaryZonesItselfAndLeavesLeapSecondsToTheCLibrary) {
  if (!fs::is_directory(kZoneDirectory)) {
    GTEST_SKIP() << "no zone files in " << kZoneDirectory << " (package tzdata)";
  }
  // The present and 2040 are both asked, as the table may answer the one and the rule has to
  // answer the other.
  const std::int64_t now = std::time(nullptr);
  for (const char* name :
       {"Europe/Berlin", "America/New_York", "Australia/Sydney", "Etc/UTC", "Asia/Kolkata"}) {
    const std::string bytes = ReadFile(kZoneDirectory + "/" + name);
    EXPECT_TRUE(UtcOffsetAt(bytes, now).has_value()) << name << " now";
    EXPECT_TRUE(UtcOffsetAt(bytes, k2040).has_value()) << name << " by its rule";
  }
  const std::string leap_seconds = kZoneDirectory + "/right/Europe/Berlin";
  if (fs::exists(leap_seconds)) {
    EXPECT_FALSE(UtcOffsetAt(ReadFile(leap_seconds), now).has_value());
  }
}

struct Damaged {
  std::string what;
  std::string bytes;
  // An instant past the table, which needs the rule. Cases about the times themselves ask for one
  // just after k1980, inside the table.
  std::int64_t at = k2040;
};

std::vector<Damaged> DamagedFiles() {
  const std::string base = Tzif(BaseZone());
  const auto with = [](auto edit) {
    ZoneParts zone = BaseZone();
    edit(zone);
    return Tzif(zone);
  };
  const auto with_rule = [&](std::string rule) {
    return with([&](ZoneParts& zone) { zone.rule = std::move(rule); });
  };
  // Where the newline before the rule stands: the two bytes taken off are the newlines on either
  // side of the rule. For the base file this is 122.
  const std::size_t rule_line = base.size() - BaseZone().rule.size() - 2;
  // Most table faults are asked about at k2040, where the damaged entry plays no part in the
  // answer. They are still expected to be refused, so the whole table has to be checked, not just
  // the entry in use.
  return {
      {"nothing", ""},
      {"a header cut short", base.substr(0, 40)},
      {"another magic", "TZiX" + base.substr(4)},
      {"version 1", std::string(base).replace(4, 1, 1, '\0')},
      {"a leap second", with([](ZoneParts& zone) { zone.leaps = 1; })},
      {"more times than the file holds", With32(base, 76, 0x7FFFFFFF)},
      {"a count the C library takes as negative", With32(base, 32, 0xFFFFFFFF)},
      {"more flags than types", With32(base, 68, 3).insert(rule_line, 3, '\0')},
      {"no types", with([](ZoneParts& zone) {
         zone = {{}, {}, {}, "UTC0"};
       })},
      {"a type past the types", with([](ZoneParts& zone) { zone.type_of[0] = 2; })},
      {"a daylight flag of 2", with([](ZoneParts& zone) { zone.types[0].daylight = 2; })},
      {"a name past the names", with([](ZoneParts& zone) { zone.types[1].name = 4; })},
      {"times out of order", with([](ZoneParts& zone) { std::swap(zone.times[0], zone.times[1]); }),
       k1980 + 1},
      {"one time twice", with([](ZoneParts& zone) { zone.times[1] = zone.times[0]; }), k1980 + 1},
      {"data cut short", base.substr(0, 100), k1980 + 1},
      {"no rule line", base.substr(0, rule_line)},
      {"no newline before the rule", std::string(base).replace(rule_line, 1, "x")},
      {"no newline after the rule", base.substr(0, base.size() - 1)},
      {"another byte after the rule", std::string(base).replace(base.size() - 1, 1, "x")},
      {"a rule of two lines", with_rule("CET-1\nCEST")},
      {"a NUL in the rule", with_rule(std::string("CET-1\0", 6))},
      {"daylight saving without rules", with_rule("EST5EDT")},
      {"daylight saving with an empty rule", with_rule("EST5EDT,")},
      {"one rule of two", with_rule("EST5EDT,M3.2.0")},
      {"an unknown rule", with_rule("EST5EDT,X3,M11.1.0")},
      {"month 13", with_rule("EST5EDT,M13.2.0,M11.1.0")},
      {"week 6", with_rule("EST5EDT,M3.6.0,M11.1.0")},
      {"weekday 7", with_rule("EST5EDT,M3.2.7,M11.1.0")},
      {"Julian day 0", with_rule("EST5EDT,J0,M11.1.0")},
      {"day 366", with_rule("EST5EDT,366,M11.1.0")},
      {"a change at hour 168", with_rule("EST5EDT,M3.2.0/168,M11.1.0")},
      {"minute 60", with_rule("EST5EDT,M3.2.0/2:60,M11.1.0")},
      {"a name of two letters", with_rule("ES5")},
      {"no offset", with_rule("EST")},
      {"an offset of 25 hours", with_rule("EST25")},
      {"a number past 32 bits", with_rule("EST99999999999")},
      {"a sign without digits", with_rule("EST+")},
      {"an unclosed name", with_rule("<ABC5")},
      {"a quoted name of two", with_rule("<AB>5")},
      {"something after the rule", with_rule("EST5EDT,M3.2.0,M11.1.0 ")},
      {"a rule for 1970", with([](ZoneParts& zone) {
         zone.times = {-kDay, -kDay / 2};
       }),
       1000},
  };
}

TEST(LocalZoneTest, LeavesDamagedAndUnsupportedFilesToTheCLibrary) {
  // Without this, a base file refused for some other reason would make every check below pass.
  ASSERT_TRUE(UtcOffsetAt(Tzif(BaseZone()), k2040).has_value()) << "each file below is this one "
                                                                   "with one thing changed";
  for (const Damaged& file : DamagedFiles()) {
    EXPECT_FALSE(UtcOffsetAt(file.bytes, file.at).has_value()) << file.what;
  }
}

TEST(LocalZoneTest, CivilDatesAreTheCLibrarysAndReachTheEndsOf64Bits) {
  constexpr std::int64_t kYear1 = -62135596800;
  constexpr std::int64_t kYear10000 = 253402300800;
  int steps = 0;
  // Steps of 37 seconds less than three days move the time of day as well as the date, over more
  // than a million instants.
  for (std::int64_t at = kYear1; at < kYear10000; at += 3 * kDay - 37, ++steps) {
    // Runs over offsets from -93600 to 93600, which is 26 hours either way: step 0 gives -93600
    // and step 1 gives -85681. The product passes 32 bits before the loop ends, hence the 64-bit
    // factor.
    const std::int64_t offset = steps * std::int64_t{7919} % 187201 - 93600;
    const auto local = static_cast<std::time_t>(at + offset);
    std::tm utc{};
    ASSERT_NE(::gmtime_r(&local, &utc), nullptr);
    const CivilDate expected{utc.tm_year + 1900L, utc.tm_mon + 1, utc.tm_mday};
    const CivilDate date = CivilDateAt(at, offset);
    ASSERT_EQ(date, expected) << at << " s at " << offset << " s: " << date.year << "-"
                              << date.month << "-" << date.day;
  }
  constexpr auto kLatest = std::numeric_limits<std::int64_t>::max();
  constexpr auto kEarliest = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(CivilDateAt(kLatest, 0), (CivilDate{292277026596, 12, 4}));
  EXPECT_EQ(CivilDateAt(kEarliest, 0), (CivilDate{-292277022657, 1, 27}));
  // Here the instant plus the offset no longer fits in 64 bits, so the date cannot come from
  // simply adding the two.
  EXPECT_EQ(CivilDateAt(kLatest, kDay), (CivilDate{292277026596, 12, 5}));
  EXPECT_EQ(CivilDateAt(kEarliest, -kDay), (CivilDate{-292277022657, 1, 26}));
}

}  // namespace
}  // namespace talact
