/*
 * Puts the disk operations of a run onto POSIX calls. Resolve and Find split a DOS name, pick the
 * base directory and form the exact path, which MatchedPath then settles; the host path that
 * results is what the other operations take. System calls made here report failure through
 * FailWithErrno, which turns errno into the program's own error number. Replacing writes,
 * directory locks and syncs are handed on to helpers.
 */
#include "platform/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "core/errors.h"
#include "platform/directory_lock.h"
#include "platform/dos_name_match.h"
#include "platform/replacing_write.h"
#include "platform/standard_output.h"

namespace talact {

// Several host errors share one number, and one not listed, such as EISDIR, becomes
// kPathFileAccess.
int ServiceNumberForErrno(int error_code) {
  switch (error_code) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return kPermissionDenied;
    case ENAMETOOLONG:
    case EILSEQ:
      return kBadFileName;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return kDiskFull;
    case EIO:
      return kDeviceIoError;
    default:
      return kPathFileAccess;
  }
}

void FailWithErrno(int error_code, const std::string& path) {
  int number = ServiceNumberForErrno(error_code);
  if (error_code == ENOENT) {
    // A missing directory is "path not found", a missing file in a directory that is there
    // "file not found".
    const auto slash = path.find_last_of('/');
    // A bare name lies in the current directory and "/x" in the root, so neither needs the look.
    // For "a/b.txt" it is "a" that is checked.
    if (slash != std::string::npos && slash > 0) {
      struct stat parent {};
      if (::stat(path.substr(0, slash).c_str(), &parent) != 0 || !S_ISDIR(parent.st_mode)) {
        number = kPathNotFound;
      }
    }
  }
  // The text still comes from the first failure: the stat above may change errno, but not
  // error_code.
  throw ServiceError(number, path, std::strerror(error_code));
}

// Cuts at the last slash: "a/b" gives "a" and "/x" gives "/". "a/b/" would give "a/b" itself, so
// Stat strips trailing slashes first.
std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

namespace {

// "a//" becomes "a", while "/" keeps its one slash and still names the root.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Owns the descriptor and closes it when destroyed; copying is barred because two owners would
// close it twice.
class PosixInputFile final : public InputFile {
 public:
  PosixInputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixInputFile() override { ::close(fd_); }
  PosixInputFile(const PosixInputFile&) = delete;
  PosixInputFile& operator=(const PosixInputFile&) = delete;

  // Gives what one read delivers, which may be less than `size`; 0 means the end of the file. Only
  // a read interrupted by a signal is tried again.
  std::size_t Read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) FailWithErrno(errno, path_);
    }
  }

 private:
  int fd_;
  std::string path_;
};

// Takes the result of a stat that succeeded, so the parent directory must exist.
FileSystem::Status StatusOf(const struct stat& st) {
  FileSystem::Status status;
  status.parent_exists = true;
  status.size = static_cast<std::int64_t>(st.st_size);
  status.kind = S_ISREG(st.st_mode)   ? FileSystem::Kind::kFile
                : S_ISDIR(st.st_mode) ? FileSystem::Kind::kDirectory
                                      : FileSystem::Kind::kOther;
  return status;
}

}  // namespace

PosixFileSystem::PosixFileSystem(const Environment& environment, Diagnostics& diagnostics,
                                 std::string working_directory)
    : environment_(environment),
      diagnostics_(diagnostics),
      working_directory_(std::move(working_directory)) {
  // An empty directory stays empty: a slash added to it would turn the current directory into the
  // root.
  if (!working_directory_.empty() && working_directory_.back() != '/') {
    working_directory_.push_back('/');
  }
}

// The reference may point into `name`, so `name` must outlive its use; callers keep it in a local
// variable.
const std::string& PosixFileSystem::Base(const DosName& name) const {
  return name.base.empty() ? working_directory_ : name.base;
}

std::string PosixFileSystem::Resolve(std::string_view dos_name) const {
  const DosName name = SplitDosName(dos_name, environment_);
  const std::string& base = Base(name);
  return MatchedPath(name, base, ExactPath(name, base));
}

FileSystem::Found PosixFileSystem::Find(std::string_view dos_name) const {
  const DosName name = SplitDosName(dos_name, environment_);
  const std::string& base = Base(name);
  std::string exact = ExactPath(name, base);
  // There as given: what Resolve and Stat find, in one look.
  if (struct stat st{}; !name.components.empty() && ::stat(exact.c_str(), &st) == 0) {
    return {std::move(exact), StatusOf(st)};
  }
  // `exact` may be given away here because the early return above was not taken.
  std::string path = MatchedPath(name, base, std::move(exact));
  const Status status = Stat(path);
  return {std::move(path), status};
}

std::optional<std::vector<std::string>> PosixFileSystem::Names(const std::string& path) const {
  return DirectoryNames(path);
}

FileSystem::Status PosixFileSystem::Stat(const std::string& path) const {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return StatusOf(st);
  // Only ENOENT counts as an answer rather than a failure. For a missing "a/b/" the parent checked
  // is "a", and `parent_exists` tells whether that directory is there.
  if (errno != ENOENT) FailWithErrno(errno, path);
  Status status;
  struct stat parent {};
  status.parent_exists = ::stat(DirectoryOf(WithoutTrailingSlashes(path)).c_str(), &parent) == 0 &&
                         S_ISDIR(parent.st_mode);
  return status;
}

std::unique_ptr<InputFile> PosixFileSystem::OpenRead(const std::string& path) {
  // Without blocking: a FIFO put where a file was looked at must not hold the run, and the board's
  // lock, in the open. A regular file reads the same either way.
  const int fd = AboveStandardDescriptors(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd < 0) FailWithErrno(errno, path);
  struct stat st {};
  // Asks about the open descriptor, not the path, so the answer holds for the very file to be read
  // even if the name has since been replaced.
  if (::fstat(fd, &st) != 0) {
    // Kept because close may overwrite errno.
    const int error = errno;
    ::close(fd);
    FailWithErrno(error, path);
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    throw ServiceError(
        kPathFileAccess, path,
        S_ISDIR(st.st_mode) ? "is a directory, not a file" : "is not a regular file");
  }
  return std::make_unique<PosixInputFile>(fd, path);
}

std::unique_ptr<OutputFile> PosixFileSystem::OpenWrite(const std::string& path) {
  return OpenReplacing(path, temporary_names_tried_, diagnostics_);
}

void PosixFileSystem::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0) FailWithErrno(errno, path);
}

FileSystem::Lock PosixFileSystem::LockDirectory(const std::string& path,
                                                std::chrono::milliseconds wait) {
  // Qualified, because the member of the same name hides the free function: without `talact::`
  // this would call itself without end.
  return talact::LockDirectory(path, wait);
}

void PosixFileSystem::SyncDirectory(const std::string& path) { talact::SyncDirectory(path); }

}  // namespace talact
