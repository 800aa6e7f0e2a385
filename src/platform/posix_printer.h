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

  void Open() override;
  void Write(std::string_view bytes) override;
  void Close() override;

 private:
  const Environment& environment_;
  std::string name_;
  int fd_ = -1;
  pid_t spooler_ = -1;
};

}  // namespace talact
