#include "swap/swap_execution.h"

#include <memory>
#include <string>

#include "core/error_trap.h"
#include "core/errors.h"
#include "swap/credit_rewrite.h"
#include "swap/screen_check.h"

namespace talact {
namespace {

// A screen read for its copy, looked at on the way for the UTF-8 of a modern editor.
class WatchedScreen final : public InputFile {
 public:
  explicit WatchedScreen(InputFile& input) : input_(input) {}
  std::size_t Read(char* buffer, std::size_t size) override {
    const std::size_t got = input_.Read(buffer, size);
    if (!utf8_.Settled()) utf8_.Feed(std::string_view(buffer, got));
    return got;
  }
  [[nodiscard]] const Utf8Detector& utf8() const { return utf8_; }

 private:
  InputFile& input_;
  Utf8Detector utf8_;
};

// The new target, whole on the disk beside the old one, which it replaces at its `Commit`; or
// nothing when that failed (and was reported).
std::unique_ptr<OutputFile> WriteTarget(RunContext& run, const SwapPlan::Step& step,
                                        const std::string& target) {
  try {
    std::unique_ptr<InputFile> input;
    if (!step.path.empty()) input = run.files.OpenRead(step.path);
    auto output = run.files.OpenWrite(target);
    if (!input) {
      output->Finish();
      return output;
    }
    WatchedScreen screen(*input);
    RewriteWithCredit(screen, *output, Traits(step.target).credit);
    output->Finish();
    if (screen.utf8().SavedAsUtf8()) {
      run.trap.Warn(0, step.path, Utf8Warning(screen.utf8().Glyphs()));
    }
    return output;
  } catch (const ServiceError& error) {
    run.diagnostics.Line(Severity::kError, WriteFailure(step, target, error));
    return nullptr;
  }
}

class Execution {
 public:
  Execution(RunContext& run, const BoardTargets& board) : run_(run), board_(board) {}

  void Step(const SwapPlan::Step& step) {
    switch (step.kind) {
      case SwapPlan::Step::Kind::kShow:
        run_.console.PrintText(step.text, Ending::kNewline);
        break;
      case SwapPlan::Step::Kind::kNotice:
        run_.trap.RaiseError(step.number, step.path, step.text);
        break;
      case SwapPlan::Step::Kind::kWarn:
        run_.trap.Warn(0, step.path, step.text);
        break;
      case SwapPlan::Step::Kind::kWrite:
        // After one failure the others would only be thrown away.
        if (!outcome_.failed) {
          written_[step.target] = WriteTarget(run_, step, board_.paths[step.target]);
          outcome_.failed = written_[step.target] == nullptr;
        }
        break;
    }
  }

  SwapOutcome PutInPlace(const PerTarget<bool>& removed) {
    // Nothing has been committed yet, so both targets are still the old ones.
    if (outcome_.failed) return outcome_;  // what was written is dropped
    bool renamed = false;
    for (const Target target : kTargets) {
      // Null here means the plan had no write for this target, since a failed write has returned
      // above.
      if (written_[target] == nullptr) continue;
      if (!Try("cannot replace " + board_.paths[target], [&] { written_[target]->Commit(); })) {
        // If the second commit fails, the first target stays replaced and is still reported as
        // placed.
        break;
      }
      outcome_.placed[target] = renamed = true;
    }
    // Also reached after a failed commit, so that a rename already made is synced.
    if (renamed) Sync();
    // A failed sync counts too: without it the renames may not be on the disk, and nothing is
    // removed.
    if (outcome_.failed) return outcome_;
    // A target left out goes only once the other is on the disk in its place.
    bool unlinked = false;
    for (const Target target : kTargets) {
      if (!removed[target]) continue;
      const std::string& path = board_.paths[target];
      // The result is ignored on purpose of the loop: a failed removal marks the outcome but the
      // other target is still tried.
      Try("cannot remove " + path, [&] {
        // A target that is already absent is no failure and needs no sync.
        if (run_.files.Stat(path).kind != FileSystem::Kind::kFile) return;
        run_.files.Remove(path);
        unlinked = true;
      });
    }
    if (unlinked) Sync();
    return outcome_;
  }

 private:
  // Runs `job`; a failure is reported with `what` and marks the outcome failed.
  template <typename Job>
  bool Try(const std::string& what, const Job& job) {
    try {
      job();
      return true;
    } catch (const ServiceError& error) {
      run_.diagnostics.Line(Severity::kError, what + ": " + error.reason());
      outcome_.failed = true;
      return false;
    }
  }

  void Sync() {
    Try("cannot sync " + board_.directory, [&] { run_.files.SyncDirectory(board_.directory); });
  }

  RunContext& run_;
  // Held by reference, so the board must outlive this object.
  const BoardTargets& board_;
  PerTarget<std::unique_ptr<OutputFile>> written_;
  SwapOutcome outcome_;
};

}  // namespace

std::string WriteFailure(const SwapPlan::Step& step, const std::string& target,
                         const ServiceError& error) {
  const std::string what =
      step.path.empty() ? "cannot write " + target : "cannot copy " + step.path + " to " + target;
  return what + ": " + error.path() + ": " + error.reason();
}

SwapOutcome ExecuteSwap(RunContext& run, const SwapPlan& plan, const BoardTargets& board) {
  RunState& state = run.state;
  // Set before any step runs, so the state names the plan's screens even when a write fails.
  state.PickedName = plan.picked_name;
  state.SourceBbs = plan.sources[Target::kBbs];
  state.SourceScr = plan.sources[Target::kScr];

  Execution execution(run, board);
  for (const SwapPlan::Step& step : plan.steps) execution.Step(step);
  return execution.PutInPlace(plan.removed);
}

}  // namespace talact
