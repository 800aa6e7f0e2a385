// The disk of a POSIX host.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "core/runtime.h"
#include "platform/dos_names.h"

namespace talact {

class PosixFileSystem final : public FileSystem {
 public:
  // Names without a drive or a leading separator are found in `working_directory`, or in the
  // process's current directory when it is empty. `diagnostics` gets the warnings of the disk.
  PosixFileSystem(const Environment& environment, Diagnostics& diagnostics,
                  std::string working_directory = {});

  [[nodiscard]] std::string Resolve(std::string_view dos_name) const override;
  [[nodiscard]] Status Stat(const std::string& path) const override;
  [[nodiscard]] Found Find(std::string_view dos_name) const override;
  [[nodiscard]] std::optional<std::vector<std::string>> Names(
      const std::string& path) const override;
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
  Diagnostics& diagnostics_;
  std::string working_directory_;  // ends in "/", or is empty
  unsigned temporary_names_tried_ = 0;
};

// The error number a host failure (errno) stands for.
int ServiceNumberForErrno(int error_code);

// Throws the `ServiceError` of a host failure (errno) at `path`.
[[noreturn]] void FailWithErrno(int error_code, const std::string& path);

// The directory that holds `path`: "." for a bare name.
std::string DirectoryOf(const std::string& path);

}  // namespace talact
