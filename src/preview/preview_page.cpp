/*
 * Builds the whole page as one string from days and drawings that are already made, and touches no
 * file. PreviewPage sets the order of the parts, and the helpers above it each return a piece of
 * HTML. Two kinds of id tie the parts together: calendar cells link to the day entries by date,
 * and day entries link to the drawings by their place in the list of drawn targets. Colours work
 * the same way, with classes numbered by palette index in the style and used by the drawings.
 * Screen text, codes and paths are converted to UTF-8 and escaped on their way in.
 */
#include "preview/preview_page.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "core/cp437_glyphs.h"
#include "core/errors.h"
#include "core/utf8.h"
#include "plan/plan_words.h"

namespace talact {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Works one character at a time, so the "&" of an entity just added is not escaped again. The
// double quote is covered too, which makes the result fit for an attribute value as well as for
// text.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A screen's text or a holiday code as it reaches the page: its bytes are CP437.
std::string EscapedCp437(std::string_view bytes) { return Escaped(Cp437AsUtf8(bytes)); }

// A host path or a file name: UTF-8, each byte that is not shown as U+FFFD.
std::string EscapedPath(std::string_view path) { return Escaped(HostAsUtf8(path)); }

// The eight characters hold "#", six digits and the closing null, so a colour has to fit in 24
// bits. The padding keeps leading zeros: 0x00AA00 gives "#00AA00".
std::string Hex(std::uint32_t color) {
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "#%06X", static_cast<unsigned>(color));
  return text.data();
}

std::string Style() {
  std::string style =
      "body{font-family:sans-serif;margin:1em;color:#000;background:#fff}"
      "table.month{border-collapse:collapse;display:inline-table;vertical-align:top;"
      "margin:0 1em 1em 0}"
      ".month caption{font-weight:bold;text-align:left}"
      ".month{font-size:13px}"
      ".month th,.month td{border:1px solid #bbb;padding:2px 4px;vertical-align:top;"
      "text-align:left;width:4.6em}"
      ".month td{height:3.4em}"
      ".month td.out{color:#999}"
      ".month td.trouble{background:#fbe3e3}"
      ".code{font-weight:bold}.season{font-style:italic;color:#345}.pick{color:#666}"
      ".mark{color:#a00;font-weight:bold}"
      "ul.check{columns:26em;font-size:13px}"
      // The font's own line height is the height of a run's background, so rows of colour
      // meet without covering each other's glyphs.
      "pre.screen{font-family:'DejaVu Sans Mono',monospace;font-size:16px;line-height:normal;"
      "margin:0;padding:0;display:inline-block;background:#000;color:#AAAAAA}";
  // One text class and one background class for each palette entry, such as .f7 and .b0.
  // DrawingHtml writes the same names from the colour numbers of a cell, so the two must change
  // together.
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    const std::string n = std::to_string(i);
    style += ".f" + n + "{color:" + Hex(kPalette[i]) + "}";
    style += ".b" + n + "{background:" + Hex(kPalette[i]) + "}";
  }
  return style;
}

// Serves as the id of the day's entry and as the target of its calendar link, so a date may have
// only one entry in the days.
std::string DayId(const PreviewDay& day) { return "day-" + DateText(day.date); }

std::string_view Weekday(const CalendarDate& date) {
  const std::chrono::sys_days days{std::chrono::year{date.year} /
                                   std::chrono::month{static_cast<unsigned>(date.month)} /
                                   std::chrono::day{static_cast<unsigned>(date.day)}};
  return WeekdayName(std::chrono::weekday{days});
}

// Looks at every choice of the day, not only the likely one. Find gives null where no drawing has
// the name, as for a target left out or empty, and such a target is passed over.
bool HasFindings(const PreviewDay& day, const PreviewTargets& targets) {
  for (const DayChoice& choice : day.choices) {
    for (const Target target : kTargets) {
      const DrawnTarget* drawn = targets.Find(choice.files[target]);
      if (drawn != nullptr && !drawn->drawing.findings.empty()) return true;
    }
  }
  return false;
}

// Each mark: its word and what it means.
struct Mark {
  // A pointer to the flag lets Marks and Legend walk the same table, so a mark added there shows
  // up in both.
  bool PreviewDay::*flag;
  std::string_view word;
  std::string_view meaning;
};
constexpr std::array<Mark, 4> kMarks = {{
    {&PreviewDay::falls_back, "falls back",
     "a screen of the day is missing and a default stands in, or nothing does"},
    {&PreviewDay::may_fall_back, "may fall back",
     "a screen that the pick or the season may choose is missing"},
    {&PreviewDay::problem_screen, "problem screen", "a screen the day copies has a problem"},
    {&PreviewDay::fails, "fails", "the swap run would end with an error and change nothing"},
}};
// Kept out of the table because no flag of the day holds it: HasFindings works it out from the
// drawings.
constexpr std::string_view kFindingsMark = "findings";
constexpr std::string_view kFindingsMeaning = "the drawing of a screen the day copies has findings";

// Starts with a blank so that it can follow other text directly. Neither argument is escaped, and
// the meaning lands inside a quoted attribute, so both must be plain words without quotes or
// markup.
std::string MarkHtml(std::string_view word, std::string_view meaning) {
  return " <span class=\"mark\" title=\"" + std::string(meaning) + "\">" + std::string(word) +
         "</span>";
}

// The result is empty when the day has no mark at all, and Calendar relies on this to choose the
// class of the cell.
std::string Marks(const PreviewDay& day, const PreviewTargets& targets) {
  std::string marks;
  for (const Mark& mark : kMarks) {
    if (day.*mark.flag) marks += MarkHtml(mark.word, mark.meaning);
  }
  if (HasFindings(day, targets)) marks += MarkHtml(kFindingsMark, kFindingsMeaning);
  return marks;
}

std::string Legend() {
  std::string html = "<ul class=\"legend\">\n";
  for (const Mark& mark : kMarks) {
    html +=
        "<li>" + MarkHtml(mark.word, mark.meaning) + ": " + std::string(mark.meaning) + "</li>\n";
  }
  return html + "<li>" + MarkHtml(kFindingsMark, kFindingsMeaning) + ": " +
         std::string(kFindingsMeaning) + "</li>\n</ul>\n";
}

// The day's holiday code, its season's codes, or how an ordinary day chooses.
std::string Label(const PreviewDay& day) {
  if (!day.code.empty()) {
    return "<span class=\"" + std::string(day.season ? "season" : "code") + "\">" +
           EscapedCp437(day.code) + "</span>";
  }
  // A choice has a label only where chance came to it, so one label is enough to tell a pick from
  // the default screens. Season days, whose choices are labelled as well, have returned above with
  // their codes.
  const bool picked = std::any_of(day.choices.begin(), day.choices.end(),
                                  [](const DayChoice& choice) { return !choice.label.empty(); });
  return picked ? "<span class=\"pick\">pick</span>" : "<span class=\"pick\">default</span>";
}

// One table per month that the days touch, weeks from Monday.
std::string Calendar(const std::vector<PreviewDay>& days, const PreviewTargets& targets) {
  std::string html;
  std::size_t at = 0;
  // The days must be real dates in ascending order without repeats, since `at` moves on only when
  // the running date matches the next one. Each table takes at least the day that opened it, which
  // is what ends this loop. Months without a listed day get no table.
  while (at < days.size()) {
    const int year = days[at].date.year;
    const int month = days[at].date.month;
    html += "<table class=\"month\"><caption>" +
            std::string(kMonths[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(year) +
            "</caption>\n<tr>";
    for (const char* weekday : {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"}) {
      html += "<th>" + std::string(weekday) + "</th>";
    }
    html += "</tr>\n<tr>";
    const std::chrono::year_month month_of{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)}};
    // The columns from Monday.
    const auto first = static_cast<int>(
        std::chrono::weekday{std::chrono::sys_days{month_of / 1}}.iso_encoding() - 1);
    // The ISO number of a weekday runs from 1 for Monday to 7 for Sunday, so a month that begins
    // on a Wednesday gets two blank cells.
    for (int blank = 0; blank < first; ++blank) html += "<td class=\"out\"></td>";
    const auto length = static_cast<int>(unsigned{(month_of / std::chrono::last).day()});
    for (int d = 1; d <= length; ++d) {
      // A new row starts on each Monday: with two blank cells that is the 6th, as 2 + 6 - 1 = 7.
      // The test for d > 1 keeps a month that begins on a Monday from opening with an empty row.
      if (d > 1 && (first + d - 1) % 7 == 0) html += "</tr>\n<tr>";
      // The bound is tested first because the days can run out in the middle of a month; the dates
      // left are then shown as unlisted.
      const bool listed = at < days.size() && days[at].date.year == year &&
                          days[at].date.month == month && days[at].date.day == d;
      if (!listed) {
        html += "<td class=\"out\">" + std::to_string(d) + "</td>";
        continue;
      }
      const PreviewDay& day = days[at++];
      const std::string marks = Marks(day, targets);
      html += std::string(marks.empty() ? "<td>" : "<td class=\"trouble\">") + "<a href=\"#" +
              DayId(day) + "\">" + std::to_string(d) + "</a><br>" + Label(day) + marks + "</td>";
    }
    html += "</tr>\n</table>\n";
  }
  return html;
}

// What the target at host path `board` gets: "WELCOME.BBS gets xmas.BBS" (a link to its
// drawing), "... gets an empty file", "... is left out".
std::string TargetText(const DayChoice& choice, Target target, const std::string& board,
                       const PreviewTargets& targets) {
  // For a path without a slash, npos + 1 wraps to 0 and the whole path is the name.
  std::string html = EscapedPath(board.substr(board.find_last_of('/') + 1));
  const std::string& file = choice.files[target];
  if (file == "-") {
    html += " is left out";
  } else if (const DrawnTarget* drawn = targets.Find(file)) {
    // Find points into the vector that drawn() returns, so the difference is the place in it.
    // PreviewPage numbers its sections in the same order, from 1: the first drawing is "screen-1".
    const auto index = static_cast<std::size_t>(drawn - targets.drawn().data());
    html +=
        " gets <a href=\"#screen-" + std::to_string(index + 1) + "\">" + EscapedPath(file) + "</a>";
  } else {
    html += " gets an empty file";
  }
  // Also added after a target that did get a file, since another screen then stands in for the
  // missing one.
  if (!choice.missing[target].empty()) {
    html += ", since " + EscapedPath(choice.missing[target]) + " is missing or empty";
  }
  return html;
}

std::string ChoiceHtml(const DayChoice& choice, const PreviewContents& preview) {
  std::string html = "<dd>";
  if (!choice.label.empty()) html += EscapedCp437(choice.label) + ": ";
  // Returns before the targets are listed, because a failing run leaves every one of them as it
  // was.
  if (choice.error != 0) {
    return html + "the run would fail with error " + std::to_string(choice.error) + " (" +
           EscapedPath(choice.error_path) +
           (choice.error == kNoTargetFile ? " cannot be copied" : " is missing or empty") +
           ") and change nothing</dd>\n";
  }
  for (const Target target : kTargets) {
    // Puts the separator before each target but .BBS, which counts on kTargets beginning with that
    // one.
    if (target != Target::kBbs) html += "; ";
    html += TargetText(choice, target, preview.board[target], preview.targets);
  }
  return html + "</dd>\n";
}

// A day with several choices gets one term with several descriptions, in the order the choices
// were made.
std::string DayEntries(const PreviewContents& preview) {
  std::string html = "<dl>\n";
  for (const PreviewDay& day : preview.days) {
    html += "<dt id=\"" + DayId(day) + "\">" + DateText(day.date) + " " +
            std::string(Weekday(day.date)) + ": " + (day.season ? "season " : "") + Label(day) +
            Marks(day, preview.targets) + "</dt>\n";
    for (const DayChoice& choice : day.choices) html += ChoiceHtml(choice, preview);
  }
  return html + "</dl>\n";
}

// The findings of a plan's screen check, as the plan names them.
std::string CheckedScreens(const std::vector<CheckedScreen>& checked) {
  // Screens without findings add to the count below but not to the list, so an empty list means
  // that all were in order: "3 screens checked, no findings."
  std::string html;
  for (const CheckedScreen& screen : checked) {
    for (const ScreenFinding& finding : screen.findings) {
      html += "<li>" + EscapedPath(screen.path) + ": " +
              (finding.IsProblem() ? "problem: " : "note: ") +
              EscapedCp437(std::string(CheckName(finding.check)) + FindingPlace(finding)) +
              "</li>\n";
    }
  }
  const std::string count = std::to_string(checked.size());
  return "<h2>Screen check</h2>\n<p>" + count + (checked.size() == 1 ? " screen" : " screens") +
         " checked" +
         (html.empty() ? ", no findings.</p>\n"
                       : ":</p>\n<ul class=\"check\">\n" + html + "</ul>\n");
}

}  // namespace

std::string DrawingHtml(const Drawing& drawing) {
  std::string html;
  for (const DrawnRow& row : drawing.rows) {
    std::size_t at = 0;
    while (at < row.size()) {
      // The cell that opens a run matches itself, so the inner loop always moves on by at least
      // one. A row with 30 cells of colour 7 on 0 and then 50 of 15 on 1 gives two spans, "f7 b0"
      // and "f15 b1".
      const Cell& first = row[at];
      html += "<span class=\"f" + std::to_string(first.foreground) + " b" +
              std::to_string(first.background) + "\">";
      std::string glyphs;
      for (; at < row.size() && row[at].foreground == first.foreground &&
             row[at].background == first.background;
           ++at) {
        AppendUtf8(glyphs, Cp437Glyph(row[at].byte));
      }
      // Escaping after the conversion does not harm the glyphs, as the bytes of a longer UTF-8
      // sequence are never ASCII characters.
      html += Escaped(glyphs) + "</span>";
    }
    // The page puts the rows inside a pre element, where this newline ends the row.
    html += "\n";
  }
  return html;
}

std::string PreviewPage(const PreviewContents& preview) {
  const std::vector<PreviewDay>& days = preview.days;
  const std::vector<DrawnTarget>& targets = preview.targets.drawn();
  // Empty without days, one date for a single day, and otherwise the first and last, which again
  // needs the days in order.
  const std::string range = days.empty() ? std::string()
                            : days.size() == 1
                                ? DateText(days.front().date)
                                : DateText(days.front().date) + " to " + DateText(days.back().date);
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>TALACT preview: " +
      range + "</title>\n<style>" + Style() +
      "</style>\n</head>\n<body>\n<h1>TALACT preview: " + range + "</h1>\n";
  const bool any_scr = std::any_of(targets.begin(), targets.end(), [](const DrawnTarget& d) {
    return d.target.target == Target::kScr;
  });
  if (any_scr) {
    html +=
        "<p>Note: every .SCR target begins with the credit line, whose @CLS@ is drawn here as "
        "text, as a plain ANSI terminal shows it; a board that expands @-codes in ANSI screens "
        "clears the screen there instead.</p>\n";
  }
  html +=
      "<h2>Calendar</h2>\n<p>Each day shows its holiday's code in bold, its season's codes in "
      "italics, or how an ordinary day chooses: pick (the pick among the listed screens) or "
      "default (the default screens); and its marks:</p>\n" +
      Legend() + Calendar(days, preview.targets);
  // Left out altogether when no screens were handed over, as for a dry run of one day.
  if (!preview.checked.empty()) html += CheckedScreens(preview.checked);
  html += "<h2>Screens</h2>\n";
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const DrawnTarget& drawn = targets[i];
    // The id must stay in step with the link that TargetText makes.
    html += "<section id=\"screen-" + std::to_string(i + 1) + "\">\n<h3>" +
            EscapedPath(drawn.target.Name()) + "</h3>\n<p>From " +
            EscapedPath(drawn.target.screen_path) + " as " +
            EscapedPath(preview.board[drawn.target.target]) + "</p>\n";
    if (!drawn.drawing.findings.empty()) {
      html += "<ul class=\"findings\">\n";
      for (const DrawingFinding& finding : drawn.drawing.findings) {
        html += "<li>" + EscapedCp437(DescribeFinding(finding)) + "</li>\n";
      }
      html += "</ul>\n";
    }
    html += "<pre class=\"screen\">" + DrawingHtml(drawn.drawing) + "</pre>\n</section>\n";
  }
  html += "<h2>Days</h2>\n" + DayEntries(preview);
  return html + "</body>\n</html>\n";
}

}  // namespace talact
