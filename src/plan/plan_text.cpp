// The plan as a sysop reads it.
#include <string>
#include <vector>

#include "plan/plan_words.h"
#include "plan/plan_writer.h"

namespace talact {
namespace {

constexpr std::string_view kIndent = "  ";

// The count with its noun: 1 gives "1 day", 0 gives "0 days".
std::string Days(int count) { return std::to_string(count) + (count == 1 ? " day" : " days"); }

// Day turns a decision into text in days_ and writes nothing; End writes the summary, the held
// days and the findings, in that order. A writer therefore serves one plan: Day for each day, then
// End once.
class TextWriter final : public PlanWriter {
 public:
  TextWriter(TextOutput& out, const Settings& settings) : out_(out) {
    names_[Target::kBbs] = settings.TargetBbs;
    names_[Target::kScr] = settings.TargetScr;
  }

  void Day(const DayDecision& day) override {
    // An entry of its own for each day: a year's text grows by pieces, never copied whole.
    std::string& text = days_.emplace_back();
    text += DateText(day.date);
    // The marks do not exclude each other: a day that may fall back can also use a problem screen,
    // and then carries both.
    if (day.falls_back) text += " [falls back]";
    if (day.may_fall_back) text += " [may fall back]";
    if (day.uses_problem_screen) text += " [problem screen]";
    if (day.fails) text += " [fails]";
    text += "\n";
    Line(WeekdayName(day.weekday));
    if (day.kind == DayDecision::Kind::kHoliday) {
      Line("holiday " + EntryText(day.holiday));
    } else if (day.kind == DayDecision::Kind::kSeason) {
      std::string line = "season " + day.season_range + ", from SEASONS.LST line " +
                         std::to_string(day.season_line) + ":";
      for (const std::string& code : day.season_codes) line += " " + code;
      Line(line);
      Line("it draws one of " + std::to_string(day.choices.size()) +
           (day.choices.size() == 1 ? " code" : " codes"));
    } else if (day.random_pick) {
      Line("no holiday; the pick chooses from " + std::to_string(day.choices.size()) +
           (day.choices.size() == 1 ? " screen" : " screens"));
    } else {
      Line("no holiday");
    }
    for (const HolidayEntry& entry : day.beaten) Line("beats " + EntryText(entry));
    // A choice takes one of three shapes: a season's code with its targets below it, the one
    // outcome of a day without a draw, or a screen of the pick with its targets below it. Targets
    // under a code or a pick are indented twice, four spaces, to show which one they belong to.
    for (const DayOption& choice : day.choices) {
      if (!choice.season_code.empty()) {
        Line("code " + choice.season_code);
        Targets(choice, std::string(kIndent) + std::string(kIndent));
        continue;
      }
      if (!day.random_pick) {
        Targets(choice, std::string(kIndent));
        continue;
      }
      Line("pick " + choice.picked +
           (choice.picked_present ? ": " + choice.picked_path
                                  : ": " + choice.picked_path + " is missing or empty"));
      Targets(choice, std::string(kIndent) + std::string(kIndent));
    }
  }

  void End(const RangePlan& plan) override {
    const PlanSummary& summary = plan.summary;
    std::string text = "Plan of " + Days(summary.days) + " from " + DateText(summary.first) +
                       " to " + DateText(summary.last) + "\n";
    // Holds `text` by reference, so it goes on working for the screens' part after `text` is given
    // a new value below.
    const auto line = [&text](const std::string& body) {
      text += std::string(kIndent) + body + "\n";
    };
    line("holidays: " + Days(summary.holiday_days));
    // A setup without seasons reads as it did before there were any.
    if (summary.seasons) line("seasons: " + Days(summary.season_days));
    line("falls back: " + Days(summary.fall_back_days) + " (a screen of the day is missing)");
    line("may fall back: " + Days(summary.may_fall_back_days) +
         (summary.seasons ? " (a screen the pick or the season may choose is missing)"
                          : " (a screen the pick may choose is missing)"));
    line("fails: " + Days(summary.failing_days) + " (the swap run would end with an error)");
    line("screens: " + std::to_string(summary.screens_checked) + " checked, " +
         std::to_string(summary.problem_screens) + " with problems");
    line("targets: " + plan.targets[Target::kBbs] + ", " + plan.targets[Target::kScr]);
    text += "\n";
    out_.Write(text);
    // The days go out one by one, in the order Day took them, so the whole plan is never joined
    // into one string.
    for (const std::string& day : days_) out_.Write(day);
    days_.clear();

    text = "\nScreens:\n";
    for (const CheckedScreen& screen : plan.screens) {
      // A screen without findings still gets a line, so the list shows all that was checked; one
      // with several findings gets a line for each.
      if (screen.findings.empty()) {
        line(screen.path + ": no findings");
        continue;
      }
      for (const ScreenFinding& finding : screen.findings) {
        line(screen.path + ": " + (finding.IsProblem() ? "problem: " : "note: ") +
             std::string(CheckName(finding.check)) + FindingPlace(finding));
      }
    }
    out_.Write(text);
  }

 private:
  // Appends to the entry of the day in hand, so Day must have added that entry first: back() on an
  // empty vector is undefined.
  void Line(std::string_view body, std::string_view indent = kIndent) {
    std::string& text = days_.back();
    text += indent;
    text += body;
    text += "\n";
  }

  void Targets(const DayOption& choice, const std::string& indent) {
    for (const std::string& line : ChoiceLines(choice, names_)) Line(line, indent);
  }

  // Held by reference: the output has to outlive the writer, which uses it only in End.
  TextOutput& out_;
  PerTarget<std::string> names_;
  // One finished entry for each day, in the order the days came; emptied by End.
  std::vector<std::string> days_;
};

}  // namespace

std::unique_ptr<PlanWriter> MakeTextWriter(TextOutput& out, const Settings& settings) {
  return std::make_unique<TextWriter>(out, settings);
}

}  // namespace talact
