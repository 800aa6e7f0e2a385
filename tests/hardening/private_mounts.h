// Mounts that only this test process and the programs it starts see, for real faults of a
// disk: a small tmpfs is a full disk, a read-only bind mount a read-only directory.
#pragma once

#include <string>

namespace talact::testing {

// Moves the process into a mount namespace of its own, once; "" on success, else why not (for
// a skip). The mounts go with the process, whatever becomes of the test.
std::string PrivateMounts();

// A mount over a directory, taken down when dropped.
class Mount {
 public:
  // A tmpfs of `bytes` (whole pages) over `directory`.
  static Mount Tmpfs(const std::string& directory, std::size_t bytes);
  // `directory` over itself, read-only.
  static Mount ReadOnly(const std::string& directory);

  ~Mount();
  Mount(Mount&& other) noexcept : directory_(std::move(other.directory_)) {
    other.directory_.clear();
  }
  Mount& operator=(Mount&&) = delete;
  Mount(const Mount&) = delete;
  Mount& operator=(const Mount&) = delete;

 private:
  explicit Mount(std::string directory) : directory_(std::move(directory)) {}
  std::string directory_;
};

}  // namespace talact::testing
