// The disk of a POSIX host.
#pragma once

#include <set>
#include <string>

#include "core/runtime.h"

namespace talact {

class PosixFileSystem final : public FileSystem {
 public:
  // Names without a drive or a leading separator are found in `working_directory`, or in the
  // process's current directory when it is empty.
  explicit PosixFileSystem(const Environment& environment, std::string working_directory = {})
      : environment_(environment), working_directory_(std::move(working_directory)) {}

  // What this run knows of its temporary files: the directories whose stale temporaries it has
  // removed already, and how many it has made (which tells its own apart).
  struct Temporaries {
    std::set<std::string> swept;
    unsigned made = 0;
  };

  [[nodiscard]] std::string Resolve(std::string_view dos_name) const override;
  [[nodiscard]] Status Stat(const std::string& path) const override;
  [[nodiscard]] std::unique_ptr<InputFile> OpenRead(const std::string& path) override;
  [[nodiscard]] std::unique_ptr<OutputFile> OpenWrite(const std::string& path) override;
  void Remove(const std::string& path) override;

 private:
  const Environment& environment_;
  std::string working_directory_;
  Temporaries temporaries_;
};

// The error number a host failure (errno) stands for.
int ServiceNumberForErrno(int error_code);

}  // namespace talact
