// "LPT1" on a POSIX host: the device or file named by TALACT_PRINTER (default /dev/lp0), or,
// when the setting starts with "|", the standard input of that command (a spooler such as lp).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

#include "core/runtime.h"

namespace talact {

// How long a spooler command may hold the run: `quiet`, taking no byte of a write or not ending
// once its input has ended, before it gets SIGTERM, and `grace` more before SIGKILL.
struct SpoolerTimeouts {
  std::chrono::milliseconds quiet{std::chrono::seconds(60)};
  std::chrono::milliseconds grace{std::chrono::seconds(5)};
};

class PosixPrinter final : public Printer {
 public:
  explicit PosixPrinter(const Environment& environment, SpoolerTimeouts timeouts = {})
      : environment_(environment), timeouts_(timeouts) {}
  ~PosixPrinter() override;
  PosixPrinter(const PosixPrinter&) = delete;
  PosixPrinter& operator=(const PosixPrinter&) = delete;

  // A device (the default, or any name under /dev/) must exist; a file named in the setting is
  // made when it is missing.
  void Open() override;
  // Expects SIGPIPE ignored, so that a spooler that quits shows as a failed write. A spooler
  // that takes no byte for the quiet time is stopped, and throws `HostFailure`.
  void Write(std::string_view bytes) override;
  // Waits for a spooler command: one that exits non-zero, is killed, or is stopped for not
  // ending within the quiet time throws `HostFailure`.
  void Close() override;

 private:
  void StartSpooler();
  // Closes the pipe, waits for the command, and throws `HostFailure` when it failed.
  void EndSpooler();
  // Waits until the spooler has ended or `deadline` has passed; true when it has ended. It is
  // not reaped, so that its process group stays its own.
  [[nodiscard]] bool AwaitEnd(std::chrono::steady_clock::time_point deadline) const;
  // SIGTERM to the spooler's process group, SIGKILL after the grace time, and `HostFailure`
  // naming `what` it did.
  [[noreturn]] void StopSpooler(const std::string& what);

  const Environment& environment_;
  SpoolerTimeouts timeouts_;
  std::string name_;
  int fd_ = -1;
  pid_t spooler_ = -1;
  bool spooler_quit_ = false;  // it closed its input and exited 0: the rest is not wanted
};

}  // namespace talact
