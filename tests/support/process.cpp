/*
 * Runs commands through /bin/sh with files of a temporary directory as their output, and reads
 * those files back once the child has ended. Since output goes to files rather than pipes, a child
 * that writes a lot cannot block while the parent waits for it. The environment helpers only build
 * strings and maps; the variables of the calling process stay as they are.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/temp_dir.h"

extern char** environ;  // NOLINT

namespace talact::testing {

std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& overrides) {
  std::vector<std::string> merged;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    // Names are compared up to the "=", and an overridden entry is left out here so that its name
    // does not occur twice.
    if (overrides.count(entry.substr(0, entry.find('='))) == 0) merged.push_back(entry);
  }
  for (const auto& [name, value] : overrides) merged.push_back(name + "=" + value);
  return merged;
}

std::string AsanOptionsWith(const std::string& extra) {
  const char* given = std::getenv("ASAN_OPTIONS");
  return given != nullptr ? std::string(given) + ":" + extra : extra;
}

std::map<std::string, std::string> TracedEnvironment() {
  return {{"ASAN_OPTIONS", AsanOptionsWith("detect_leaks=0")}};
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& directory,
                         const std::map<std::string, std::string>& environment,
                         const std::string* input) {
  TempDir io;
  if (input != nullptr) io.Write("in", *input);
  const std::string in = input != nullptr ? io.Path("in") : "/dev/null";
  const std::string out = io.Path("out");
  const std::string err = io.Path("err");

  // sh does the redirections and the directory change; every word is passed quoted.
  auto quote = [](const std::string& word) {
    std::string quoted = "'";
    // A quote inside a word closes the string, adds an escaped quote and opens it again: it's
    // becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  };
  // With exec the program takes the shell's place, so the status waited for below, signals
  // included, is its own. When cd fails, && keeps the program from starting in the wrong
  // directory.
  std::string script = "cd " + quote(directory) + " && exec";
  for (const auto& word : argv) script += " " + quote(word);
  script += " <" + quote(in) + " >" + quote(out) + " 2>" + quote(err);

  std::vector<std::string> env_strings = MergedEnvironment(environment);
  std::vector<char*> envp;
  // These pointers lead into env_strings, which must stay unchanged until the spawn.
  for (auto& entry : env_strings) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const char* args[] = {"/bin/sh", "-c", script.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(args), envp.data()) !=
      0) {
    throw std::runtime_error("cannot start /bin/sh");
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
  }
  ProcessResult result;
  // A program killed by signal 9 gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = io.Read("out");
  result.err = io.Read("err");
  return result;
}

bool Installed(const std::string& command) {
  return RunProcess({"sh", "-c", "command -v '" + command + "'"}, "/").status == 0;
}

}  // namespace talact::testing
