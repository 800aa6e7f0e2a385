// Everything a run needs from a POSIX host, wired together.
#pragma once

#include <memory>

#include "core/runtime.h"
#include "platform/posix_files.h"
#include "platform/posix_printer.h"
#include "platform/posix_random.h"
#include "platform/posix_terminal.h"

namespace talact {

class PosixEnvironment final : public Environment {
 public:
  [[nodiscard]] std::optional<std::string> Get(std::string_view name) const override;
};

class PosixClock final : public Clock {
 public:
  [[nodiscard]] std::string TodayText() const override;
};

class StandardErrorDiagnostics final : public Diagnostics {
 public:
  void Line(std::string_view text) override;
};

class PosixHost {
 public:
  PosixHost();
  Platform& platform() { return platform_; }

 private:
  PosixEnvironment environment_;
  std::unique_ptr<ConsoleSink> console_;
  PosixKeyboard keyboard_;
  PosixFileSystem files_;
  PosixPrinter printer_;
  PosixClock clock_;
  PosixRandom random_;
  StandardErrorDiagnostics diagnostics_;
  Platform platform_;
};

}  // namespace talact
