// Everything a run needs from a POSIX host, wired together.
#pragma once

#include <memory>
#include <string>

#include "core/runtime.h"
#include "platform/posix_files.h"
#include "platform/posix_printer.h"
#include "platform/posix_random.h"
#include "platform/posix_terminal.h"
#include "platform/standard_output.h"

namespace talact {

class PosixEnvironment final : public Environment {
 public:
  [[nodiscard]] std::optional<std::string> Get(std::string_view name) const override;
};

// The local date as the C library's localtime gives it in the zone TZ names (the system's where
// TZ is unset).
class PosixClock final : public Clock {
 public:
  [[nodiscard]] std::string TodayText() const override;
  [[nodiscard]] std::chrono::sys_seconds Now() const override {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  }
};

// Each line after what the console has written so far, so that a log reads in order; to the
// journal (`journal`), each begins with its priority.
class StandardErrorDiagnostics final : public Diagnostics {
 public:
  StandardErrorDiagnostics(StandardOutput& out, bool journal) : out_(out), journal_(journal) {}
  void Line(Severity severity, std::string_view text) override;

 private:
  StandardOutput& out_;
  bool journal_;
};

// Bytes straight to standard output, in their order with the console's.
class StandardTextOutput final : public TextOutput {
 public:
  explicit StandardTextOutput(StandardOutput& out) : out_(out) {}
  void Write(std::string_view bytes) override { out_.Write(bytes); }

 private:
  StandardOutput& out_;
};

// The console writes to `out`, which the caller finishes once the run is over; the lines for
// standard error go to `diagnostics`.
class PosixHost {
 public:
  PosixHost(StandardOutput& out, Diagnostics& diagnostics, ColorWhen color = ColorWhen::kAuto);
  Platform& platform() { return platform_; }

 private:
  PosixEnvironment environment_;
  std::unique_ptr<ConsoleSink> console_;
  PosixKeyboard keyboard_;
  PosixFileSystem files_;
  PosixPrinter printer_;
  PosixClock clock_;
  PosixRandom random_;
  StandardTextOutput output_;
  Platform platform_;
};

}  // namespace talact
