// The local time zone from the bytes of a zone file, so that a run can learn today's date with
// one read of /etc/localtime instead of the C library's seven system calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace talact {

// Seconds east of UTC in force at `unix_seconds` by the zone file `tzif`, as the C library's
// localtime gives them for that file; nothing wherever that is not certain (a version 1 file,
// leap seconds, damaged data, a rule it reads otherwise or not at all), and then the caller asks
// the C library itself.
[[nodiscard]] std::optional<std::int64_t> UtcOffsetAt(std::string_view tzif,
                                                      std::int64_t unix_seconds);

struct CivilDate {
  std::int64_t year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The proleptic Gregorian date at `unix_seconds` on a clock `offset` seconds east of UTC, for
// every `unix_seconds` and any offset a zone file can hold.
[[nodiscard]] CivilDate CivilDateAt(std::int64_t unix_seconds, std::int64_t offset);

}  // namespace talact
