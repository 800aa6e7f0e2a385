// The real disk with host failures injected by errno, turned into service errors by the
// platform's own mapping, so that root (which permission bits do not stop) meets them too.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/runtime.h"

namespace talact::testing {

class InjectedFaults final : public FileSystem {
 public:
  enum class Job : std::uint8_t {
    kStat,
    kOpenRead,
    kRead,
    kOpenWrite,
    kWrite,
    kFinish,  // the written file reaching the disk
    kCommit,  // its rename over the target
    kRemove,
    kLock,  // a file system that keeps no locks
    kSync,
  };
  struct Fault {
    Job job;
    std::string path_prefix;      // host paths it strikes: those that start with this
    int error_code;               // errno
    std::size_t after_bytes = 0;  // kRead, kWrite: fails once this many bytes have gone through
    // kOpenWrite, kWrite, kFinish, kCommit: the first this many files are spared
    int spare_opens = 0;
  };

  explicit InjectedFaults(FileSystem& real) : real_(real) {}
  std::vector<Fault> faults;
  // How long a lock is waited for, in place of the run's own bound.
  std::optional<std::chrono::milliseconds> lock_wait;

  [[nodiscard]] std::string Resolve(std::string_view dos_name) const override {
    return real_.Resolve(dos_name);
  }
  [[nodiscard]] Status Stat(const std::string& path) const override;
  [[nodiscard]] std::optional<std::vector<std::string>> Names(
      const std::string& path) const override {
    return real_.Names(path);
  }
  [[nodiscard]] std::unique_ptr<InputFile> OpenRead(const std::string& path) override;
  [[nodiscard]] std::unique_ptr<OutputFile> OpenWrite(const std::string& path) override;
  void Remove(const std::string& path) override;
  [[nodiscard]] Lock LockDirectory(const std::string& path,
                                   std::chrono::milliseconds wait) override;
  void SyncDirectory(const std::string& path) override;

  // The service error a host failure of `error_code` on `path` gives.
  [[noreturn]] static void Fail(int error_code, const std::string& path);

 private:
  [[nodiscard]] const Fault* Find(Job job, const std::string& path) const;
  // The same for a file being opened for writing, counting the opening against `spare_opens`.
  const Fault* FindForOpening(Job job, const std::string& path);

  FileSystem& real_;
  std::map<std::size_t, int> openings_;  // by index into `faults`
};

}  // namespace talact::testing
