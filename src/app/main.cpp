// talact: puts today's holiday screens in place of the board's display files.
#include <csignal>
#include <string>
#include <vector>

#include "app/run.h"
#include "app/usage.h"
#include "platform/posix_host.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (const auto answer = talact::AnswerInformationRequest(words)) {
    std::fputs(answer->c_str(), stdout);
    return 0;
  }
  std::signal(SIGPIPE, SIG_IGN);  // a spooler that quits shows as a printer fault
  talact::InstallTerminalGuard();
  talact::PosixHost host;
  return talact::Run(host.platform(), words);
}
