/*
 * Turns unshare, mount and umount2 into faults a test can hold as objects. PrivateMounts has to
 * succeed before a Mount is made, since Mount itself does not check that its mounts stay hidden
 * from the host.
 */
#include "hardening/private_mounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace talact::testing {

std::string PrivateMounts() {
  static const std::string reason = []() -> std::string {
    if (::geteuid() != 0) return "mounting needs root";
    if (::unshare(CLONE_NEWNS) != 0) {
      return std::string("no mount namespace of our own: ") + std::strerror(errno);
    }
    // A new namespace copies the old one's propagation, so below a shared root later mounts would
    // still spread to the host.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      return std::string("mounts cannot be made private: ") + std::strerror(errno);
    }
    return "";
  }();
  return reason;
}

namespace {

void Check(int result, const std::string& what) {
  if (result != 0) throw std::runtime_error(what + ": " + std::strerror(errno));
}

}  // namespace

Mount Mount::Tmpfs(const std::string& directory, std::size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  Check(::mount("tmpfs", directory.c_str(), "tmpfs", 0, options.c_str()), "tmpfs " + directory);
  return Mount(directory);
}

Mount Mount::ReadOnly(const std::string& directory) {
  Check(::mount(directory.c_str(), directory.c_str(), nullptr, MS_BIND, nullptr),
        "bind " + directory);
  // Linux ignores MS_RDONLY on the first bind, hence the remount; holding the bind already, this
  // object undoes it if Check throws.
  Mount mount(directory);
  Check(::mount(nullptr, directory.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr),
        "read-only " + directory);
  return mount;
}

Mount::~Mount() {
  // An empty name marks a moved-from Mount; MNT_DETACH succeeds even while files below are open.
  if (!directory_.empty()) ::umount2(directory_.c_str(), MNT_DETACH);
}

}  // namespace talact::testing
