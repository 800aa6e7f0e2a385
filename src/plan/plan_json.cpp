// The plan for programs: one JSON object per line, as doc/plan.schema.json describes them.
#include <string>

#include "plan/plan_words.h"
#include "plan/plan_writer.h"

namespace talact {
namespace {

// `text`, already UTF-8, as a JSON string.
std::string Quoted(std::string_view text) {
  // Bytes from 0x20 up, those of multi-byte characters included, are copied unchanged except the
  // quote and the backslash, so the caller must have converted the text to UTF-8 before.
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      constexpr std::string_view kHex = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Host paths are converted first, as Quoted does no conversion. An empty path gives an empty JSON
// string here, while PathOrNull gives null.
std::string Path(std::string_view path) { return Quoted(HostAsUtf8(path)); }
std::string PathOrNull(std::string_view path) { return path.empty() ? "null" : Path(path); }
std::string Bool(bool value) { return value ? "true" : "false"; }

// Other programs match on these keys, so a changed spelling changes the format. The switch has no
// default, which lets a compiler warn of an enumerator added without its key.
std::string_view CheckKey(ScreenFinding::Check check) {
  switch (check) {
    case ScreenFinding::Check::kMissing:
      return "missing";
    case ScreenFinding::Check::kUnreadable:
      return "unreadable";
    case ScreenFinding::Check::kUtf8:
      return "utf-8";
    case ScreenFinding::Check::kWideRow:
      return "wide-row";
    case ScreenFinding::Check::kFirstLineDraws:
      return "first-line";
    case ScreenFinding::Check::kBelowLastRow:
      return "below-row-25";
    case ScreenFinding::Check::kAfterEndOfFile:
      return "after-byte-26";
    case ScreenFinding::Check::kUnknownCodes:
      return "unknown-codes";
  }
  return "";
}

std::string_view OutcomeKey(TargetOutcome::Kind kind) {
  switch (kind) {
    case TargetOutcome::Kind::kScreen:
      return "screen";
    case TargetOutcome::Kind::kEmpty:
      return "empty";
    case TargetOutcome::Kind::kLeftOut:
      return "left-out";
    case TargetOutcome::Kind::kUnchanged:
      return "unchanged";
  }
  return "";
}

// An extra_line of 0 means there is no line to name and is written as null.
std::string Entry(const HolidayEntry& entry) {
  return "{\"entry\":" + std::to_string(entry.number) +
         ",\"code\":" + Quoted(Cp437AsUtf8(entry.code)) + ",\"line\":" +
         (entry.extra_line == 0 ? std::string("null") : std::to_string(entry.extra_line)) + "}";
}

// The three keys are written for every kind; an empty path shows as null instead of being dropped.
std::string Outcome(const TargetOutcome& outcome) {
  return "{\"gets\":" + Quoted(OutcomeKey(outcome.kind)) +
         ",\"screen\":" + PathOrNull(outcome.screen) +
         ",\"missing\":" + PathOrNull(outcome.missing) + "}";
}

// The flag comes from the day, as the option carries none. It alone decides between a pick object
// and null, so a picked screen that is absent still appears, with "present" false.
std::string Choice(const DayOption& choice, bool random_pick) {
  std::string text =
      "{\"code\":" +
      (choice.season_code.empty() ? std::string("null") : Quoted(Cp437AsUtf8(choice.season_code))) +
      ",\"pick\":";
  if (random_pick) {
    text += "{\"name\":" + Quoted(Cp437AsUtf8(choice.picked)) +
            ",\"path\":" + Path(choice.picked_path) +
            ",\"present\":" + Bool(choice.picked_present) + "}";
  } else {
    text += "null";
  }
  text += ",\"bbs\":" + Outcome(choice.targets[Target::kBbs]) +
          ",\"scr\":" + Outcome(choice.targets[Target::kScr]) + ",\"error\":";
  // Both returns close the choice: "null}" ends it at once, while "}}" closes the error object and
  // then the choice.
  if (choice.error == 0) return text + "null}";
  return text + "{\"number\":" + std::to_string(choice.error) +
         ",\"path\":" + Path(choice.error_path) + "}}";
}

// Day writes one finished line per call, and End adds the findings and the summary. Nothing is
// carried from one day to the next; only a reference to the output is kept, so the output must
// outlive the writer.
class JsonWriter final : public PlanWriter {
 public:
  explicit JsonWriter(TextOutput& out) : out_(out) {}

  void Day(const DayDecision& day) override {
    // The date and the weekday go between the quotes without escaping, so their texts must hold no
    // quote, backslash or control character.
    std::string text = "{\"kind\":\"day\",\"date\":\"" + DateText(day.date) + "\",\"weekday\":\"" +
                       std::string(WeekdayName(day.weekday)) + "\",\"holiday\":" +
                       (day.kind == DayDecision::Kind::kHoliday ? Entry(day.holiday) : "null") +
                       ",\"beats\":[";
    // The comma goes before each entry but the first, so no entries give [] and two give [a,b].
    for (std::size_t i = 0; i < day.beaten.size(); ++i) {
      text += (i == 0 ? "" : ",") + Entry(day.beaten[i]);
    }
    text += "],\"season\":";
    if (day.kind == DayDecision::Kind::kSeason) {
      text += "{\"range\":" + Quoted(Cp437AsUtf8(day.season_range)) +
              ",\"line\":" + std::to_string(day.season_line) + ",\"codes\":[";
      for (std::size_t i = 0; i < day.season_codes.size(); ++i) {
        text += (i == 0 ? "" : ",") + Quoted(Cp437AsUtf8(day.season_codes[i]));
      }
      text += "]}";
    } else {
      text += "null";
    }
    text += ",\"random_pick\":" + Bool(day.random_pick) + ",\"choices\":[";
    for (std::size_t i = 0; i < day.choices.size(); ++i) {
      text += (i == 0 ? "" : ",") + Choice(day.choices[i], day.random_pick);
    }
    text += "],\"falls_back\":" + Bool(day.falls_back) +
            ",\"may_fall_back\":" + Bool(day.may_fall_back) +
            ",\"problem_screen\":" + Bool(day.uses_problem_screen) +
            ",\"fails\":" + Bool(day.fails) + "}\n";
    out_.Write(text);
  }

  // A screen without findings gets no line of its own. The summary is added after the findings, so
  // it is the last line of the output when End is called after the last Day.
  void End(const RangePlan& plan) override {
    std::string text;
    for (const CheckedScreen& screen : plan.screens) {
      for (const ScreenFinding& finding : screen.findings) {
        // A line or column of 0 means that the finding has no such position, and becomes null.
        text += "{\"kind\":\"finding\",\"file\":" + Path(screen.path) +
                ",\"check\":" + Quoted(CheckKey(finding.check)) +
                ",\"problem\":" + Bool(finding.IsProblem()) +
                ",\"line\":" + (finding.line == 0 ? "null" : std::to_string(finding.line)) +
                ",\"column\":" + (finding.column == 0 ? "null" : std::to_string(finding.column)) +
                ",\"detail\":" + Quoted(HostAsUtf8(finding.detail)) + "}\n";
      }
    }
    // The counts are taken from the plan as they stand; nothing is tallied from the days already
    // written.
    const PlanSummary& summary = plan.summary;
    text += "{\"kind\":\"summary\",\"first\":\"" + DateText(summary.first) + "\",\"last\":\"" +
            DateText(summary.last) + "\",\"days\":" + std::to_string(summary.days) +
            ",\"holiday_days\":" + std::to_string(summary.holiday_days) +
            ",\"season_days\":" + std::to_string(summary.season_days) +
            ",\"fall_back_days\":" + std::to_string(summary.fall_back_days) +
            ",\"may_fall_back_days\":" + std::to_string(summary.may_fall_back_days) +
            ",\"failing_days\":" + std::to_string(summary.failing_days) +
            ",\"screens_checked\":" + std::to_string(summary.screens_checked) +
            ",\"problem_screens\":" + std::to_string(summary.problem_screens) +
            ",\"bbs_target\":" + Path(plan.targets[Target::kBbs]) +
            ",\"scr_target\":" + Path(plan.targets[Target::kScr]) + "}\n";
    out_.Write(text);
  }

 private:
  TextOutput& out_;
};

}  // namespace

std::unique_ptr<PlanWriter> MakeJsonWriter(TextOutput& out) {
  return std::make_unique<JsonWriter>(out);
}

}  // namespace talact
