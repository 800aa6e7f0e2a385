// Error numbers of a run, the exceptions that carry them to the trap, and the outside texts their
// messages name.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace talact {

// The program's own errors, raised when a file it needs is absent. Three of them let the run go
// on with a repair, which the raiser makes.
enum ErrorNumber : int {
  kNoTargetFile = 250,
  kNoPickedScreen = 251,   // repair: the picked screen becomes "TALACT.BBS"
  kNoHolidayScreen = 252,  // repair: today's .BBS screen becomes "TALACT.BBS"
  kNoDefaultScreen = 253,
  kNoSwitchList = 254,  // repair: every built-in holiday is on
  kNoConfigFile = 255,
};

// Numbers the run-time services raise.
enum ServiceErrorNumber : int {
  kOverflow = 6,
  kPrinterNotReady = 24,
  kDeviceFault = 25,
  kOutOfPaper = 27,
  kFileNotFound = 53,
  kChannelOpen = 55,
  kDeviceIoError = 57,
  kDiskFull = 61,
  kReadPastEnd = 62,
  kBadFileName = 64,
  kPermissionDenied = 70,
  kPathFileAccess = 75,
  kPathNotFound = 76,
};

// A failure of a run-time service: its number, the host path concerned and the host's reason.
class ServiceError : public std::runtime_error {
 public:
  ServiceError(int number, std::string path, std::string reason)
      : std::runtime_error(reason),
        number_(number),
        path_(std::move(path)),
        reason_(std::move(reason)) {}
  [[nodiscard]] int number() const { return number_; }
  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] const std::string& reason() const { return reason_; }

 private:
  int number_;
  std::string path_;
  std::string reason_;
};

// A failure of the host that no error number stands for (a spooler command that failed, a clock
// the program cannot read): the run ends with `what()` as its one line on standard error, no
// number on the console, and exit status 1.
class HostFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `text` from outside (a name, a reason, a command) whole when it is short; else its first and
// last 120 bytes around "...", so that a name too long for any file system still fits a one-line
// message and is shown whole enough to be found in the setup.
inline std::string Abridged(std::string_view text) {
  constexpr std::size_t kKept = 120;
  if (text.size() <= 2 * kKept + 3) return std::string(text);
  return std::string(text.substr(0, kKept)) + "..." + std::string(text.substr(text.size() - kKept));
}

// Thrown by the trap when it ends the run; the run turns it into the exit status.
struct RunEnded {
  int number;
};

}  // namespace talact
