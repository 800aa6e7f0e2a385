#include "platform/standard_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "core/utf8.h"
#include "platform/journal_stream.h"

namespace talact {
namespace {

constexpr std::size_t kBufferSize = std::size_t{16} * 1024;

bool IsClosed(int fd) { return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed. False when that cannot be
// done.
bool OpenClosedStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (!IsClosed(fd)) continue;
    // The lowest free descriptor is `fd` itself, since those below it are open by now.
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != fd) {
      if (opened >= 0) ::close(opened);
      return false;
    }
  }
  return true;
}

}  // namespace

void StandardOutput::Write(std::string_view bytes) {
  if (error_ != 0 || closed_) return;
  pending_.append(bytes);
  if (pending_.size() >= kBufferSize) Flush();
}

void StandardOutput::Flush() {
  std::string_view rest(pending_);
  while (!rest.empty() && error_ == 0) {
    const ssize_t put = ::write(STDOUT_FILENO, rest.data(), rest.size());
    if (put < 0) {
      if (errno == EBADF && IsClosed(STDOUT_FILENO)) {
        closed_ = true;  // as /dev/null would have it
        break;
      }
      if (errno != EINTR) error_ = errno;
      continue;
    }
    rest.remove_prefix(static_cast<std::size_t>(put));
  }
  pending_.clear();
}

int StandardOutput::Finish(int status, bool closed_pipe_is_quiet, Diagnostics& diagnostics) {
  Flush();
  // A file system may report a failed write only at the close (NFS, a quota).
  if (::close(STDOUT_FILENO) != 0 && error_ == 0 && errno != EINTR && errno != EBADF) {
    error_ = errno;
  }
  if (error_ == 0 || (error_ == EPIPE && closed_pipe_is_quiet)) return status;
  diagnostics.Line(Severity::kError,
                   std::string("write error on standard output: ") + std::strerror(error_));
  return 1;
}

sigset_t WriteSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  sigaddset(&signals, SIGXFSZ);
  return signals;
}

void BlockWriteSignals() {
  const sigset_t signals = WriteSignals();
  sigprocmask(SIG_BLOCK, &signals, nullptr);
}

void EndUncaughtExceptionsInOneLine() {
  std::set_terminate([] {
    if (StandardErrorIsJournal()) WriteStandardError(JournalPriority(Severity::kError));
    WriteStandardError("talact: internal error: an exception was not caught\n");
    std::abort();
  });
}

std::string WithoutControls(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const auto byte = static_cast<unsigned char>(text.front());
    const std::size_t length = std::max<std::size_t>(Utf8Length(text), 1);
    // A byte 0x80 to 0x9F on its own, or U+0080 to U+009F: C2 80 to C2 9F.
    const bool c1 = length == 1 ? byte >= 0x80 && byte <= 0x9F
                                : byte == 0xC2 && static_cast<unsigned char>(text[1]) <= 0x9F;
    if (byte < 0x20 || byte == 0x7F || c1) {
      shown += '?';
    } else {
      shown.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return shown;
}

void WriteStandardError(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(STDERR_FILENO, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return;  // nowhere left to say it; the exit status still does
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

int AboveStandardDescriptors(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  const int error = errno;
  ::close(fd);
  if (moved < 0) {
    errno = error;
    return -1;
  }
  if (!OpenClosedStandardDescriptors()) {
    ::close(moved);
    errno = EMFILE;
    return -1;
  }
  return moved;
}

}  // namespace talact
