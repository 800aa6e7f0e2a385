// talact: puts today's holiday screens in place of the board's display files.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "app/usage.h"
#include "platform/posix_host.h"

int main(int argc, char** argv) {
  const auto line = talact::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  constexpr int kUsageError = 2;
  if (!line.error.empty()) {
    talact::StandardErrorDiagnostics().Line(line.error);
    return kUsageError;
  }
  if (line.request != talact::CommandLine::Request::kRun) {
    const bool help = line.request == talact::CommandLine::Request::kHelp;
    std::fputs(talact::AnswerInformationRequest({help ? "--help" : "--version"}).value().c_str(),
               stdout);
    return 0;
  }
  // Before the host looks at the current directory: every name of the run is below the new one.
  if (std::string error; !talact::EnterDirectories(line.directories, error)) {
    talact::StandardErrorDiagnostics().Line(error);
    return kUsageError;
  }
  std::signal(SIGPIPE, SIG_IGN);  // a spooler that quits shows as a printer fault
  talact::InstallTerminalGuard();
  talact::PosixHost host;
  return talact::Run(host.platform(), line.words, line.options);
}
