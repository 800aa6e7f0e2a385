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

#include "core/errors.h"

namespace talact {

std::optional<std::string> PosixEnvironment::Get(std::string_view name) const {
  const char* value = std::getenv(std::string(name).c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

namespace {

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Absolute, so that every path in a message names its file wherever the log is read.
std::string CurrentDirectory() {
  std::array<char, PATH_MAX> path;  // written over, never cleared
  if (::getcwd(path.data(), path.size()) != nullptr) return path.data();
  if (errno != ERANGE) return {};
  // Deeper than PATH_MAX: the C library finds the room.
  const std::unique_ptr<char, decltype(&std::free)> found(::getcwd(nullptr, 0), &std::free);
  return found ? std::string(found.get()) : std::string();
}

}  // namespace

std::string PosixClock::TodayText() const {
  const std::tm local = LocalNow();
  const long year = local.tm_year + 1900L;
  char text[32];
  if (year < 1 || year > 9999) {
    // Four digits hold the year everywhere (title, listings, files): past them, nothing is right.
    std::snprintf(text, sizeof text, "%ld-%02d-%02d", year, local.tm_mon + 1, local.tm_mday);
    throw HostFailure(std::string("the clock's date ") + text + " is outside the years 1 to 9999");
  }
  // Digit by digit: the formatted printing of the C library is a large piece of code to load
  // for ten characters.
  const auto digits = [](int value, int count) {
    std::string out(static_cast<std::size_t>(count), '0');
    for (int i = count - 1; i >= 0; --i, value /= 10) {
      out[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    }
    return out;
  };
  return digits(local.tm_mon + 1, 2) + "-" + digits(local.tm_mday, 2) + "-" +
         digits(static_cast<int>(year), 4);
}

void StandardErrorDiagnostics::Line(std::string_view text) {
  // Names come from the operator's files; their control bytes must not reach a terminal.
  std::string shown(text);
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  out_.Flush();
  std::fprintf(stderr, "talact: %s\n", shown.c_str());
}

PosixHost::PosixHost(StandardOutput& out)
    : console_(MakeStandardOutputSink(environment_, out)),
      keyboard_(out),
      files_(environment_, CurrentDirectory()),
      printer_(environment_),
      diagnostics_(out),
      platform_{*console_, keyboard_, files_, printer_, clock_, random_, diagnostics_} {}

}  // namespace talact
