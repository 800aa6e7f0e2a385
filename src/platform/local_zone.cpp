#include "platform/local_zone.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace talact {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kTypeSize = 6;
constexpr std::uint32_t kLargestCount = 0x7FFFFFFF;

std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

std::int64_t FloorMod(std::int64_t value, std::int64_t divisor) {
  const std::int64_t rest = value % divisor;
  return rest < 0 ? rest + divisor : rest;
}

bool IsLeapYear(std::int64_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(std::int64_t year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01, in eras of 400 years that start on 1 March, so that a leap day falls
// at the end of its year.
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
  const std::int64_t march_year = month <= 2 ? year - 1 : year;
  const std::int64_t era = FloorDiv(march_year, 400);
  const std::int64_t year_of_era = march_year - era * 400;
  const int month_from_march = month > 2 ? month - 3 : month + 9;
  const std::int64_t day_of_year = (153 * month_from_march + 2) / 5 + day - 1;
  return era * 146097 + year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year -
         719468;
}

CivilDate CivilFromDays(std::int64_t days) {
  const std::int64_t from_era_start = days + 719468;
  const std::int64_t era = FloorDiv(from_era_start, 146097);
  const std::int64_t day_of_era = from_era_start - era * 146097;
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int64_t month_from_march = (5 * day_of_year + 2) / 153;
  const int month =
      static_cast<int>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
  return {era * 400 + year_of_era + (month <= 2 ? 1 : 0), month,
          static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1)};
}

// Big-endian, as zone files hold their numbers.
std::uint32_t Read32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return std::endian::native == std::endian::little ? __builtin_bswap32(value) : value;
}

std::int64_t Read64(std::string_view bytes, std::size_t at) {
  std::uint64_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return static_cast<std::int64_t>(
      std::endian::native == std::endian::little ? __builtin_bswap64(value) : value);
}

struct Counts {
  std::uint64_t ut_flags = 0;
  std::uint64_t std_flags = 0;
  std::uint64_t leaps = 0;
  std::uint64_t times = 0;
  std::uint64_t types = 0;
  std::uint64_t chars = 0;
};

// The counts of the header at `at`. The C library takes them as signed, so that one past
// 2^31 makes it reckon sizes that wrap around: such a file is not ours to read.
std::optional<Counts> ReadCounts(std::string_view tzif, std::size_t at) {
  if (tzif.size() < at + kHeaderSize || tzif.substr(at, 4) != "TZif") return std::nullopt;
  std::uint64_t count[6];
  for (std::size_t i = 0; i < 6; ++i) {
    const std::uint32_t value = Read32(tzif, at + 20 + 4 * i);
    if (value > kLargestCount) return std::nullopt;
    count[i] = value;
  }
  const Counts counts{count[0], count[1], count[2], count[3], count[4], count[5]};
  if (counts.ut_flags > counts.types || counts.std_flags > counts.types) return std::nullopt;
  return counts;
}

struct Zone {
  std::string_view times;    // 8 bytes each, rising
  std::string_view type_of;  // the type that each time starts
  std::string_view types;    // kTypeSize bytes each: offset, daylight saving flag, name
  std::string_view rule;     // for the times past the last

  [[nodiscard]] std::size_t TimeCount() const { return type_of.size(); }
  [[nodiscard]] std::size_t TypeCount() const { return types.size() / kTypeSize; }
  [[nodiscard]] std::int64_t Time(std::size_t i) const { return Read64(times, 8 * i); }
  [[nodiscard]] std::size_t TypeAfter(std::size_t i) const {
    return static_cast<unsigned char>(type_of[i]);
  }
  [[nodiscard]] std::int64_t Offset(std::size_t type) const {
    return static_cast<std::int32_t>(Read32(types, kTypeSize * type));
  }
  [[nodiscard]] bool IsDaylight(std::size_t type) const { return types[kTypeSize * type + 4] != 0; }
};

// The 64-bit data of a version 2 or later file, refused wherever the C library would refuse
// the file, and wherever it would accept what we cannot read as it does.
std::optional<Zone> ReadZone(std::string_view tzif) {
  const auto first = ReadCounts(tzif, 0);
  if (!first || static_cast<unsigned char>(tzif[4]) < '2') return std::nullopt;
  const std::uint64_t first_size = first->times * 5 + first->types * kTypeSize + first->chars +
                                   first->leaps * 8 + first->std_flags + first->ut_flags;
  if (first_size > tzif.size()) return std::nullopt;
  const std::size_t second = kHeaderSize + first_size;
  const auto counts = ReadCounts(tzif, second);
  if (!counts || counts->types == 0) return std::nullopt;
  std::size_t at = second + kHeaderSize;
  const std::uint64_t data_size = counts->times * 9 + counts->types * kTypeSize + counts->chars +
                                  counts->leaps * 12 + counts->std_flags + counts->ut_flags;
  if (data_size > tzif.size() - at) return std::nullopt;
  Zone zone;
  zone.times = tzif.substr(at, counts->times * 8);
  at += zone.times.size();
  zone.type_of = tzif.substr(at, counts->times);
  at += zone.type_of.size();
  zone.types = tzif.substr(at, counts->types * kTypeSize);
  at +=
      zone.types.size() + counts->chars + counts->leaps * 12 + counts->std_flags + counts->ut_flags;
  // The rule stands alone between two newlines: a file cut short is never read as whole.
  const std::string_view footer = tzif.substr(at);
  if (footer.size() < 2 || footer.front() != '\n' || footer.back() != '\n') return std::nullopt;
  zone.rule = footer.substr(1, footer.size() - 2);
  // A leap second moves the clock by more than an offset.
  if (counts->leaps != 0) return std::nullopt;
  if (zone.rule.find_first_of(std::string_view("\n\0", 2)) != std::string_view::npos) {
    return std::nullopt;
  }
  for (std::size_t type = 0; type < zone.TypeCount(); ++type) {
    const auto daylight = static_cast<unsigned char>(zone.types[kTypeSize * type + 4]);
    const auto name = static_cast<unsigned char>(zone.types[kTypeSize * type + 5]);
    if (daylight > 1 || name >= counts->chars) return std::nullopt;
  }
  // The C library's search takes the times as rising; otherwise its answer is its own.
  for (std::size_t i = 0; i < zone.TimeCount(); ++i) {
    if (zone.TypeAfter(i) >= zone.TypeCount()) return std::nullopt;
    if (i > 0 && zone.Time(i) <= zone.Time(i - 1)) return std::nullopt;
  }
  return zone;
}

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  [[nodiscard]] bool AtEnd() const { return at_ == text_.size(); }
  [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  [[nodiscard]] bool PeekDigit() const { return Peek() >= '0' && Peek() <= '9'; }
  bool Take(char c) {
    if (AtEnd() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  void Skip() { ++at_; }

  // Up to three digits; nothing where there are none or more.
  std::optional<int> Number() {
    int value = 0;
    int digits = 0;
    for (; PeekDigit(); Skip()) {
      if (++digits > 3) return std::nullopt;
      value = value * 10 + (Peek() - '0');
    }
    if (digits == 0) return std::nullopt;
    return value;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Three letters or more, or three or more of letters, digits and signs between '<' and '>'.
bool SkipName(Cursor& at) {
  int length = 0;
  for (; IsLetter(at.Peek()); at.Skip()) ++length;
  if (length >= 3) return true;
  if (length > 0 || !at.Take('<')) return false;
  for (; IsLetter(at.Peek()) || at.PeekDigit() || at.Peek() == '+' || at.Peek() == '-'; at.Skip()) {
    ++length;
  }
  return length >= 3 && at.Take('>');
}

// hh[:mm[:ss]] in seconds. Minutes and seconds past 59 and hours past `most_hours` the C library
// reads in ways of its own.
std::optional<std::int64_t> ClockTime(Cursor& at, int most_hours) {
  const auto hours = at.Number();
  if (!hours || *hours > most_hours) return std::nullopt;
  std::int64_t seconds = *hours * std::int64_t{3600};
  for (const std::int64_t unit : {60, 1}) {
    if (!at.Take(':')) break;
    const auto part = at.Number();
    if (!part || *part > 59) return std::nullopt;
    seconds += *part * unit;
  }
  return seconds;
}

// Seconds east of UTC: the rule's offsets count west, and '-' is east.
std::optional<std::int64_t> ReadOffset(Cursor& at) {
  const bool east = at.Take('-');
  if (!east) at.Take('+');
  const auto seconds = ClockTime(at, 24);
  if (!seconds) return std::nullopt;
  return east ? *seconds : -*seconds;
}

struct ChangeRule {
  char kind = 'M';  // 'J' day 1 to 365 without 29 February, 'n' day 0 to 365, 'M' month rule
  int day = 0;      // of the year, or of the week (0 Sunday) for 'M'
  int week = 0;     // 1 to 5, 5 the last
  int month = 0;
  std::int64_t time = std::int64_t{2} * 3600;  // of day, on the clock in force before the change
};

std::optional<ChangeRule> ReadChangeRule(Cursor& at) {
  ChangeRule rule;
  if (at.Take('M')) {
    const auto month = at.Number();
    if (!month || !at.Take('.')) return std::nullopt;
    const auto week = at.Number();
    if (!week || !at.Take('.')) return std::nullopt;
    const auto day = at.Number();
    if (!day) return std::nullopt;
    rule.month = *month;
    rule.week = *week;
    rule.day = *day;
    if (rule.month < 1 || rule.month > 12 || rule.week < 1 || rule.week > 5 || rule.day > 6) {
      return std::nullopt;
    }
  } else {
    rule.kind = at.Take('J') ? 'J' : 'n';
    const auto day = at.Number();
    if (!day || *day > 365 || (rule.kind == 'J' && *day == 0)) return std::nullopt;
    rule.day = *day;
  }
  if (at.Take('/')) {
    const bool negative = at.Take('-');
    // Up to 167 hours either way, as zone files of version 3 may give.
    const auto time = ClockTime(at, 167);
    if (!time) return std::nullopt;
    rule.time = negative ? -*time : *time;
  }
  return rule;
}

// When `rule` changes the clock in `year`, for a clock `offset` east of UTC before the change.
std::int64_t ChangeAt(const ChangeRule& rule, std::int64_t year, std::int64_t offset) {
  const std::int64_t new_year = DaysFromCivil(year, 1, 1);
  std::int64_t day = 0;
  if (rule.kind == 'J') {
    day = new_year + rule.day - 1 + (rule.day >= 60 && IsLeapYear(year) ? 1 : 0);
  } else if (rule.kind == 'n') {
    day = new_year + rule.day;
  } else {
    const std::int64_t first = DaysFromCivil(year, rule.month, 1);
    // The first such weekday of the month (1970-01-01 was a Thursday), then a week on for each
    // week the rule counts while the month lasts.
    int date = static_cast<int>(FloorMod(rule.day - (first + 4), 7));
    for (int week = 1; week < rule.week && date + 7 < DaysInMonth(year, rule.month); ++week) {
      date += 7;
    }
    day = first + date;
  }
  return day * kSecondsPerDay + rule.time - offset;
}

// The offset by a POSIX TZ rule, reckoned for the UTC year of the instant as the C library
// does, with its test for daylight saving time that spans the new year.
std::optional<std::int64_t> RuleOffsetAt(std::string_view text, std::int64_t unix_seconds) {
  Cursor at(text);
  if (!SkipName(at)) return std::nullopt;
  const auto standard = ReadOffset(at);
  if (!standard) return std::nullopt;
  if (at.AtEnd()) return standard;
  if (!SkipName(at)) return std::nullopt;
  std::int64_t daylight = *standard + 3600;
  if (at.PeekDigit() || at.Peek() == '+' || at.Peek() == '-') {
    const auto offset = ReadOffset(at);
    if (!offset) return std::nullopt;
    daylight = *offset;
  }
  // Without rules the C library borrows those of another file, and one missing it makes up.
  if (!at.Take(',')) return std::nullopt;
  const auto start = ReadChangeRule(at);
  if (!start || !at.Take(',')) return std::nullopt;
  const auto end = ReadChangeRule(at);
  if (!end || !at.AtEnd()) return std::nullopt;
  const std::int64_t year = CivilDateAt(unix_seconds, 0).year;
  // The C library reckons the year 1970 and before from the epoch itself, and past four digits
  // its own limits begin; no run needs either.
  if (year <= 1970 || year > 9999) return std::nullopt;
  const std::int64_t starts = ChangeAt(*start, year, *standard);
  const std::int64_t ends = ChangeAt(*end, year, daylight);
  const bool in_daylight = starts > ends ? unix_seconds < ends || unix_seconds >= starts
                                         : unix_seconds >= starts && unix_seconds < ends;
  return in_daylight ? daylight : *standard;
}

}  // namespace

std::optional<std::int64_t> UtcOffsetAt(std::string_view tzif, std::int64_t unix_seconds) {
  const auto zone = ReadZone(tzif);
  if (!zone) return std::nullopt;
  const std::size_t count = zone->TimeCount();
  if (count == 0 || unix_seconds < zone->Time(0)) {
    // Before the table: its first standard time type, or its first type if all save daylight.
    std::size_t type = 0;
    while (type < zone->TypeCount() && zone->IsDaylight(type)) ++type;
    return zone->Offset(type == zone->TypeCount() ? 0 : type);
  }
  if (unix_seconds >= zone->Time(count - 1)) {
    // Without a rule the last type holds.
    if (zone->rule.empty()) return zone->Offset(zone->TypeAfter(count - 1));
    return RuleOffsetAt(zone->rule, unix_seconds);
  }
  std::size_t low = 0;  // Time(low) <= unix_seconds < Time(high)
  std::size_t high = count - 1;
  while (high - low > 1) {
    const std::size_t middle = low + (high - low) / 2;
    if (unix_seconds < zone->Time(middle)) {
      high = middle;
    } else {
      low = middle;
    }
  }
  return zone->Offset(zone->TypeAfter(low));
}

CivilDate CivilDateAt(std::int64_t unix_seconds, std::int64_t offset) {
  // Days and seconds apart, so that no sum leaves 64 bits.
  const std::int64_t seconds =
      FloorMod(unix_seconds, kSecondsPerDay) + FloorMod(offset, kSecondsPerDay);
  return CivilFromDays(FloorDiv(unix_seconds, kSecondsPerDay) + FloorDiv(offset, kSecondsPerDay) +
                       seconds / kSecondsPerDay);
}

}  // namespace talact
