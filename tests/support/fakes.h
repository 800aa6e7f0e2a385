// Fakes of the host for in-process runs: scripted keys, a clock set to any date, a printer that
// records or fails, an environment of our own, a console transcript.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime.h"
#include "platform/console_sinks.h"

namespace talact::testing {

class FakeKeyboard final : public Keyboard {
 public:
  // Keys and lines come from one script; with the script used up, input is at its end.
  void PressKeys(int count) { keys_ += count; }
  void TypeLine(std::string line) { lines_.push_back(std::move(line)); }
  bool WaitKey() override;
  std::optional<std::string> ReadLine() override;
  int waits = 0;  // calls of WaitKey, answered or not

 private:
  int keys_ = 0;
  std::deque<std::string> lines_;
};

class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::string today = "07-04-1992") : today_(std::move(today)) {}
  void Set(std::string today) { today_ = std::move(today); }
  [[nodiscard]] std::string TodayText() const override { return today_; }
  [[nodiscard]] std::chrono::sys_seconds Now() const override { return now; }
  // 2026-07-04 12:34:56 UTC unless set.
  std::chrono::sys_seconds now{std::chrono::seconds{1783168496}};

 private:
  std::string today_;
};

// Every draw is the one that makes `fraction` (in [0, 1)) the pick's fraction.
class FakeRandom final : public RandomSource {
 public:
  double fraction = 0.0;
  int draws = 0;
  std::uint64_t Draw() override;
};

class FakePrinter final : public Printer {
 public:
  // Writes numbered from 1 that fail, each with its error number.
  std::map<int, int> fail_writes;
  std::optional<int> fail_open;
  std::string paper;  // every byte that was accepted
  int writes = 0;
  bool open = false;

  void Open() override;
  void Write(std::string_view bytes) override;
  void Close() override { open = false; }
};

class FakeEnvironment final : public Environment {
 public:
  std::map<std::string, std::string, std::less<>> values;
  [[nodiscard]] std::optional<std::string> Get(std::string_view name) const override;
};

class RecordingDiagnostics final : public Diagnostics {
 public:
  std::vector<std::string> lines;
  std::vector<Severity> severities;  // of each line
  void Line(Severity severity, std::string_view text) override {
    lines.emplace_back(text);
    severities.push_back(severity);
  }
};

class RecordingOutput final : public TextOutput {
 public:
  std::string text;
  void Write(std::string_view bytes) override { text.append(bytes); }
};

// The console as a log would show it: plain rows, CP437 bytes as they are. It stands for a
// terminal (long output pauses) unless `screen` is cleared.
class TranscriptSink final : public ConsoleSink {
 public:
  TranscriptSink()
      : plain_([this](std::string_view bytes) { text.append(bytes); }, Charset::kCp437) {}
  std::string text;
  bool screen = true;

  void Cleared() override { plain_.Cleared(); }
  void CursorMoved(int row, int column) override { plain_.CursorMoved(row, column); }
  void ColorChanged(int fg, int bg) override { plain_.ColorChanged(fg, bg); }
  void Drawn(int row, int column, std::string_view bytes) override {
    plain_.Drawn(row, column, bytes);
  }
  void NewRow(bool scrolled) override { plain_.NewRow(scrolled); }
  void RowScrolledOff(std::string_view row) override { plain_.RowScrolledOff(row); }
  void Settle(const ScreenRows& rows, int through_row) override {
    plain_.Settle(rows, through_row);
  }
  [[nodiscard]] bool EchoesInput() const override { return false; }
  [[nodiscard]] bool ReadOnScreen() const override { return screen; }

 private:
  PlainConsoleSink plain_;
};

}  // namespace talact::testing
