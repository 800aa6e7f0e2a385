#include "platform/posix_terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>

namespace talact {
namespace {

struct termios saved_terminal;       // NOLINT: read by the signal handler
volatile sig_atomic_t terminal_raw;  // NOLINT: read by the signal handler

void RestoreAndReraise(int signal_number) {
  if (terminal_raw != 0) ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

bool ReadByte(char& c) {
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, &c, 1);
    if (got == 1) return true;
    if (got < 0 && errno == EINTR) continue;
    return false;
  }
}

ByteWriter WriterOf(StandardOutput& out) {
  return [&out](std::string_view bytes) {
    if (bytes.empty()) {
      out.Flush();
    } else {
      out.Write(bytes);
    }
  };
}

// Prompts for a person typing at the terminal while the output goes elsewhere; whether one is
// there is asked at the first prompt, since most runs never ask anything.
ByteWriter PromptWriter(StandardOutput& out) {
  return [&out, at_terminal = std::optional<bool>()](std::string_view bytes) mutable {
    if (!at_terminal) at_terminal = ::isatty(STDIN_FILENO) != 0 && ::isatty(STDERR_FILENO) != 0;
    if (!*at_terminal) return;
    out.Flush();
    WriteStandardError(bytes);
  };
}

}  // namespace

Charset LocaleCharset(const Environment& environment) {
  // The variables in the order the C library weighs them; reading the name of the locale
  // (language_TERRITORY.codeset@modifier) is enough, and much cheaper than loading the locale.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const auto value = environment.Get(name);
    if (!value || value->empty()) continue;
    const auto dot = value->find('.');
    if (dot == std::string::npos) return Charset::kAscii;  // C, POSIX, a bare language
    std::string codeset;
    for (char c : value->substr(dot + 1, value->find('@', dot) - dot - 1)) {
      // ASCII letters only, as the C locale the program runs in folds them.
      if (c >= 'A' && c <= 'Z') {
        codeset.push_back(static_cast<char>(c - 'A' + 'a'));
      } else if (c != '-' && c != '_') {
        codeset.push_back(c);
      }
    }
    if (codeset == "utf8") return Charset::kUtf8;
    if (codeset == "cp437" || codeset == "ibm437") return Charset::kCp437;
    return Charset::kAscii;
  }
  return Charset::kAscii;  // no locale at all is the C locale
}

bool PosixKeyboard::WaitKey() {
  out_.Flush();
  char c = 0;
  if (::isatty(STDIN_FILENO) == 0) return ReadByte(c);
  struct termios raw {};
  if (::tcgetattr(STDIN_FILENO, &saved_terminal) != 0) return ReadByte(c);
  if (!guarded_) {
    // Only a terminal put in raw mode needs restoring, so the handlers wait for the first one.
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
      std::signal(signal_number, RestoreAndReraise);
    }
    guarded_ = true;
  }
  raw = saved_terminal;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  terminal_raw = 1;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  const bool got = ReadByte(c);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_terminal);
  terminal_raw = 0;
  return got;
}

std::optional<std::string> PosixKeyboard::ReadLine() {
  out_.Flush();
  std::string line;
  char c = 0;
  bool any = false;
  while (ReadByte(c)) {
    any = true;
    if (c == '\n') break;
    line.push_back(c);
  }
  if (!any) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

OutputStyle StandardOutputStyle(const Environment& environment, ColorWhen when) {
  OutputStyle style;
  const bool terminal = ::isatty(STDOUT_FILENO) != 0;
  style.escapes =
      terminal && (when == ColorWhen::kAlways || environment.Get("TERM").value_or("") != "dumb");
  const auto no_color = environment.Get("NO_COLOR");
  style.colors = when == ColorWhen::kAlways ||
                 (when == ColorWhen::kAuto && style.escapes && (!no_color || no_color->empty()));
  return style;
}

std::unique_ptr<ConsoleSink> MakeStandardOutputSink(const Environment& environment,
                                                    StandardOutput& out, ColorWhen when) {
  const Charset charset = LocaleCharset(environment);
  if (::isatty(STDOUT_FILENO) != 0) {
    const bool typed_at_terminal = ::isatty(STDIN_FILENO) != 0;
    const OutputStyle style = StandardOutputStyle(environment, when);
    if (!style.escapes) {
      return std::make_unique<PlainConsoleSink>(
          PlainConsoleSink::ForDumbTerminal(WriterOf(out), charset, typed_at_terminal));
    }
    AnsiConsoleSink::Options options;
    options.charset = charset;
    options.color = style.colors;
    options.terminal_echoes = typed_at_terminal;
    return std::make_unique<AnsiConsoleSink>(WriterOf(out), options);
  }
  // Output redirected while a person types at the terminal: the prompts go to the terminal.
  return std::make_unique<PlainConsoleSink>(WriterOf(out), charset, PromptWriter(out));
}

}  // namespace talact
