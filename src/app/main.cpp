// talact: puts today's holiday screens in place of the board's display files.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"
#include "app/usage.h"
#include "platform/journal_stream.h"
#include "platform/posix_folder_writer.h"
#include "platform/posix_host.h"
#include "platform/posix_terminal.h"
#include "platform/standard_output.h"

int main(int argc, char** argv) {
  talact::EndUncaughtExceptionsInOneLine();
  // A lost console is reported once the file work is done, a file too large as a failed write,
  // neither as the end of the run.
  talact::BlockWriteSignals();
  talact::StandardOutput out;
  talact::StandardErrorDiagnostics diagnostics(out, talact::StandardErrorIsJournal());
  const auto line = talact::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.error.empty()) {
    diagnostics.Line(talact::Severity::kError, line.error);
    return talact::kUsageError;
  }
  if (line.request != talact::CommandLine::Request::kRun) {
    const bool help = line.request == talact::CommandLine::Request::kHelp;
    out.Write(talact::AnswerInformationRequest({help ? "--help" : "--version"}).value());
    return out.Finish(0, true, diagnostics);
  }
  // Before the host looks at the current directory: every name of the run is below the new one.
  if (std::string error; !talact::EnterDirectories(line.directories, error)) {
    diagnostics.Line(talact::Severity::kError, error);
    return talact::kUsageError;
  }
  int status = 0;
  {
    talact::PosixHost host(out, diagnostics, line.options.color);
    talact::PosixFolderWriter folder;
    const talact::PosixEnvironment environment;
    talact::PreviewOutputs outputs;
    outputs.drawings = [&out](std::string_view bytes) { out.Write(bytes); };
    outputs.style = {talact::LocaleCharset(environment),
                     talact::StandardOutputStyle(environment, line.options.color).colors};
    outputs.folder = &folder;
    status = talact::Run(host.platform(), line.words, line.options, std::move(outputs));
  }
  // A report or a plan that nobody reads to the end did no harm; a swap run says its console was
  // lost.
  return out.Finish(status, talact::IsReport(line.words) || line.options.plan_days, diagnostics);
}
