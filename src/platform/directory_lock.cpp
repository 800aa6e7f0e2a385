/*
 * Takes an exclusive `flock` on a directory by trying, pausing and trying again, until it is
 * granted, the wait runs out or another error ends it. On success the open descriptor passes to an
 * object that keeps the lock until destroyed.
 */
#include "platform/directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>

#include "core/errors.h"
#include "platform/posix_files.h"
#include "platform/replacing_write.h"
#include "platform/standard_output.h"

namespace talact {
namespace {

// The lock goes with its descriptor.
class HeldLock final : public DirectoryLock {
 public:
  explicit HeldLock(int fd) : fd_(fd) {}
  ~HeldLock() override { ::close(fd_); }
  // A copy would close the same descriptor twice.
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

 private:
  int fd_;
};

}  // namespace

FileSystem::Lock LockDirectory(const std::string& path, std::chrono::milliseconds wait) {
  const int fd = AboveStandardDescriptors(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd < 0) {
    if (errno == ENOENT) throw ServiceError(kPathNotFound, path, "no such directory");
    FailWithErrno(errno, path);
  }
  FileSystem::Lock lock;
  std::optional<std::chrono::steady_clock::time_point> deadline;  // from the first refusal on
  std::chrono::milliseconds pause{1};
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    const auto now = std::chrono::steady_clock::now();
    if (!deadline) deadline = now + wait;
    // With a `wait` of zero the deadline is already met at the first refusal, so there is no pause
    // and no second try.
    if (error != EWOULDBLOCK || now >= *deadline) {
      const bool busy = error == EWOULDBLOCK;
      lock.outcome =
          busy ? FileSystem::Lock::Outcome::kBusy : FileSystem::Lock::Outcome::kUnsupported;
      lock.waited = wait;
      lock.reason = std::strerror(error);
      // When busy, the temporaries may belong to the run that holds the lock, so they stay. The
      // removal works through `fd`, so it comes before the close.
      if (!busy) RemoveLeftoverTemporaries(fd, false);
      ::close(fd);
      return lock;
    }
    // Polled rather than waited for, so that the wait has its bound without a timer signal.
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(pause, *deadline - now));
    // Pauses run 1, 2, 4, 8, 16 and then 20 ms, each cut to the time left.
    pause = std::min(pause * 2, std::chrono::milliseconds{20});
  }
  RemoveLeftoverTemporaries(fd, true);
  lock.held = std::make_unique<HeldLock>(fd);
  return lock;
}

}  // namespace talact
