/*
 * Holds the wording that the forms of a plan share, so that a date, an outcome or a finding reads
 * the same in each. The functions keep no state and build their text from their arguments alone.
 * Two of them turn bytes into UTF-8, one for CP437 text and one for host paths, which may hold
 * bytes of no valid encoding.
 */
#include "plan/plan_words.h"

#include <array>

#include "core/cp437_glyphs.h"
#include "core/errors.h"
#include "core/utf8.h"

namespace talact {

std::string DateText(const CalendarDate& date) {
  // Pads with zeros on the left and never cuts: 5 to two digits is "05", year 33 to four is
  // "0033".
  const auto digits = [](int value, std::size_t count) {
    std::string text = std::to_string(value);
    return std::string(text.size() < count ? count - text.size() : 0, '0') + text;
  };
  return digits(date.year, 4) + "-" + digits(date.month, 2) + "-" + digits(date.day, 2);
}

std::string_view WeekdayName(std::chrono::weekday weekday) {
  constexpr std::array<std::string_view, 7> kNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
  // c_encoding() counts from Sunday as 0 to Saturday as 6, which fixes the order of the names.
  return kNames[weekday.c_encoding()];
}

std::vector<std::string> ChoiceLines(const DayOption& choice, const PerTarget<std::string>& names) {
  // A failing choice gives one line for the whole day instead of one for each target.
  if (choice.error != 0) {
    return {"fails with error " + std::to_string(choice.error) + ": " + choice.error_path +
            (choice.error == kNoTargetFile ? " cannot be copied" : " is missing or empty") +
            "; no target changes"};
  }
  std::vector<std::string> lines;
  for (const Target target : kTargets) {
    const TargetOutcome& outcome = choice.targets[target];
    std::string line = names[target];
    switch (outcome.kind) {
      case TargetOutcome::Kind::kScreen:
        line += " gets " + outcome.screen;
        break;
      case TargetOutcome::Kind::kEmpty:
        line += " gets an empty file";
        break;
      case TargetOutcome::Kind::kLeftOut:
        line += " is left out";
        break;
      case TargetOutcome::Kind::kUnchanged:
        line += " stays as it is";
        break;
    }
    if (!outcome.missing.empty()) line += ", since " + outcome.missing + " is missing or empty";
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string Cp437AsUtf8(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up are negative; the cast makes them usable as an
    // index.
    const auto byte = static_cast<unsigned char>(c);
    AppendUtf8(out, byte < 0x80 ? char32_t{byte} : kCp437Glyphs[byte]);
  }
  return out;
}

std::string HostAsUtf8(std::string_view text) {
  std::string out;
  while (!text.empty()) {
    const std::size_t length = Utf8Length(text);
    // A length of 0 marks a byte that starts no valid sequence. Just that byte is replaced, so the
    // valid text after it is kept and each turn shortens the input.
    if (length == 0) {
      AppendUtf8(out, 0xFFFD);
      text.remove_prefix(1);
      continue;
    }
    out.append(text.substr(0, length));
    text.remove_prefix(length);
  }
  return out;
}

std::string FindingPlace(const ScreenFinding& finding) {
  std::string text;
  if (finding.line != 0) {
    text += ", line " + std::to_string(finding.line) + " column " + std::to_string(finding.column);
  }
  if (!finding.detail.empty()) text += ": " + finding.detail;
  return text;
}

}  // namespace talact
