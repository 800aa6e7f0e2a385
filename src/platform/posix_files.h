// The disk of a POSIX host.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/runtime.h"
#include "platform/dos_names.h"

namespace talact {

class PosixFileSystem final : public FileSystem {
 public:
  // Names without a drive or a leading separator are found in `working_directory`, or in the
  // process's current directory when it is empty.
  explicit PosixFileSystem(const Environment& environment, std::string working_directory = {})
      : environment_(environment), working_directory_(std::move(working_directory)) {
    if (!working_directory_.empty() && working_directory_.back() != '/') {
      working_directory_.push_back('/');
    }
  }

  // How many temporary files this run has made without a directory's lock, which keeps their
  // names apart, and the process number their names hold.
  struct Temporaries {
    unsigned made = 0;
    pid_t pid = 0;  // not asked for yet
  };
  // A directory this file system holds the lock of: its open descriptor, and how many
  // temporaries the run has made in it under the lock.
  struct HeldDirectory {
    std::string path;
    int fd = -1;
    unsigned made = 0;
  };
  using Locked = std::vector<std::shared_ptr<HeldDirectory>>;

  [[nodiscard]] std::string Resolve(std::string_view dos_name) const override;
  [[nodiscard]] Status Stat(const std::string& path) const override;
  [[nodiscard]] Found Find(std::string_view dos_name) const override;
  [[nodiscard]] std::unique_ptr<InputFile> OpenRead(const std::string& path) override;
  [[nodiscard]] std::unique_ptr<OutputFile> OpenWrite(const std::string& path) override;
  void Remove(const std::string& path) override;
  [[nodiscard]] Lock LockDirectory(const std::string& path,
                                   std::chrono::milliseconds wait) override;
  void SyncDirectory(const std::string& path) override;

 private:
  // Where names without a drive or a leading separator start.
  [[nodiscard]] const std::string& Base(const DosName& name) const;
  // The directory whose lock is held that `directory` (no trailing slash) names; null if none.
  [[nodiscard]] HeldDirectory* HeldFor(const std::string& directory) const;

  const Environment& environment_;
  std::string working_directory_;  // ends in "/", or is empty
  Temporaries temporaries_;
  std::shared_ptr<Locked> locked_ = std::make_shared<Locked>();  // shared with each lock held
};

// Removes the temporaries of runs made without the directory's lock whose process is gone, from
// the directory open for reading as `directory_fd`.
void SweepDeadRunsTemporaries(int directory_fd);

// The error number a host failure (errno) stands for.
int ServiceNumberForErrno(int error_code);

}  // namespace talact
