// The disk of a POSIX host.
#pragma once

#include <memory>
#include <string>
#include <utility>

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

  const Environment& environment_;
  std::string working_directory_;  // ends in "/", or is empty
  // A temporary is ".talact-N", with the first N past this one whose name is free.
  unsigned temporary_names_tried_ = 0;
};

// Removes, from the directory open as `directory_fd`, the temporaries that killed runs left: every
// one while the run holds the directory's lock (`locked`), since no other run writes there then;
// without the lock, only those last modified more than an hour ago, which no live run's is.
void RemoveLeftoverTemporaries(int directory_fd, bool locked);

// The error number a host failure (errno) stands for.
int ServiceNumberForErrno(int error_code);

}  // namespace talact
