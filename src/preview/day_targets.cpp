#include "preview/day_targets.h"

#include <algorithm>
#include <array>

#include "core/errors.h"
#include "swap/credit_rewrite.h"
#include "swap/swap_run.h"

namespace talact {
namespace {

std::string ReadAll(FileSystem& files, const std::string& path) {
  const auto input = files.OpenRead(path);
  std::string bytes;
  std::array<char, std::size_t{64} * 1024> buffer;
  while (const std::size_t got = input->Read(buffer.data(), buffer.size())) {
    bytes.append(buffer.data(), got);
  }
  return bytes;
}

DayChoice ChoiceOf(RunContext& run, const SwapPlan& plan, const BoardTargets& board) {
  DayChoice choice;
  PerTarget<bool> written;
  for (const SwapPlan::Step& step : plan.steps) {
    if (step.kind == SwapPlan::Step::Kind::kWarn ||
        (step.kind == SwapPlan::Step::Kind::kNotice && step.number != kNoDefaultScreen)) {
      choice.falls_back = true;
    }
    if (step.kind == SwapPlan::Step::Kind::kNotice && step.number == kNoDefaultScreen) {
      choice.fails = true;
    }
    if (step.kind != SwapPlan::Step::Kind::kWrite || choice.fails) continue;
    WouldBeTarget target;
    target.target = step.target;
    target.board_path = board.paths[step.target];
    target.screen_path = step.path;
    if (!step.path.empty()) {
      try {
        target.bytes = RewriteWithCredit(ReadAll(run.files, step.path), Traits(step.target).credit);
      } catch (const ServiceError&) {
        // The dry run says so; the real run would write nothing.
        choice.fails = true;
        continue;
      }
    }
    written[step.target] = true;
    choice.targets.push_back(std::move(target));
  }
  if (choice.fails) choice.targets.clear();
  for (const Target target : kTargets) {
    choice.left_out[target] = choice.fails || !written[target];
  }
  return choice;
}

}  // namespace

std::string WouldBeTarget::Name() const {
  if (bytes.empty()) return "empty";
  return screen_path.substr(screen_path.find_last_of('/') + 1);
}

const WouldBeTarget* DayChoice::Written(Target target) const {
  const auto found = std::find_if(targets.begin(), targets.end(),
                                  [target](const WouldBeTarget& t) { return t.target == target; });
  return found == targets.end() ? nullptr : &*found;
}

PreviewDay TodayTargets(RunContext& run, const BoardTargets& board) {
  PreviewDay day;
  day.date = run.state.Today;
  day.code = run.state.TodayCode;
  day.code.erase(day.code.find_last_not_of(' ') + 1);
  for (const SwapPlan& plan : PlanEachTodayPick(run)) {
    day.choices.push_back(ChoiceOf(run, plan, board));
  }
  return day;
}

std::string IsoDate(const CalendarDate& date) {
  const auto digits = [](int value, std::size_t count) {
    std::string text = std::to_string(value);
    return std::string(count > text.size() ? count - text.size() : 0, '0') + text;
  };
  return digits(date.year, 4) + "-" + digits(date.month, 2) + "-" + digits(date.day, 2);
}

Drawing DrawTarget(const WouldBeTarget& target) {
  const ScreenKind kind = target.target == Target::kScr ? ScreenKind::kAnsi : ScreenKind::kAtCodes;
  Drawing drawing = DrawScreen(target.bytes, kind);
  if (target.bytes.empty()) return drawing;
  // What the credit line gives every target of its kind, found where the line stands.
  for (const DrawingFinding& credit : DrawScreen(Traits(target.target).credit, kind).findings) {
    const auto found = std::find(drawing.findings.begin(), drawing.findings.end(), credit);
    if (found != drawing.findings.end()) drawing.findings.erase(found);
  }
  return drawing;
}

}  // namespace talact
