/*
 * Executes the program's command inside the test process, over the harness's fakes and temporary
 * directory, and copies what it left into a result. The fakes outlive a run: recorded console
 * text, diagnostics and output are cleared before each one, while unread keys, the printer's paper
 * and the files carry over to the next. A test therefore writes its configuration first and may
 * then run several times over the same board.
 */
#include "support/run_harness.h"

#include "app/run.h"

namespace talact::testing {

// The file layer is built from three members declared before it, which therefore exist by now;
// declaring it above them would break that.
RunHarness::RunHarness() : files(environment, diagnostics, dir.path()) {}

RunResult RunHarness::Run(const std::vector<std::string>& words, const RunOptions& options) {
  return RunOver(files, words, options);
}

RunResult RunHarness::RunOver(FileSystem& other, const std::vector<std::string>& words,
                              const RunOptions& options) {
  RunResult result;
  sink.text.clear();
  diagnostics.lines.clear();
  output.text.clear();
  diagnostics.severities.clear();
  // The same order as in Host(), with `other` in the place of `files`.
  CommandRun run({sink, keyboard, other, printer, clock, random, diagnostics, output}, options);
  result.status = run.Execute(words);
  const RunParts& parts = run.parts();
  for (int r = 1; r <= kScreenRows; ++r) result.rows.push_back(parts.console.RowText(r));
  result.state = parts.state;
  // A copy, so that the screen outlives `run`, which ends with this function.
  result.screen = std::make_shared<Console>(parts.console);
  result.transcript = sink.text;
  result.diagnostics = diagnostics.lines;
  result.output = output.text;
  result.severities = diagnostics.severities;
  return result;
}

void RunHarness::WriteConfig(const std::vector<std::string>& lines) {
  dir.Write("TALACT.CFG", CrLf(lines));
}

// The count is taken from the list itself: two swap files give the line "2", then their names.
std::vector<std::string> StandardConfig(const std::vector<std::string>& swap_files, bool ansi) {
  std::vector<std::string> lines = {"Holiday screens for the main board",
                                    "test board",
                                    "WELCOME.BBS",
                                    "HOL",
                                    "BOARD\\",
                                    ansi ? "A" : "N",
                                    std::to_string(swap_files.size())};
  lines.insert(lines.end(), swap_files.begin(), swap_files.end());
  return lines;
}

void RunHarness::WriteStandardBoard(const std::vector<std::string>& swap_files, bool ansi) {
  WriteConfig(StandardConfig(swap_files, ansi));
  dir.MakeDir("HOL");
  dir.MakeDir("BOARD");
  dir.Write("HOL/TALACT.BBS", CrLf({"@CLS@default", "default bbs line 2"}));
  dir.Write("HOL/TALACT.SCR", CrLf({"\x1b[2Jdefault", "default scr line 2"}));
  std::vector<std::string> switches(102, "ON");
  dir.Write("ONOFF.LST", CrLf(switches));
}

}  // namespace talact::testing
