/*
 * Puts a wrapper round a real file system and the files it opens, so that a chosen job on a chosen
 * path throws a service error while the rest passes through. The faults for a file's reads and
 * writes are looked up once, as it is opened, and the file keeps pointers to them. `faults` must
 * therefore stay unchanged while such a file is in use. Where two entries fit, the earlier one
 * wins.
 */
#include "support/injected_faults.h"

#include <cstring>

#include "core/errors.h"
#include "platform/posix_files.h"

namespace talact::testing {
namespace {

class FaultyInput final : public InputFile {
 public:
  FaultyInput(std::unique_ptr<InputFile> real, std::string path, const InjectedFaults::Fault* fault)
      : real_(std::move(real)), path_(std::move(path)), fault_(fault) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    if (fault_ != nullptr) {
      // Checked before the size is cut, so the subtraction below cannot wrap and a cut read still
      // asks for a byte or more. With `after_bytes` 10 and reads of 8, the first gives 8, the
      // second at most 2, the third throws. A file that ends sooner just ends.
      if (passed_ >= fault_->after_bytes) InjectedFaults::Fail(fault_->error_code, path_);
      size = std::min(size, fault_->after_bytes - passed_);
    }
    const std::size_t got = real_->Read(buffer, size);
    passed_ += got;
    return got;
  }

 private:
  std::unique_ptr<InputFile> real_;
  std::string path_;
  const InjectedFaults::Fault* fault_;
  std::size_t passed_ = 0;
};

class FaultyOutput final : public OutputFile {
 public:
  FaultyOutput(std::unique_ptr<OutputFile> real, std::string path,
               const InjectedFaults::Fault* write, const InjectedFaults::Fault* finish,
               const InjectedFaults::Fault* commit)
      : real_(std::move(real)),
        path_(std::move(path)),
        write_(write),
        finish_(finish),
        commit_(commit) {}
  void Write(std::string_view bytes) override {
    // Reaching the limit exactly still succeeds. With 6 bytes passed, a limit of 10 and 8 more to
    // write, 4 go through and then the error is thrown.
    if (write_ != nullptr && passed_ + bytes.size() > write_->after_bytes) {
      // What fits goes to the disk before it fills up.
      real_->Write(bytes.substr(0, write_->after_bytes - passed_));
      passed_ = write_->after_bytes;
      InjectedFaults::Fail(write_->error_code, path_);
    }
    real_->Write(bytes);
    passed_ += bytes.size();
  }
  void Finish() override {
    if (finish_ != nullptr) InjectedFaults::Fail(finish_->error_code, path_);
    real_->Finish();
  }
  void Commit() override {
    // Goes through this class's own `Finish`, so a finish fault also strikes a caller that only
    // commits. A commit fault comes after it: the file is finished, but the real commit is not
    // made.
    Finish();
    if (commit_ != nullptr) InjectedFaults::Fail(commit_->error_code, path_);
    real_->Commit();
  }

 private:
  std::unique_ptr<OutputFile> real_;
  std::string path_;
  const InjectedFaults::Fault* write_;
  const InjectedFaults::Fault* finish_;
  const InjectedFaults::Fault* commit_;
  std::size_t passed_ = 0;
};

}  // namespace

void InjectedFaults::Fail(int error_code, const std::string& path) {
  throw ServiceError(ServiceNumberForErrno(error_code), path, std::strerror(error_code));
}

const InjectedFaults::Fault* InjectedFaults::Find(Job job, const std::string& path) const {
  for (const Fault& fault : faults) {
    // `rfind` from position 0 tests only the start of the path; an empty prefix fits every path.
    if (fault.job == job && path.rfind(fault.path_prefix, 0) == 0) return &fault;
  }
  return nullptr;
}

const InjectedFaults::Fault* InjectedFaults::FindForOpening(Job job, const std::string& path) {
  for (std::size_t i = 0; i < faults.size(); ++i) {
    const Fault& fault = faults[i];
    // The count moves only when job and prefix fit, since `&&` stops before it otherwise. With
    // `spare_opens` 2, the counts 0 and 1 are spared and the third opening fails. A spared entry
    // does not end the search.
    if (fault.job == job && path.rfind(fault.path_prefix, 0) == 0 &&
        openings_[i]++ >= fault.spare_opens) {
      return &fault;
    }
  }
  return nullptr;
}

FileSystem::Status InjectedFaults::Stat(const std::string& path) const {
  if (const Fault* fault = Find(Job::kStat, path)) Fail(fault->error_code, path);
  return real_.Stat(path);
}

std::unique_ptr<InputFile> InjectedFaults::OpenRead(const std::string& path) {
  if (const Fault* fault = Find(Job::kOpenRead, path)) Fail(fault->error_code, path);
  return std::make_unique<FaultyInput>(real_.OpenRead(path), path, Find(Job::kRead, path));
}

std::unique_ptr<OutputFile> InjectedFaults::OpenWrite(const std::string& path) {
  // A failed opening throws here, before the three lookups below count it.
  if (const Fault* fault = FindForOpening(Job::kOpenWrite, path)) Fail(fault->error_code, path);
  const Fault* write = FindForOpening(Job::kWrite, path);
  const Fault* finish = FindForOpening(Job::kFinish, path);
  const Fault* commit = FindForOpening(Job::kCommit, path);
  return std::make_unique<FaultyOutput>(real_.OpenWrite(path), path, write, finish, commit);
}

void InjectedFaults::Remove(const std::string& path) {
  if (const Fault* fault = Find(Job::kRemove, path)) Fail(fault->error_code, path);
  real_.Remove(path);
}

FileSystem::Lock InjectedFaults::LockDirectory(const std::string& path,
                                               std::chrono::milliseconds wait) {
  // This fault is returned as an outcome, not thrown, because a missing lock is something the
  // caller decides about.
  if (const Fault* fault = Find(Job::kLock, path)) {
    Lock unsupported;
    unsupported.outcome = Lock::Outcome::kUnsupported;
    unsupported.reason = std::strerror(fault->error_code);
    return unsupported;
  }
  return real_.LockDirectory(path, lock_wait.value_or(wait));
}

void InjectedFaults::SyncDirectory(const std::string& path) {
  if (const Fault* fault = Find(Job::kSync, path)) Fail(fault->error_code, path);
  real_.SyncDirectory(path);
}

}  // namespace talact::testing
