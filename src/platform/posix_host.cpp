#include "platform/posix_host.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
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
  std::error_code error;
  const auto path = std::filesystem::current_path(error);
  return error ? std::string() : path.string();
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
  std::snprintf(text, sizeof text, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return text;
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
