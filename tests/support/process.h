// Runs the built program as a user would: its own process, a working directory, standard input
// from a text (or /dev/null), standard output and error captured.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace talact::testing {

struct ProcessResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;
  std::string err;
};

// The environment of this process with `overrides` in place, as "NAME=value" entries.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& overrides);

// This process's ASAN_OPTIONS with `extra` added: what a sanitized build of the program needs
// besides the options the tests run under.
std::string AsanOptionsWith(const std::string& extra);

// What a program traced by strace needs: LeakSanitizer cannot work in a traced process.
std::map<std::string, std::string> TracedEnvironment();

// Whether `command` is on the PATH.
bool Installed(const std::string& command);

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& directory,
                         const std::map<std::string, std::string>& environment = {},
                         const std::string* input = nullptr);

}  // namespace talact::testing
