// Standard input and output of a POSIX host: the keyboard and where the console shows.
#pragma once

#include <cstdint>
#include <memory>

#include "core/runtime.h"
#include "platform/console_sinks.h"
#include "platform/standard_output.h"

namespace talact {

// Keys from standard input: one byte read raw (no echo) from a terminal, or from a pipe; a
// closed input (end of file, /dev/null) never blocks. A signal that ends the program while the
// terminal is raw restores it first.
// Whatever the console holds back is shown before each wait.
class PosixKeyboard final : public Keyboard {
 public:
  explicit PosixKeyboard(StandardOutput& out) : out_(out) {}
  bool WaitKey() override;
  std::optional<std::string> ReadLine() override;

 private:
  StandardOutput& out_;
  bool guarded_ = false;  // the handlers that restore the terminal are in place
};

// When standard output gets colours (--color=WHEN).
enum class ColorWhen : std::uint8_t { kAuto, kAlways, kNever };

// What standard output takes. Escape sequences: on a terminal, unless it is TERM=dumb and the
// colours are not asked for always. Colours (SGR codes): always, even off a terminal; never; or
// auto, with escape sequences and NO_COLOR unset or empty.
struct OutputStyle {
  bool escapes = false;
  bool colors = false;
};
OutputStyle StandardOutputStyle(const Environment& environment, ColorWhen when);

// The sink for standard output: ANSI when it is a terminal, plain rows otherwise (also on a
// terminal that is TERM=dumb, unless the colours are asked for always); CP437 in the locale's
// character set (see `LocaleCharset`); colours as `StandardOutputStyle` says.
std::unique_ptr<ConsoleSink> MakeStandardOutputSink(const Environment& environment,
                                                    StandardOutput& out,
                                                    ColorWhen when = ColorWhen::kAuto);

// The character set of the locale the environment names (LC_ALL, LC_CTYPE, LANG): UTF-8 or
// CP437 where its name says so, else (C, POSIX, any other set) ASCII.
Charset LocaleCharset(const Environment& environment);

}  // namespace talact
