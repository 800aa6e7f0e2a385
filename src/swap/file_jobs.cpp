/*
 * Copies screens over the two targets with the credit line written in, and removes target files.
 * Both copies go through one helper that turns a ServiceError into a diagnostic line and false,
 * and that result is kept in the run state for the credit step.
 */
#include "swap/file_jobs.h"

#include "core/errors.h"
#include "swap/credit_lines.h"
#include "swap/credit_rewrite.h"
#include "swap/target_paths.h"

namespace talact {

namespace {

bool CopyWithCredit(RunContext& run, const std::string& from, const std::string& to,
                    std::string_view credit) {
  try {
    auto input = run.files.OpenRead(from);
    auto output = run.files.OpenWrite(to);
    RewriteWithCredit(*input, *output, credit);
    // The source is closed before the commit, which alone puts the new bytes in place; an error
    // thrown earlier skips it.
    input.reset();
    output->Commit();
    return true;
  } catch (const ServiceError& error) {
    run.diagnostics.Line("cannot copy " + from + " to " + to + ": " + error.path() + ": " +
                         error.reason());
    return false;
  }
}

}  // namespace

void CopyScreenToTargetBbs(RunContext& run, const std::string& screen) {
  run.state.CreditedBbs = CopyWithCredit(run, screen, TargetBbsPath(run), kBbsCredit);
}

void CopyScreenToTargetScr(RunContext& run, const std::string& screen) {
  run.state.CreditedScr = CopyWithCredit(run, screen, TargetScrPath(run), kScrCredit);
}

void RemoveTargetFile(RunContext& run, const std::string& path) {
  try {
    run.files.Remove(path);
  } catch (const ServiceError& error) {
    run.diagnostics.Line("cannot remove " + path + ": " + error.reason());
  }
}

}  // namespace talact
