/*
 * Drives a tmux server by starting one client process per command and reading panes back as text.
 * Each command names the same socket, so all of them reach the one server that the destructor
 * shuts down.
 */
#include "support/tmux.h"

#include <chrono>
#include <thread>
#include <utility>

namespace talact::testing {

Tmux::Tmux(std::string directory, std::map<std::string, std::string> environment)
    : directory_(std::move(directory)),
      socket_(directory_ + "/tmux.sock"),
      environment_(std::move(environment)) {
  // Set last, so it wins over the caller's value; tmux refuses to nest sessions when TMUX is set.
  environment_["TMUX"] = "";
}

Tmux::~Tmux() { Command({"kill-server"}); }

ProcessResult Tmux::Command(const std::vector<std::string>& words) const {
  // Reading /dev/null as the configuration keeps the user's own tmux settings out.
  std::vector<std::string> argv = {"tmux", "-S", socket_, "-f", "/dev/null"};
  argv.insert(argv.end(), words.begin(), words.end());
  return RunProcess(argv, directory_, environment_);
}

std::string Tmux::Screen(const std::string& session, bool escapes) const {
  std::vector<std::string> words = {"capture-pane", "-p", "-t", session};
  // The flag goes after the subcommand's name, which must stay first.
  if (escapes) words.insert(words.begin() + 1, "-e");
  return Command(words).out;
}

bool Tmux::WaitFor(const std::string& session, const std::string& text, std::string& screen,
                   bool escapes) const {
  for (int attempt = 0; attempt < 100; ++attempt) {
    screen = Screen(session, escapes);
    if (screen.find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

}  // namespace talact::testing
