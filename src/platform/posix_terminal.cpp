#include "platform/posix_terminal.h"

#include <langinfo.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstring>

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

void WriteStdout(std::string_view bytes) {
  if (bytes.empty()) {
    std::fflush(stdout);
    return;
  }
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

}  // namespace

void InstallTerminalGuard() {
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    std::signal(signal_number, RestoreAndReraise);
  }
}

bool PosixKeyboard::WaitKey() {
  std::fflush(stdout);
  char c = 0;
  if (::isatty(STDIN_FILENO) == 0) return ReadByte(c);
  struct termios raw {};
  if (::tcgetattr(STDIN_FILENO, &saved_terminal) != 0) return ReadByte(c);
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
  std::fflush(stdout);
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

std::unique_ptr<ConsoleSink> MakeStandardOutputSink(const Environment& environment) {
  std::setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  const bool utf8 = codeset != nullptr &&
                    (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
  if (::isatty(STDOUT_FILENO) != 0) {
    AnsiConsoleSink::Options options;
    options.utf8 = utf8;
    const auto no_color = environment.Get("NO_COLOR");
    options.color = !no_color || no_color->empty();
    options.terminal_echoes = ::isatty(STDIN_FILENO) != 0;
    return std::make_unique<AnsiConsoleSink>(WriteStdout, options);
  }
  return std::make_unique<PlainConsoleSink>(WriteStdout, utf8);
}

}  // namespace talact
