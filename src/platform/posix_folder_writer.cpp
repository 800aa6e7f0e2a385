/*
 * Looks at, reads and fills a directory with calls that keep no state between them. Most failures
 * throw through FailWithErrno, but Writable answers false, and ReadSmall returns nothing for what
 * it cannot open or will not take. WriteNew creates only where no entry exists, so an old one has
 * to go through RemoveEntry first.
 */
#include "platform/posix_folder_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "core/errors.h"
#include "platform/dos_name_match.h"
#include "platform/posix_files.h"

namespace talact {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  [[nodiscard]] int get() const { return fd_; }
  // Closes it, so that a failure of the close is seen.
  int Close() {
    const int result = ::close(fd_);
    // Keeps the destructor from closing the number again, which may by then belong to another
    // file.
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

}  // namespace

FolderWriter::Kind PosixFolderWriter::Look(const std::string& path) const {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return Kind::kMissing;
    FailWithErrno(errno, path);
  }
  // Possible only because lstat was used: a link to a directory is reported as a link.
  if (S_ISLNK(status.st_mode)) return Kind::kLink;
  if (S_ISDIR(status.st_mode)) return Kind::kDirectory;
  if (S_ISREG(status.st_mode)) return Kind::kFile;
  return Kind::kOther;
}

std::vector<std::string> PosixFolderWriter::Names(const std::string& directory) const {
  auto names = DirectoryNames(directory);
  // Relies on errno as DirectoryNames left it, so no other call may come between.
  if (!names) FailWithErrno(errno, directory);
  return std::move(*names);
}

bool PosixFolderWriter::Writable(const std::string& directory) const {
  // Changing entries takes both write and search permission. access judges by the real user, not
  // the effective one.
  return ::access(directory.c_str(), W_OK | X_OK) == 0;
}

std::optional<std::string> PosixFolderWriter::ReadSmall(const std::string& path,
                                                        std::size_t limit) const {
  // Never blocks on a FIFO, never follows a link.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (fd.get() < 0) return std::nullopt;
  struct stat status {};
  if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<std::size_t>(status.st_size) > limit) {
    return std::nullopt;
  }
  std::string bytes;
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) FailWithErrno(errno, path);
    if (got == 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
    // The file may have grown since fstat, so the limit is checked again. With a limit of 5000, a
    // first read of 4096 bytes passes and a second full one, making 8192, ends it; exactly 5000 is
    // accepted.
    if (bytes.size() > limit) return std::nullopt;
  }
  return bytes;
}

void PosixFolderWriter::MakeDirectory(const std::string& path) {
  // The umask narrows the mode, and a path that already exists is a failure.
  if (::mkdir(path.c_str(), 0777) != 0) FailWithErrno(errno, path);
}

void PosixFolderWriter::RemoveEntry(const std::string& path) {
  if (::unlink(path.c_str()) != 0) FailWithErrno(errno, path);
}

void PosixFolderWriter::WriteNew(const std::string& path, std::string_view bytes) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (fd.get() < 0) FailWithErrno(errno, path);
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd.get(), bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) FailWithErrno(errno, path);
    // A write may take only part: after 4 of 10 bytes, the loop goes on with the other 6.
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  // Closed by hand because some file systems report a failed write only at close, and the
  // destructor would drop that error.
  if (fd.Close() != 0) FailWithErrno(errno, path);
}

}  // namespace talact
