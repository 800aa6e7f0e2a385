#include "platform/replacing_write.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "platform/posix_files.h"
#include "platform/standard_output.h"

namespace talact {
namespace {

constexpr std::string_view kTemporaryPrefix = ".talact-";

// No live run leaves its temporary unchanged for this long: it writes it, syncs it and renames
// it within moments.
constexpr std::chrono::hours kLeftoverAge{1};

// ".talact-" and a number: the names `OpenReplacing` gives.
bool IsTemporaryName(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix)) return false;
  name.remove_prefix(kTemporaryPrefix.size());
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `first`, then `second`, in one call where the host takes them whole.
void WriteAll(int fd, std::string_view first, std::string_view second, const std::string& path) {
  while (!first.empty() || !second.empty()) {
    std::array<iovec, 2> parts{{{const_cast<char*>(first.data()), first.size()},
                                {const_cast<char*>(second.data()), second.size()}}};
    const ssize_t put = ::writev(fd, parts.data(), second.empty() ? 1 : 2);
    if (put < 0) {
      if (errno == EINTR) continue;
      FailWithErrno(errno, path);
    }
    const auto done = static_cast<std::size_t>(put);
    const std::size_t from_first = std::min(done, first.size());
    first.remove_prefix(from_first);
    second.remove_prefix(done - from_first);
  }
}

// A replaced file keeps its owner, group and mode, as an edit in place would: the mode always,
// less any set-ID or sticky bit, which a copy must never hand on; the owner and group where the
// host allows it.
void KeepOwnerAndMode(int fd, const struct stat& target, const std::string& path) {
  // The new file may have them already: the run's own user, and the run's group or the
  // directory's (set-group-ID, or a file system that always gives the directory's).
  struct stat made {};
  if (::fstat(fd, &made) != 0) FailWithErrno(errno, path);
  if (made.st_uid != target.st_uid || made.st_gid != target.st_gid) {
    // Only root may give a file away; the group then, where the run is one of its members.
    [[maybe_unused]] const bool kept = ::fchown(fd, target.st_uid, target.st_gid) == 0 ||
                                       ::fchown(fd, static_cast<uid_t>(-1), target.st_gid) == 0;
  }
  if (::fchmod(fd, target.st_mode & 0777) != 0) FailWithErrno(errno, path);
}

// Writes beside the target and renames over it on Commit: a reader sees the old file or the
// new one, never half of one; dropped uncommitted, it leaves no temporary behind.
class ReplacingOutputFile final : public OutputFile {
 public:
  ReplacingOutputFile(std::string path, unsigned& names_tried, Diagnostics& diagnostics)
      : path_(std::move(path)) {
    // The target itself, not what a link there points at: a replaced link becomes a new file and
    // takes nothing from the file it pointed at.
    struct stat target {};
    const bool exists = ::lstat(path_.c_str(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) {
      throw ServiceError(kPathFileAccess, path_, "is a directory, not a file");
    }
    const bool kept = exists && S_ISREG(target.st_mode);
    // Private until it has the owner and mode of the file it replaces; a new file gets the usual
    // mode, less the umask.
    const mode_t mode = kept ? 0600 : 0666;
    const std::string stem = DirectoryOf(path_) + "/" + std::string(kTemporaryPrefix);
    for (;;) {
      temp_ = stem + std::to_string(++names_tried);
      fd_ = AboveStandardDescriptors(
          ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
      if (fd_ >= 0) break;
      if (errno != EEXIST) FailWithErrno(errno, path_);
      // A file of the name is another run's, or a leftover too young to be taken for one; anything
      // else there is no temporary of ours, and must not stop the run.
      struct stat there {};
      if (::lstat(temp_.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) {
        diagnostics.Line(
            Severity::kWarning,
            "warning: " + temp_ +
                ": is not a regular file; left alone, the temporary takes another name");
      }
    }
    if (!kept) return;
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
    if (::fdatasync(fd_) != 0) FailWithErrno(errno, path_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) FailWithErrno(errno, path_);
  }

  void Commit() override {
    Finish();
    if (::rename(temp_.c_str(), path_.c_str()) != 0) FailWithErrno(errno, path_);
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

}  // namespace

std::unique_ptr<OutputFile> OpenReplacing(const std::string& path, unsigned& names_tried,
                                          Diagnostics& diagnostics) {
  return std::make_unique<ReplacingOutputFile>(path, names_tried, diagnostics);
}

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

void SyncDirectory(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) FailWithErrno(errno, path);
  // Some file systems cannot sync a directory (and need not): that is no failure.
  const int error = ::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP ? errno : 0;
  ::close(fd);
  if (error != 0) FailWithErrno(error, path);
}

}  // namespace talact
