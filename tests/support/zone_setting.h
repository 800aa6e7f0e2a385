// The process's TZ for a while, and what the C library's localtime makes of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace talact::testing {

// TZ is `value` (unset for nothing) for the life of the object, as before afterwards; the C
// library rereads it both times.
class ScopedTz {
 public:
  explicit ScopedTz(const std::optional<std::string>& value);
  ~ScopedTz();
  ScopedTz(const ScopedTz&) = delete;
  ScopedTz& operator=(const ScopedTz&) = delete;

 private:
  std::optional<std::string> saved_;
};

// The C library's offset east of UTC at `unix_seconds` under the current TZ.
std::int64_t LibraryOffsetAt(std::int64_t unix_seconds);

// The C library's local date at `unix_seconds` under the current TZ, as "MM-DD-YYYY".
std::string LibraryDateText(std::int64_t unix_seconds);

}  // namespace talact::testing
