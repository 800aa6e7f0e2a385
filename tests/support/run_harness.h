// A whole run in-process: a fresh temporary directory as the current one, a fake clock, keys
// and printer, and the real file layer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/run_options.h"
#include "core/console.h"
#include "platform/posix_files.h"
#include "run/run_parts.h"
#include "run/run_state.h"
#include "support/fakes.h"
#include "support/temp_dir.h"
#include "support/text.h"

namespace talact::testing {

// The screen as the run left it, one text per row (trailing blanks removed), and the state.
struct RunResult {
  int status = 0;
  std::string transcript;  // the console as a log shows it
  std::vector<std::string> rows;
  std::vector<std::string> diagnostics;
  std::string output;                // what went to standard output past the console
  std::vector<Severity> severities;  // of each line of `diagnostics`
  RunState state;
  std::shared_ptr<Console> screen;  // the screen model at the end of the run
};

// TALACT.CFG of the standard board, line by line: target WELCOME in BOARD\, screens in HOL\, the
// ANSI switch on or off, and the swap screens after their count.
std::vector<std::string> StandardConfig(const std::vector<std::string>& swap_files = {},
                                        bool ansi = true);

class RunHarness {
 public:
  RunHarness();

  TempDir dir;
  FakeEnvironment environment;
  FakeKeyboard keyboard;
  FakeClock clock;
  FakeRandom random;
  FakePrinter printer;
  RecordingDiagnostics diagnostics;
  TranscriptSink sink;
  RecordingOutput output;
  PosixFileSystem files;

  // The host a run gets: these fakes and `files`.
  [[nodiscard]] Platform Host() {
    return {sink, keyboard, files, printer, clock, random, diagnostics, output};
  }

  // Runs the program as `talact <words>` with `options` in `dir`.
  RunResult Run(const std::vector<std::string>& words = {}, const RunOptions& options = {});
  // The same over another file system (one that fails on purpose, say) in place of `files`.
  RunResult RunOver(FileSystem& other, const std::vector<std::string>& words = {},
                    const RunOptions& options = {});

  // Writes a TALACT.CFG with the given lines, each ended by CR LF.
  void WriteConfig(const std::vector<std::string>& lines);
  // A board of the standard configuration: TALACT.BBS and TALACT.SCR in HOL/, an empty BOARD/,
  // ONOFF.LST with every holiday on.
  void WriteStandardBoard(const std::vector<std::string>& swap_files = {}, bool ansi = true);
};

}  // namespace talact::testing
