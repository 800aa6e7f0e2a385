#include "platform/posix_random.h"

#include <fcntl.h>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace talact {
namespace {

bool FromKernel(std::uint64_t& bits) {
  auto* out = reinterpret_cast<unsigned char*>(&bits);
  std::size_t got = 0;
  while (got < sizeof bits) {
    const ssize_t n = ::getrandom(out + got, sizeof bits - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

bool FromDevice(std::uint64_t& bits) {
  const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const ssize_t n = ::read(fd, &bits, sizeof bits);
  ::close(fd);
  return n == static_cast<ssize_t>(sizeof bits);
}

// splitmix64's finaliser: every input bit reaches every output bit.
std::uint64_t Mixed(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

}  // namespace

std::uint64_t PosixRandom::Draw() {
  std::uint64_t bits = 0;
  if (FromKernel(bits) || FromDevice(bits)) return bits;
  // A sandbox that denies both still gets a pick that changes from run to run; it is no
  // reason to fail a run.
  struct timespec now {};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Mixed(static_cast<std::uint64_t>(now.tv_sec) * 1000000007ULL ^
               static_cast<std::uint64_t>(now.tv_nsec) ^
               (static_cast<std::uint64_t>(::getpid()) << 40));
}

}  // namespace talact
