#include "platform/posix_host.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "platform/journal_stream.h"

namespace talact {

std::optional<std::string> PosixEnvironment::Get(std::string_view name) const {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

namespace {

struct LocalDate {
  long year = 0;
  int month = 0;
  int day = 0;
};

LocalDate LocalToday() {
  const std::time_t now = std::time(nullptr);
  // localtime_r need not look at TZ again: a change since the last call counts.
  ::tzset();
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900L, local.tm_mon + 1, local.tm_mday};
}

// Absolute, so that every path in a message names its file wherever the log is read.
std::string CurrentDirectory() {
  std::array<char, PATH_MAX> path;
  if (::getcwd(path.data(), path.size()) != nullptr) return path.data();
  if (errno != ERANGE) return {};
  // Deeper than PATH_MAX: the C library finds the room.
  const std::unique_ptr<char, decltype(&std::free)> found(::getcwd(nullptr, 0), &std::free);
  return found ? std::string(found.get()) : std::string();
}

}  // namespace

std::string PosixClock::TodayText() const {
  const LocalDate local = LocalToday();
  char text[48];
  if (local.year < 1 || local.year > 9999) {
    // Four digits hold the year everywhere (title, listings, files): past them, nothing is right.
    std::snprintf(text, sizeof text, "%ld-%02d-%02d", local.year, local.month, local.day);
    throw HostFailure(std::string("the clock's date ") + text + " is outside the years 1 to 9999");
  }
  std::snprintf(text, sizeof text, "%02d-%02d-%04ld", local.month, local.day, local.year);
  return text;
}

void StandardErrorDiagnostics::Line(Severity severity, std::string_view text) {
  // Names come from the operator's files and the command line; their control bytes must not
  // reach a terminal.
  out_.Flush();
  const std::string_view priority = journal_ ? JournalPriority(severity) : "";
  std::fprintf(stderr, "%.*stalact: %s\n", static_cast<int>(priority.size()), priority.data(),
               WithoutControls(text).c_str());
}

PosixHost::PosixHost(StandardOutput& out, Diagnostics& diagnostics, ColorWhen color)
    : console_(MakeStandardOutputSink(environment_, out, color)),
      keyboard_(out),
      files_(environment_, diagnostics, CurrentDirectory()),
      printer_(environment_),
      output_(out),
      platform_{*console_, keyboard_, files_, printer_, clock_, random_, diagnostics, output_} {}

}  // namespace talact
