/*
 * Switches the process's TZ and restores it, and asks the C library for local time under it.
 */
#include "support/zone_setting.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace talact::testing {
namespace {

// `tzset` is called because `localtime_r` need not look at TZ again by itself.
void SetTz(const std::optional<std::string>& value) {
  if (value) {
    ::setenv("TZ", value->c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

std::tm LocalTime(std::int64_t unix_seconds) {
  const auto when = static_cast<std::time_t>(unix_seconds);
  std::tm local{};
  ::localtime_r(&when, &local);
  return local;
}

}  // namespace

ScopedTz::ScopedTz(const std::optional<std::string>& value) {
  // Copied before TZ changes, since that may invalidate the pointer. With TZ unset, `saved_` stays
  // empty and the destructor unsets it again.
  if (const char* now = std::getenv("TZ")) saved_ = now;
  SetTz(value);
}

ScopedTz::~ScopedTz() { SetTz(saved_); }

std::int64_t LibraryOffsetAt(std::int64_t unix_seconds) {
  return LocalTime(unix_seconds).tm_gmtoff;
}

std::string LibraryDateText(std::int64_t unix_seconds) {
  const std::tm local = LocalTime(unix_seconds);
  char text[32];
  // `tm_mon` counts from 0 and `tm_year` from 1900, so 11 and 92 print as 12 and 1992.
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return text;
}

}  // namespace talact::testing
