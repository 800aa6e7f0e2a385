#include "platform/posix_host.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "platform/local_zone.h"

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

// The zone file in one read: the C library spends seven system calls on it.
std::optional<std::int64_t> ZoneFileOffsetAt(const std::string& zone_file, std::int64_t now) {
  const int fd = ::open(zone_file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::array<char, std::size_t{4} * 1024>
      bytes;  // written over, never cleared; the largest zone of Debian has 3.9 KB
  const ssize_t got = ::read(fd, bytes.data(), bytes.size());
  ::close(fd);
  // A full buffer need not hold the whole file.
  if (got < 0 || static_cast<std::size_t>(got) == bytes.size()) return std::nullopt;
  return UtcOffsetAt(std::string_view(bytes.data(), static_cast<std::size_t>(got)), now);
}

LocalDate LocalToday(const Environment& environment, const std::string& zone_file) {
  const std::time_t now = std::time(nullptr);
  // TZ, even empty, is the C library's to read; so is a zone file we cannot be sure of.
  if (!environment.Get("TZ")) {
    if (const auto offset = ZoneFileOffsetAt(zone_file, now)) {
      const CivilDate date = CivilDateAt(now, *offset);
      return {static_cast<long>(date.year), date.month, date.day};
    }
  }
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900L, local.tm_mon + 1, local.tm_mday};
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
  const LocalDate local = LocalToday(environment_, zone_file_);
  const long year = local.year;
  // Digit by digit: the formatted printing of the C library is a large piece of code to load
  // for ten characters.
  const auto digits = [](int value, int count) {
    std::string out(static_cast<std::size_t>(count), '0');
    for (int i = count - 1; i >= 0; --i, value /= 10) {
      out[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    }
    return out;
  };
  if (year < 1 || year > 9999) {
    // Four digits hold the year everywhere (title, listings, files): past them, nothing is right.
    throw HostFailure("the clock's date " + std::to_string(year) + "-" + digits(local.month, 2) +
                      "-" + digits(local.day, 2) + " is outside the years 1 to 9999");
  }
  return digits(local.month, 2) + "-" + digits(local.day, 2) + "-" +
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

PosixHost::PosixHost(StandardOutput& out, ColorWhen color)
    : console_(MakeStandardOutputSink(environment_, out, color)),
      keyboard_(out),
      diagnostics_(out),
      files_(environment_, diagnostics_, CurrentDirectory()),
      printer_(environment_),
      clock_(environment_),
      output_(out),
      platform_{*console_, keyboard_, files_, printer_, clock_, random_, diagnostics_, output_} {}

}  // namespace talact
