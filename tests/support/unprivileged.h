// Checks of permission bits, which do not stop root: run in a child process as a user they stop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace talact::testing {

// Runs `job` in a child process as a user that permission bits stop, and gives back the texts
// it returned: as this process's own user, or, when that is root, as nobody (user and group
// 65534, no other groups), to whom `directory` and everything below it are given first. Skips
// the test when nobody cannot be had or cannot reach `directory`, and fails it when the child
// does not finish its job; either way gives nothing. The job asserts nothing itself: the child's
// assertions would not reach the test.
std::optional<std::vector<std::string>> AsUnprivileged(
    const std::string& directory, const std::function<std::vector<std::string>()>& job);

}  // namespace talact::testing
