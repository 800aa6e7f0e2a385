// "LPT1" on a POSIX host: the device or file named by TALACT_PRINTER (default /dev/lp0), or,
// when the setting starts with "|", the standard input of that command (a spooler such as lp).
#pragma once

#include <sys/types.h>

#include <string>

#include "core/runtime.h"

namespace talact {

class PosixPrinter final : public Printer {
 public:
  explicit PosixPrinter(const Environment& environment) : environment_(environment) {}
  ~PosixPrinter() override;
  PosixPrinter(const PosixPrinter&) = delete;
  PosixPrinter& operator=(const PosixPrinter&) = delete;

  // A device (the default, or any name under /dev/) must exist; a file named in the setting is
  // made when it is missing.
  void Open() override;
  // Expects SIGPIPE ignored, so that a spooler that quits shows as a failed write.
  void Write(std::string_view bytes) override;
  // Waits for a spooler command: one that exits non-zero or is killed throws `HostFailure`.
  void Close() override;

 private:
  void StartSpooler();
  // Closes the pipe, waits for the command, and throws `HostFailure` when it failed.
  void EndSpooler();

  const Environment& environment_;
  std::string name_;
  int fd_ = -1;
  pid_t spooler_ = -1;
  bool spooler_quit_ = false;  // it closed its input and exited 0: the rest is not wanted
};

}  // namespace talact
