// The disk of a POSIX host.
#pragma once

#include <string>

#include "core/runtime.h"

namespace talact {

class PosixFileSystem final : public FileSystem {
 public:
  // Names without a drive or a leading separator are found in `working_directory`, or in the
  // process's current directory when it is empty.
  explicit PosixFileSystem(const Environment& environment, std::string working_directory = {})
      : environment_(environment), working_directory_(std::move(working_directory)) {}

  // How many temporary files this run has made, which keeps their names apart.
  struct Temporaries {
    unsigned made = 0;
  };

  [[nodiscard]] std::string Resolve(std::string_view dos_name) const override;
  [[nodiscard]] Status Stat(const std::string& path) const override;
  [[nodiscard]] std::unique_ptr<InputFile> OpenRead(const std::string& path) override;
  [[nodiscard]] std::unique_ptr<OutputFile> OpenWrite(const std::string& path) override;
  void Remove(const std::string& path) override;
  [[nodiscard]] Lock LockDirectory(const std::string& path,
                                   std::chrono::milliseconds wait) override;
  void SyncDirectory(const std::string& path) override;

 private:
  const Environment& environment_;
  std::string working_directory_;
  Temporaries temporaries_;
};

// The error number a host failure (errno) stands for.
int ServiceNumberForErrno(int error_code);

}  // namespace talact
