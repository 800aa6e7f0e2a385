/*
 * Runs a job in a forked child that permission bits stop, and brings its texts back over a pipe.
 * The parent first gives the directory away when it is root, then forks, reads until the pipe
 * closes and only then collects the child. What the reply holds depends on the exit status: packed
 * texts for 0, a reason in words for the child's other two. That status also decides whether the
 * caller gets the texts, a skipped test or a failed one.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>

namespace talact::testing {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// The child's exit statuses besides 0, a job done.
constexpr int kCannotDrop = 3;
constexpr int kJobThrew = 4;

// Each text as its length, a colon and its bytes, so that any byte may be in one.
std::string Packed(const std::vector<std::string>& texts) {
  std::string packed;
  // The texts "ab" and "" become "2:ab0:".
  for (const auto& text : texts) packed += std::to_string(text.size()) + ":" + text;
  return packed;
}

// Takes only what Packed wrote. In "2:ab0:" the first colon is at 1 and the size is 2, so the next
// text begins at 1 + 1 + 2 = 4.
std::vector<std::string> Unpacked(const std::string& packed) {
  std::vector<std::string> texts;
  for (std::size_t at = 0; at < packed.size();) {
    const std::size_t colon = packed.find(':', at);
    const std::size_t size = std::stoul(packed.substr(at, colon - at));
    texts.push_back(packed.substr(colon + 1, size));
    at = colon + 1 + size;
  }
  return texts;
}

void WriteAll(int fd, const std::string& bytes) {
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    // A write to a pipe may take only part of the bytes; the loop goes on after those taken.
    done += static_cast<std::size_t>(n);
  }
}

// In the child: becomes nobody when root; "" or why it cannot.
std::string DropTo(const std::string& directory) {
  // The user is changed last, because after that the process no longer has the right to change its
  // groups.
  if (::geteuid() == 0 &&
      (::setgroups(0, nullptr) != 0 || ::setgid(kNoGroup) != 0 || ::setuid(kNobody) != 0)) {
    return std::string("cannot become user nobody: ") + std::strerror(errno);
  }
  if (::access(directory.c_str(), R_OK | W_OK | X_OK) != 0) {
    return "user " + std::to_string(::geteuid()) + " cannot reach " + directory + ": " +
           std::strerror(errno);
  }
  return "";
}

}  // namespace

std::optional<std::vector<std::string>> AsUnprivileged(
    const std::string& directory, const std::function<std::vector<std::string>()>& job) {
  if (::geteuid() == 0) {
    std::vector<std::string> paths = {directory};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
      paths.push_back(entry.path().string());
    }
    for (const auto& path : paths) {
      // lchown changes a symbolic link itself and not its target, so files outside the directory
      // that a link points to keep their owner.
      if (::lchown(path.c_str(), kNobody, kNoGroup) != 0) {
        ADD_FAILURE() << "cannot give " << path << " to nobody: " << std::strerror(errno);
        return std::nullopt;
      }
    }
  }
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return std::nullopt;
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return std::nullopt;
  }
  if (pid == 0) {
    ::close(pipe_fds[0]);
    int status = 0;
    std::string reply;
    // An empty reply means the drop succeeded, and the job's texts then take its place.
    if (reply = DropTo(directory); !reply.empty()) {
      status = kCannotDrop;
    } else {
      try {
        reply = Packed(job());
      } catch (const std::exception& thrown) {
        // Caught in the child, so that the exception does not unwind into its copy of the test
        // runner.
        reply = thrown.what();
        status = kJobThrew;
      }
    }
    WriteAll(pipe_fds[1], reply);
    ::_exit(status);  // no exit handlers: they are the parent's
  }
  ::close(pipe_fds[1]);
  std::string reply;
  char buffer[4096];
  // The read gives 0 once no write end is open, which is why the parent closed its own above.
  // Reading comes before waitpid because a reply larger than the pipe's buffer would leave the
  // child blocked in its write and the parent waiting for it.
  for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    reply.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Unpacked(reply);
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop) {
    // GTEST_SKIP returns without a value, which this function cannot do, so a lambda holds it; the
    // return below does the leaving.
    [&] { GTEST_SKIP() << reply; }();
    return std::nullopt;
  }
  ADD_FAILURE() << "the unprivileged child did not finish its job: "
                << (WIFEXITED(status) ? "status " + std::to_string(WEXITSTATUS(status))
                                      : "signal " + std::to_string(WTERMSIG(status)))
                << " " << reply;
  return std::nullopt;
}

}  // namespace talact::testing
