#include "platform/posix_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "core/errors.h"
#include "platform/standard_output.h"

extern char** environ;  // NOLINT: the host's environment, handed on to the spooler

namespace talact {
namespace {

constexpr const char* kDefaultDevice = "/dev/lp0";

using SteadyClock = std::chrono::steady_clock;

std::string StatusText(int status) {
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "exit status " + std::to_string(WEXITSTATUS(status));
}

std::string SecondsText(std::chrono::milliseconds time) {
  char text[32];
  std::snprintf(text, sizeof text, "%g seconds", static_cast<double>(time.count()) / 1000);
  return text;
}

// Waits until `fd` takes bytes again or `deadline` has passed; false for the deadline.
bool AwaitRoom(int fd, SteadyClock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
    if (left.count() <= 0) return false;
    pollfd room{fd, POLLOUT, 0};
    const int ready = ::poll(&room, 1, static_cast<int>(left.count()));
    // Room, or a reader gone: the next write says which.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return true;
  }
}

}  // namespace

PosixPrinter::~PosixPrinter() {
  try {
    Close();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a run that is ending has no one to tell
  }
}

void PosixPrinter::Open() {
  if (fd_ >= 0 || spooler_ > 0) Close();
  const auto setting = environment_.Get("TALACT_PRINTER");
  const bool named = setting && !setting->empty();
  name_ = named ? *setting : kDefaultDevice;
  spooler_quit_ = false;
  if (name_.front() == '|') {
    StartSpooler();
    return;
  }
  // A device is never made: as root, a missing /dev/lp0 would become a plain file that takes
  // every listing without a word. A file of the operator's own may be.
  int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  if (named && !name_.starts_with("/dev/")) flags |= O_CREAT;
  // Opened without waiting: a printer that is off, or a pipe nobody reads, is "not ready" at
  // once instead of holding the run for ever. Writing then waits for the device as usual.
  fd_ = AboveStandardDescriptors(::open(name_.c_str(), flags, 0644));
  if (fd_ < 0) throw ServiceError(kPrinterNotReady, name_, std::strerror(errno));
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

void PosixPrinter::StartSpooler() {
  // The operator's own spooler command, run by the shell as the setting says.
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
    throw ServiceError(kPrinterNotReady, name_, std::strerror(errno));
  }
  pipe_fds[0] = AboveStandardDescriptors(pipe_fds[0]);
  pipe_fds[1] = AboveStandardDescriptors(pipe_fds[1]);
  if (pipe_fds[0] < 0 || pipe_fds[1] < 0) {
    const int error = errno;
    for (const int fd : pipe_fds) {
      if (fd >= 0) ::close(fd);
    }
    throw ServiceError(kPrinterNotReady, name_, std::strerror(error));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
  const std::string command = name_.substr(1);
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  // The spooler gets the signals a command expects, not the run's: none blocked, and a reader
  // gone or a file too large ends it as usual.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  const sigset_t write_signals = WriteSignals();
  posix_spawnattr_setsigdefault(&attributes, &write_signals);
  // A process group of its own, so that one that never ends can be stopped with every command
  // it started.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  const int spawned = posix_spawn(&spooler_, "/bin/sh", &actions, &attributes,
                                  const_cast<char* const*>(argv), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[0]);
  if (spawned != 0) {
    ::close(pipe_fds[1]);
    spooler_ = -1;
    throw ServiceError(kPrinterNotReady, name_, std::strerror(spawned));
  }
  fd_ = pipe_fds[1];
  // Written without waiting, so that a command that stops taking bytes can be timed.
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

void PosixPrinter::Write(std::string_view bytes) {
  if (spooler_quit_) return;
  if (fd_ < 0) throw ServiceError(kPrinterNotReady, name_, "the printer is not open");
  auto deadline = SteadyClock::now() + timeouts_.quiet;  // for a spooler, from its last byte taken
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
    if (put < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      if (error == EAGAIN && spooler_ > 0) {
        if (!AwaitRoom(fd_, deadline)) {
          StopSpooler("it took no byte for " + SecondsText(timeouts_.quiet));
        }
        continue;
      }
      if (error == EPIPE && spooler_ > 0) {
        // The command stopped reading: its own status says whether that was a failure.
        EndSpooler();
        spooler_quit_ = true;
        return;
      }
      const bool no_room = error == ENOSPC || error == EDQUOT || error == EFBIG;
      throw ServiceError(no_room ? kOutOfPaper : kDeviceFault, name_, std::strerror(error));
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
    deadline = SteadyClock::now() + timeouts_.quiet;
  }
}

void PosixPrinter::Close() {
  if (spooler_ > 0) {
    EndSpooler();
    return;
  }
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

void PosixPrinter::EndSpooler() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!AwaitEnd(SteadyClock::now() + timeouts_.quiet)) {
    StopSpooler("it had not ended " + SecondsText(timeouts_.quiet) + " after its last byte");
  }
  int status = 0;
  pid_t waited = 0;
  do {
    waited = ::waitpid(spooler_, &status, 0);
  } while (waited < 0 && errno == EINTR);
  spooler_ = -1;
  if (waited < 0) return;  // reaped elsewhere: nothing is known of how it ended
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
  throw HostFailure("printer command '" + Abridged(name_.substr(1)) +
                    "' failed: " + StatusText(status));
}

bool PosixPrinter::AwaitEnd(SteadyClock::time_point deadline) const {
  std::chrono::milliseconds pause{1};
  for (;;) {
    siginfo_t info{};
    if (::waitid(P_PID, static_cast<id_t>(spooler_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      return true;  // reaped elsewhere: there is nothing left to wait for
    }
    if (info.si_pid == spooler_) return true;
    const auto now = SteadyClock::now();
    if (now >= deadline) return false;
    std::this_thread::sleep_for(std::min<SteadyClock::duration>(pause, deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds{20});
  }
}

void PosixPrinter::StopSpooler(const std::string& what) {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  ::kill(-spooler_, SIGTERM);
  (void)AwaitEnd(SteadyClock::now() + timeouts_.grace);
  // Also what is left of the group once the command itself has ended: it is not reaped yet, so
  // its group cannot be another's.
  ::kill(-spooler_, SIGKILL);
  while (::waitpid(spooler_, nullptr, 0) < 0 && errno == EINTR) {
  }
  spooler_ = -1;
  throw HostFailure("printer command '" + Abridged(name_.substr(1)) + "' failed: " + what +
                    " and was stopped");
}

}  // namespace talact
