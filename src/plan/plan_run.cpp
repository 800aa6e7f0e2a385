/*
 * Turns a plan request into output: it picks a writer for the format, feeds it each decision while
 * PlanDays is still going through the range, and closes it with the finished plan. A second
 * writer, when given, gets the same days in the same order. A quiet run plans just as fully, but
 * its bytes go to a sink and what needs the sysop becomes warnings. The switch list takes a path
 * of its own and plans no days.
 */
#include "plan/plan_run.h"

#include <string>

#include "calendar/today_date.h"
#include "core/errors.h"
#include "plan/plan_words.h"
#include "plan/plan_writer.h"
#include "plan/range_plan.h"

namespace talact {
namespace {

// What takes nothing: the standard output of a quiet run.
class NoOutput final : public TextOutput {
 public:
  void Write(std::string_view /*bytes*/) override {}
};

// The line on standard error for a day that needs the sysop.
std::string DayLine(const DayDecision& day) {
  std::string line = DateText(day.date) + ":";
  // Paths gather here, each with a leading space, so that they follow the marks: "2026-12-25:
  // falls back; missing or empty: xmas.BBS". Without any path the last ';' is dropped.
  std::string missing;
  for (const DayOption& choice : day.choices) {
    if (choice.error != 0) {
      line += " error " + std::to_string(choice.error) + ": " + choice.error_path +
              (choice.error == kNoTargetFile ? " cannot be copied;" : " is missing or empty;");
    }
    // A day of the pick names the picked paths that are not there; other days name what each
    // target lacks.
    if (day.random_pick && !choice.picked_present) missing += " " + choice.picked_path;
    for (const Target target : kTargets) {
      if (!choice.targets[target].missing.empty() && !day.random_pick) {
        missing += " " + choice.targets[target].missing;
      }
    }
  }
  if (day.falls_back) line += " falls back;";
  if (day.may_fall_back) line += " may fall back;";
  if (!missing.empty()) line += " missing or empty:" + missing;
  if (line.back() == ';') line.pop_back();
  return line;
}

std::unique_ptr<PlanWriter> MakeWriter(PlanFormat format, TextOutput& out, const RunContext& run) {
  switch (format) {
    case PlanFormat::kJson:
      return MakeJsonWriter(out);
    case PlanFormat::kIcs:
      return MakeIcsWriter(out, run.state.Settings, run.clock.Now());
    // Only kText gets here: PlanAhead returns on kOnOff before it makes a writer.
    default:
      return MakeTextWriter(out, run.state.Settings);
  }
}

}  // namespace

std::optional<PlanFormat> PlanFormatNamed(std::string_view name) {
  if (name == "text") return PlanFormat::kText;
  if (name == "json") return PlanFormat::kJson;
  if (name == "ics") return PlanFormat::kIcs;
  if (name == "onoff") return PlanFormat::kOnOff;
  return std::nullopt;
}

void PlanAhead(RunContext& run, const PlanRequest& request, PlanWriter* also) {
  NoOutput nowhere;
  TextOutput& out = request.quiet ? nowhere : run.output;
  if (request.format == PlanFormat::kOnOff) {
    WriteSwitchList(run, out);
    return;
  }
  const std::unique_ptr<PlanWriter> writer = MakeWriter(request.format, out, run);
  const CalendarDate first = ReadNumericDate(run.state.DateText);
  const RangePlan plan = PlanDays(run, first, request.days, [&](const DayDecision& day) {
    writer->Day(day);
    if (also != nullptr) also->Day(day);
    if (request.quiet && day.NeedsTheSysop())
      run.diagnostics.Line(Severity::kWarning, DayLine(day));
  });
  // The end comes after PlanDays returns, since the counts and the screens are complete only then.
  writer->End(plan);
  if (request.quiet) {
    for (const CheckedScreen& screen : plan.screens) {
      for (const ScreenFinding& finding : screen.findings) {
        if (!finding.IsProblem()) continue;
        run.diagnostics.Line(
            Severity::kWarning,
            screen.path + ": " + std::string(CheckName(finding.check)) + FindingPlace(finding));
      }
    }
  }
  if (also != nullptr) also->End(plan);
  if (!plan.summary.AllWell()) throw RunEnded{0};
}

}  // namespace talact
