// Host services as the options replace them: a clock on a chosen day, a console nobody sees.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/runtime.h"

namespace talact {

// Today is the given day ("MM-DD-YYYY"); the time is the host's.
class FixedDateClock final : public Clock {
 public:
  FixedDateClock(std::string today, const Clock& host) : today_(std::move(today)), host_(host) {}
  [[nodiscard]] std::string TodayText() const override { return today_; }
  [[nodiscard]] std::chrono::sys_seconds Now() const override { return host_.Now(); }

 private:
  std::string today_;
  const Clock& host_;
};

// Today is the day `days` from the host's today ("today", "tomorrow", "+N"). Throws
// `HostFailure`, as the host's clock does, for a day outside the years 1 to 9999.
class ShiftedDateClock final : public Clock {
 public:
  ShiftedDateClock(const Clock& host, int days) : host_(host), days_(days) {}
  [[nodiscard]] std::string TodayText() const override;
  [[nodiscard]] std::chrono::sys_seconds Now() const override { return host_.Now(); }

 private:
  const Clock& host_;
  int days_;
};

// Shows nothing and is no screen, so that nothing waits to be read.
class SilentConsoleSink final : public ConsoleSink {
 public:
  void Cleared() override {}
  void CursorMoved(int /*row*/, int /*column*/) override {}
  void ColorChanged(int /*foreground*/, int /*background*/) override {}
  void Drawn(int /*row*/, int /*column*/, std::string_view /*bytes*/) override {}
  void NewRow(bool /*scrolled*/) override {}
  void RowScrolledOff(std::string_view /*row*/) override {}
  void Settle(const ScreenRows& /*rows*/, int /*through_row*/) override {}
  [[nodiscard]] bool EchoesInput() const override { return false; }
};

}  // namespace talact
