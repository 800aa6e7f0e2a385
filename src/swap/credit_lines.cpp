#include "swap/credit_lines.h"

#include <string>

#include "core/error_trap.h"
#include "core/file_probe.h"
#include "swap/credit_rewrite.h"
#include "swap/target_paths.h"

namespace talact {
namespace {

void Credit(RunContext& run, std::string_view target, const std::string& path,
            std::string_view credit, bool written_with_credit) {
  // The copy of this run wrote the target with its credit line already.
  if (written_with_credit) return;
  if (FileProbe(run, run.state.Settings.BoardDir + std::string(target)) == 0) {
    run.trap.RaiseError(kNoTargetFile, path);
  }
  // The new file is written beside the old one and takes its place at the commit, so a failure
  // on the way leaves the old target whole.
  auto input = run.files.OpenRead(path);
  auto output = run.files.OpenWrite(path);
  RewriteWithCredit(*input, *output, credit);
  input.reset();
  output->Commit();
}

}  // namespace

void AddCreditLines(RunContext& run) {
  const RunState& state = run.state;
  const Settings& settings = state.Settings;
  run.console.PrintText("One moment please...", Ending::kNewline);
  run.console.PrintText("Adding credits to file...", Ending::kNewline);

  // After a random pick only the target it filled holds a screen; a .SCR pick leaves the empty
  // .BBS target beside it as it is.
  const bool credit_bbs = state.PickCopied != RunState::PickCopy::kScr;
  const bool credit_scr = state.PickCopied == RunState::PickCopy::kNone
                              ? settings.AnsiOn()
                              : state.PickCopied == RunState::PickCopy::kScr;
  if (credit_bbs) {
    Credit(run, settings.TargetBbs, TargetBbsPath(run), kBbsCredit, state.CreditedBbs);
    run.console.PrintText("#1 DONE, ", Ending::kNone);
  }
  if (credit_scr) {
    Credit(run, settings.TargetScr, TargetScrPath(run), kScrCredit, state.CreditedScr);
    run.console.PrintText("#2 DONE.", Ending::kNewline);
  }
}

}  // namespace talact
