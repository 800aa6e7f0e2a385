/*
 * Builds the environment that gives a program a chosen clock, and deletes the shared-memory files
 * such a run can leave behind.
 */
#include "support/faketime.h"

#include <unistd.h>

#include "support/process.h"

namespace talact::testing {
namespace {

constexpr const char* kClockLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";

}  // namespace

bool FaketimeInstalled() { return Installed("faketime"); }

std::map<std::string, std::string> FaketimeEnvironment() {
  return {{"ASAN_OPTIONS", AsanOptionsWith("verify_asan_link_order=0")}};
}

std::map<std::string, std::string> PreloadedClockAt(const std::string& when) {
  // An unreadable library gives an empty map, without the sanitizer option either.
  if (::access(kClockLibrary, R_OK) != 0) return {};
  auto environment = FaketimeEnvironment();
  environment["LD_PRELOAD"] = kClockLibrary;
  // To libfaketime the leading @ means a starting time from which the clock runs on, not a frozen
  // one.
  environment["FAKETIME"] = "@" + when;
  return environment;
}

void RemoveClockLeftovers(int pid) {
  ::unlink(("/dev/shm/faketime_shm_" + std::to_string(pid)).c_str());
  ::unlink(("/dev/shm/sem.faketime_sem_" + std::to_string(pid)).c_str());
}

}  // namespace talact::testing
