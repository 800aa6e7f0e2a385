#include "platform/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/errors.h"
#include "core/text_case.h"
#include "platform/dos_names.h"
#include "platform/standard_output.h"

namespace talact {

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

namespace {

[[noreturn]] void Fail(int error_code, const std::string& path) {
  int number = ServiceNumberForErrno(error_code);
  if (error_code == ENOENT) {
    // A missing directory is "path not found", a missing file in a directory that is there
    // "file not found".
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0) {
      struct stat parent {};
      if (::stat(path.substr(0, slash).c_str(), &parent) != 0 || !S_ISDIR(parent.st_mode)) {
        number = kPathNotFound;
      }
    }
  }
  throw ServiceError(number, path, std::strerror(error_code));
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

class PosixInputFile final : public InputFile {
 public:
  PosixInputFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixInputFile() override { ::close(fd_); }
  PosixInputFile(const PosixInputFile&) = delete;
  PosixInputFile& operator=(const PosixInputFile&) = delete;

  std::size_t Read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) Fail(errno, path_);
    }
  }

 private:
  int fd_;
  std::string path_;
};

// `first`, then `second`, in one call where the host takes them whole.
void WriteAll(int fd, std::string_view first, std::string_view second, const std::string& path) {
  while (!first.empty() || !second.empty()) {
    std::array<iovec, 2> parts{{{const_cast<char*>(first.data()), first.size()},
                                {const_cast<char*>(second.data()), second.size()}}};
    const ssize_t put = ::writev(fd, parts.data(), second.empty() ? 1 : 2);
    if (put < 0) {
      if (errno == EINTR) continue;
      Fail(errno, path);
    }
    const auto done = static_cast<std::size_t>(put);
    const std::size_t from_first = std::min(done, first.size());
    first.remove_prefix(from_first);
    second.remove_prefix(done - from_first);
  }
}

constexpr std::string_view kTemporaryPrefix = ".talact-";

// No live run leaves its temporary unchanged for this long: it writes it, syncs it and renames
// it within moments.
constexpr std::chrono::hours kLeftoverAge{1};

// ".talact-" and a number: the names of temporaries.
bool IsTemporaryName(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix)) return false;
  name.remove_prefix(kTemporaryPrefix.size());
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void RemoveLeftoverTemporaries(int directory_fd, bool locked) {
  // A descriptor of its own for the directory that `directory_fd` holds, whatever its name now
  // leads to; reading it moves no other descriptor's place.
  const int fd = ::openat(directory_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return;
  }
  const auto now = std::chrono::system_clock::now();
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name)) continue;
    // Anything but a regular file was never a temporary, and stays.
    struct stat st {};
    if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
      continue;
    }
    if (!locked && now - std::chrono::system_clock::from_time_t(st.st_mtime) <= kLeftoverAge) {
      continue;
    }
    // One that cannot be removed only keeps its name from use.
    ::unlinkat(fd, entry->d_name, 0);
  }
  ::closedir(dir);
}

namespace {

// A replaced file keeps its owner, group and mode, as an edit in place would: the mode always,
// the owner and group where the host allows it.
void KeepOwnerAndMode(int fd, const struct stat& target, const std::string& path) {
  // The new file may have them already: the run's own user, and the run's group or the
  // directory's (set-group-ID, or a file system that always gives the directory's).
  struct stat made {};
  if (::fstat(fd, &made) != 0) Fail(errno, path);
  if (made.st_uid != target.st_uid || made.st_gid != target.st_gid) {
    // Only root may give a file away; the group then, where the run is one of its members.
    [[maybe_unused]] const bool kept = ::fchown(fd, target.st_uid, target.st_gid) == 0 ||
                                       ::fchown(fd, static_cast<uid_t>(-1), target.st_gid) == 0;
  }
  if (::fchmod(fd, target.st_mode & 07777) != 0) Fail(errno, path);
}

// Writes beside the target and renames over it on Commit: a reader sees the old file or the
// new one, never half of one; dropped uncommitted, it leaves no temporary behind.
class ReplacingOutputFile final : public OutputFile {
 public:
  // `names_tried`: the number of the last name a temporary of the run was given or found taken.
  ReplacingOutputFile(std::string path, unsigned& names_tried) : path_(std::move(path)) {
    struct stat target {};
    const bool exists = ::stat(path_.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) {
      throw ServiceError(kPathFileAccess, path_, "is a directory, not a file");
    }
    // Private until it has the owner and mode of the file it replaces; a new file gets the
    // usual mode, less the umask.
    const mode_t mode = exists ? 0600 : 0666;
    const auto create = [&] {
      fd_ = AboveStandardDescriptors(
          ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
      return fd_ >= 0;
    };
    const std::string stem = DirectoryOf(path_) + "/" + std::string(kTemporaryPrefix);
    // A name that is taken may be another run's temporary, where the directory keeps no locks.
    do {
      temp_ = stem + std::to_string(++names_tried);
    } while (!create() && errno == EEXIST);
    if (fd_ < 0) Fail(errno, path_);
    if (!exists) return;
    try {
      KeepOwnerAndMode(fd_, target, path_);
    } catch (const ServiceError&) {
      ::close(fd_);
      ::unlink(temp_.c_str());
      throw;
    }
  }
  ~ReplacingOutputFile() override {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temp_.c_str());
  }
  ReplacingOutputFile(const ReplacingOutputFile&) = delete;
  ReplacingOutputFile& operator=(const ReplacingOutputFile&) = delete;

  void Write(std::string_view bytes) override {
    if (bytes.size() >= kDirectSize) {
      // Straight from the caller's bytes, after what is held: no copy of a block. It goes out up
      // to a page boundary of the file and the rest is held, so that the host copies whole pages
      // (a credit line shorter or longer than the line it replaces shifts every later block).
      const std::size_t now =
          (written_ + pending_.size() + bytes.size()) / kPage * kPage - written_ - pending_.size();
      WriteOut(pending_, bytes.substr(0, now));
      pending_.assign(bytes.substr(now));
      return;
    }
    pending_.append(bytes);
    if (pending_.size() >= kFlushSize) Flush();
  }

  void Finish() override {
    if (fd_ < 0) return;
    Flush();
    // On the disk before the rename, so that a power cut leaves the old file or the new one,
    // never an empty one.
    if (::fdatasync(fd_) != 0) Fail(errno, path_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno, path_);
  }

  void Commit() override {
    Finish();
    if (::rename(temp_.c_str(), path_.c_str()) != 0) Fail(errno, path_);
    committed_ = true;
  }

 private:
  static constexpr std::size_t kFlushSize = std::size_t{64} * 1024;
  // Bytes this many or more are not worth a copy: a block of a screen that begins or ends a byte
  // short of the reader's own (a line end split between two blocks) must not be copied.
  static constexpr std::size_t kDirectSize = std::size_t{16} * 1024;
  static constexpr std::size_t kPage = 4096;
  void Flush() {
    WriteOut(pending_, {});
    pending_.clear();
  }
  void WriteOut(std::string_view first, std::string_view second) {
    WriteAll(fd_, first, second, path_);
    written_ += first.size() + second.size();
  }

  std::string path_;
  std::string temp_;
  std::string pending_;
  std::uint64_t written_ = 0;  // bytes of the file already out
  int fd_ = -1;
  bool committed_ = false;
};

// The lock goes with its descriptor.
class HeldLock final : public DirectoryLock {
 public:
  explicit HeldLock(int fd) : fd_(fd) {}
  ~HeldLock() override { ::close(fd_); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;

 private:
  int fd_;
};

// Whether `path` is there (a link counts, whatever it points at).
bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `directory` that matches `name` without regard to letter case; the first in
// byte order when several do, so the choice never depends on the order of the directory.
std::string MatchIgnoringCase(const std::string& directory, const std::string& name) {
  DIR* dir = ::opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return name;
  std::string best;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string candidate = entry->d_name;
    if (EqualsIgnoringCase(candidate, name) && (best.empty() || candidate < best)) {
      best = candidate;
    }
  }
  ::closedir(dir);
  return best.empty() ? name : best;
}

}  // namespace

const std::string& PosixFileSystem::Base(const DosName& name) const {
  return name.base.empty() ? working_directory_ : name.base;
}

namespace {

// The host path of `name` below `base`, each component as given.
std::string ExactPath(const DosName& name, const std::string& base) {
  std::size_t size = base.size() + name.components.size();
  for (const std::string& component : name.components) size += component.size();
  std::string exact;
  exact.reserve(size);
  exact = base;
  for (std::size_t i = 0; i < name.components.size(); ++i) {
    const std::string& component = name.components[i];
    if (component.size() > NAME_MAX) {
      throw ServiceError(kBadFileName, exact + component, "a name in the path is too long");
    }
    exact += component;
    if (i + 1 < name.components.size() || name.trailing_separator) exact += '/';
  }
  return exact;
}

// The same with each component matched in the letter case found on disk, where the name as given
// is not there.
std::string MatchedPath(const DosName& name, std::string path) {
  bool matching = true;  // once a component is not there, nothing below it can be
  for (std::size_t i = 0; i < name.components.size(); ++i) {
    const std::string& component = name.components[i];
    std::string chosen = component;
    if (matching && component != "." && component != ".." && !Exists(path + component)) {
      chosen = MatchIgnoringCase(path, component);
      matching = Exists(path + chosen);
    }
    path += chosen;
    if (i + 1 < name.components.size() || name.trailing_separator) path += '/';
  }
  if (path.empty()) path = "./";
  return path;
}

// `exact` when the name as given is there (the usual case: no component needs matching), else
// the path with each component matched.
std::string ChosenPath(const DosName& name, const std::string& base, std::string exact) {
  if (!name.components.empty() && Exists(exact)) return exact;
  return MatchedPath(name, base);
}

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

std::string PosixFileSystem::Resolve(std::string_view dos_name) const {
  const DosName name = SplitDosName(dos_name, environment_);
  const std::string& base = Base(name);
  return ChosenPath(name, base, ExactPath(name, base));
}

FileSystem::Found PosixFileSystem::Find(std::string_view dos_name) const {
  const DosName name = SplitDosName(dos_name, environment_);
  const std::string& base = Base(name);
  std::string exact = ExactPath(name, base);
  // There as given: what Resolve and Stat find, in one look.
  if (struct stat st{}; !name.components.empty() && ::stat(exact.c_str(), &st) == 0) {
    return {std::move(exact), StatusOf(st)};
  }
  std::string path = ChosenPath(name, base, std::move(exact));
  const Status status = Stat(path);
  return {std::move(path), status};
}

FileSystem::Status PosixFileSystem::Stat(const std::string& path) const {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return StatusOf(st);
  if (errno != ENOENT) Fail(errno, path);
  Status status;
  struct stat parent {};
  status.parent_exists = ::stat(DirectoryOf(WithoutTrailingSlashes(path)).c_str(), &parent) == 0 &&
                         S_ISDIR(parent.st_mode);
  return status;
}

std::unique_ptr<InputFile> PosixFileSystem::OpenRead(const std::string& path) {
  const int fd = AboveStandardDescriptors(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd < 0) Fail(errno, path);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    Fail(error, path);
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw ServiceError(kPathFileAccess, path, "is a directory, not a file");
  }
  return std::make_unique<PosixInputFile>(fd, path);
}

std::unique_ptr<OutputFile> PosixFileSystem::OpenWrite(const std::string& path) {
  return std::make_unique<ReplacingOutputFile>(path, temporary_names_tried_);
}

void PosixFileSystem::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0) Fail(errno, path);
}

FileSystem::Lock PosixFileSystem::LockDirectory(const std::string& path,
                                                std::chrono::milliseconds wait) {
  const int fd = AboveStandardDescriptors(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd < 0) {
    if (errno == ENOENT) throw ServiceError(kPathNotFound, path, "no such directory");
    Fail(errno, path);
  }
  Lock lock;
  std::optional<std::chrono::steady_clock::time_point> deadline;  // from the first refusal on
  std::chrono::milliseconds pause{1};
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (error == EINTR) continue;
    const auto now = std::chrono::steady_clock::now();
    if (!deadline) deadline = now + wait;
    if (error != EWOULDBLOCK || now >= *deadline) {
      lock.outcome = error == EWOULDBLOCK ? Lock::Outcome::kBusy : Lock::Outcome::kUnsupported;
      lock.waited = wait;
      lock.reason = std::strerror(error);
      if (lock.outcome == Lock::Outcome::kUnsupported) RemoveLeftoverTemporaries(fd, false);
      ::close(fd);
      return lock;
    }
    // Polled rather than waited for, so that the wait has its bound without a timer signal.
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(pause, *deadline - now));
    pause = std::min(pause * 2, std::chrono::milliseconds{20});
  }
  RemoveLeftoverTemporaries(fd, true);
  lock.held = std::make_unique<HeldLock>(fd);
  return lock;
}

void PosixFileSystem::SyncDirectory(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail(errno, path);
  // Some file systems cannot sync a directory (and need not): that is no failure.
  const int error = ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP ? errno : 0;
  ::close(fd);
  if (error != 0) Fail(error, path);
}

}  // namespace talact
