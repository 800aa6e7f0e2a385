#include "platform/posix_printer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/errors.h"

extern char** environ;  // NOLINT: the host's environment, handed on to the spooler

namespace talact {

PosixPrinter::~PosixPrinter() {
  try {
    Close();
  } catch (...) {  // NOLINT(bugprone-empty-catch): a run that is ending has no one to tell
  }
}

void PosixPrinter::Open() {
  Close();
  name_ = environment_.Get("TALACT_PRINTER").value_or("/dev/lp0");
  if (name_.empty()) name_ = "/dev/lp0";
  if (name_.front() == '|') {
    // The operator's own spooler command, run by the shell as the setting says.
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) {
      throw ServiceError(kPrinterNotReady, name_, std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[0], STDIN_FILENO);
    const std::string command = name_.substr(1);
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    const int spawned = posix_spawn(&spooler_, "/bin/sh", &actions, nullptr,
                                    const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe_fds[0]);
    if (spawned != 0) {
      ::close(pipe_fds[1]);
      spooler_ = -1;
      throw ServiceError(kPrinterNotReady, name_, std::strerror(spawned));
    }
    fd_ = pipe_fds[1];
    return;
  }
  // Opened without waiting: a printer that is off, or a pipe nobody reads, is "not ready" at
  // once instead of holding the run for ever. Writing then waits for the device as usual.
  fd_ = ::open(name_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
               0644);
  if (fd_ < 0) throw ServiceError(kPrinterNotReady, name_, std::strerror(errno));
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

void PosixPrinter::Write(std::string_view bytes) {
  if (fd_ < 0) throw ServiceError(kPrinterNotReady, name_, "the printer is not open");
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
    if (put < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      const bool no_room = error == ENOSPC || error == EDQUOT || error == EFBIG;
      throw ServiceError(no_room ? kOutOfPaper : kDeviceFault, name_, std::strerror(error));
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

void PosixPrinter::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (spooler_ > 0) {
    int status = 0;
    while (::waitpid(spooler_, &status, 0) < 0 && errno == EINTR) {
    }
    spooler_ = -1;
  }
}

}  // namespace talact
