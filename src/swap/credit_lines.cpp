/*
 * Confirms on the console each credited target that the swap has put in place.
 */
#include "swap/credit_lines.h"

#include "core/error_trap.h"

namespace talact {

void AddCreditLines(RunContext& run, const SwapPlan& plan, const SwapOutcome& outcome,
                    const BoardTargets& board) {
  run.console.PrintText("One moment please...", Ending::kNewline);
  run.console.PrintText("Adding credits to file...", Ending::kNewline);
  for (const Target target : kTargets) {
    // Skipped before the placement check, so a target the plan gave no credit cannot raise an
    // error.
    if (!plan.credited[target]) continue;
    if (!outcome.placed[target]) run.trap.RaiseError(kNoTargetFile, board.paths[target]);
    run.console.PrintText(Traits(target).done, Traits(target).done_ending);
  }
}

}  // namespace talact
