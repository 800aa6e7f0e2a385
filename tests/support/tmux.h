// A real terminal for the tests: a tmux server of the test's own, on a socket inside the test's
// directory, killed on every way out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/process.h"

namespace talact::testing {

class Tmux {
 public:
  // Commands run in `directory`, with `environment` in place besides an empty TMUX.
  explicit Tmux(std::string directory, std::map<std::string, std::string> environment = {});
  ~Tmux();
  Tmux(const Tmux&) = delete;
  Tmux& operator=(const Tmux&) = delete;

  ProcessResult Command(const std::vector<std::string>& words) const;
  // The pane of `session`; with `escapes`, its attributes as escape sequences.
  [[nodiscard]] std::string Screen(const std::string& session, bool escapes = false) const;
  // Polls the pane of `session` until it shows `text`, for about ten seconds at most; `screen`
  // is the last look. False when it never showed it.
  bool WaitFor(const std::string& session, const std::string& text, std::string& screen,
               bool escapes = false) const;

 private:
  std::string directory_;
  std::string socket_;
  std::map<std::string, std::string> environment_;
};

}  // namespace talact::testing
