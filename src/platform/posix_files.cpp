#include "platform/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "core/errors.h"
#include "core/text_case.h"
#include "platform/dos_names.h"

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

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      Fail(errno, path);
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

constexpr std::string_view kTemporaryPrefix = ".talact-";

// A run killed while writing leaves its temporary behind; the next write into the same directory
// removes those whose process is gone. The process number in the name keeps a live run's own.
void SweepStaleTemporaries(const std::string& directory) {
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) continue;
    const std::string rest(name.substr(kTemporaryPrefix.size()));
    char* end = nullptr;
    const long pid = std::strtol(rest.c_str(), &end, 10);
    if (pid <= 0 || end == rest.c_str() || *end != '-') continue;
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;
    ::unlink((directory + "/" + std::string(name)).c_str());
  }
  ::closedir(dir);
}

// Writes beside the target and renames over it on Commit: a reader sees the old file or the
// new one, never half of one; dropped uncommitted, it leaves no temporary behind.
class ReplacingOutputFile final : public OutputFile {
 public:
  ReplacingOutputFile(std::string path, PosixFileSystem::Temporaries& temporaries)
      : path_(std::move(path)) {
    struct stat target {};
    const bool exists = ::stat(path_.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) {
      throw ServiceError(kPathFileAccess, path_, "is a directory, not a file");
    }
    const std::string directory = DirectoryOf(path_);
    if (temporaries.swept.insert(directory).second) SweepStaleTemporaries(directory);
    // A new file gets the usual mode (the umask applies); a replaced one keeps its own.
    const mode_t mode = exists ? target.st_mode & 07777 : 0666;
    const std::string stem =
        directory + "/" + std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-";
    for (unsigned attempt = 0; fd_ < 0; ++attempt) {
      temp_ = stem + std::to_string(++temporaries.made);
      fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd_ < 0 && (errno != EEXIST || attempt > 100)) Fail(errno, exists ? path_ : temp_);
    }
    if (exists) ::fchmod(fd_, mode);
  }
  ~ReplacingOutputFile() override {
    if (fd_ >= 0) {
      ::close(fd_);
      ::unlink(temp_.c_str());
    }
  }
  ReplacingOutputFile(const ReplacingOutputFile&) = delete;
  ReplacingOutputFile& operator=(const ReplacingOutputFile&) = delete;

  void Write(std::string_view bytes) override {
    if (pending_.empty() && bytes.size() >= kFlushSize) {
      WriteAll(fd_, bytes, path_);
      return;
    }
    pending_.append(bytes);
    if (pending_.size() >= kFlushSize) Flush();
  }

  void Commit() override {
    Flush();
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
      const int error = errno;
      ::unlink(temp_.c_str());
      Fail(error, path_);
    }
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
      const int error = errno;
      ::unlink(temp_.c_str());
      Fail(error, path_);
    }
  }

 private:
  static constexpr std::size_t kFlushSize = std::size_t{64} * 1024;
  void Flush() {
    WriteAll(fd_, pending_, path_);
    pending_.clear();
  }

  std::string path_;
  std::string temp_;
  std::string pending_;
  int fd_ = -1;
};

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

std::string PosixFileSystem::Resolve(std::string_view dos_name) const {
  const DosName name = SplitDosName(dos_name, environment_);
  std::string path = name.base;
  if (path.empty() && !working_directory_.empty()) {
    path = working_directory_;
    if (path.back() != '/') path.push_back('/');
  }
  // The name as given is there (the usual case): no component needs matching.
  std::string exact = path;
  for (std::size_t i = 0; i < name.components.size(); ++i) {
    const std::string& component = name.components[i];
    if (component.size() > NAME_MAX) {
      throw ServiceError(kBadFileName, exact + component, "a name in the path is too long");
    }
    exact += component;
    if (i + 1 < name.components.size() || name.trailing_separator) exact += '/';
  }
  if (!name.components.empty() && Exists(exact)) return exact;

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

FileSystem::Status PosixFileSystem::Stat(const std::string& path) const {
  Status status;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) Fail(errno, path);
    struct stat parent {};
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    status.parent_exists =
        ::stat(DirectoryOf(trimmed).c_str(), &parent) == 0 && S_ISDIR(parent.st_mode);
    return status;
  }
  status.parent_exists = true;
  status.size = static_cast<std::int64_t>(st.st_size);
  status.kind = S_ISREG(st.st_mode)   ? Kind::kFile
                : S_ISDIR(st.st_mode) ? Kind::kDirectory
                                      : Kind::kOther;
  return status;
}

std::unique_ptr<InputFile> PosixFileSystem::OpenRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(errno, path);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw ServiceError(kPathFileAccess, path, "is a directory, not a file");
  }
  return std::make_unique<PosixInputFile>(fd, path);
}

std::unique_ptr<OutputFile> PosixFileSystem::OpenWrite(const std::string& path) {
  return std::make_unique<ReplacingOutputFile>(path, temporaries_);
}

void PosixFileSystem::Remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0) Fail(errno, path);
}

}  // namespace talact
