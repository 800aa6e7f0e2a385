#include "preview/preview_page.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "calendar/weekday.h"
#include "core/cp437_glyphs.h"

namespace talact {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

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

// A host path or a screen's text as it reaches the page: its bytes are CP437.
std::string EscapedCp437(std::string_view bytes) {
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      AppendUtf8(text, Cp437Glyph(byte));
    }
  }
  return Escaped(text);
}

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
      ".month th,.month td{border:1px solid #bbb;padding:2px 4px;vertical-align:top;"
      "text-align:left;width:4.5em;height:3em}"
      ".month td.out{color:#999}"
      ".mark{color:#a00;font-weight:bold}"
      // The font's own line height is the height of a run's background, so rows of colour
      // meet without covering each other's glyphs.
      "pre.screen{font-family:'DejaVu Sans Mono',monospace;font-size:16px;line-height:normal;"
      "margin:0;padding:0;display:inline-block;background:#000;color:#AAAAAA}";
  for (std::size_t i = 0; i < kPalette.size(); ++i) {
    const std::string n = std::to_string(i);
    style += ".f" + n + "{color:" + Hex(kPalette[i]) + "}";
    style += ".b" + n + "{background:" + Hex(kPalette[i]) + "}";
  }
  return style;
}

int DaysInMonth(int year, int month) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

std::string DayId(const PreviewDay& day) { return "day-" + IsoDate(day.date); }

// The index of each target's section, by its name.
std::size_t TargetIndex(const std::vector<DrawnTarget>& targets, const std::string& name) {
  for (std::size_t i = 0; i < targets.size(); ++i) {
    if (targets[i].target.Name() == name) return i;
  }
  return targets.size();
}

bool HasFindings(const PreviewDay& day, const std::vector<DrawnTarget>& targets) {
  for (const DayChoice& choice : day.choices) {
    for (const WouldBeTarget& target : choice.targets) {
      const std::size_t i = TargetIndex(targets, target.Name());
      if (i < targets.size() && !targets[i].drawing.findings.empty()) return true;
    }
  }
  return false;
}

std::string Marks(const PreviewDay& day, const std::vector<DrawnTarget>& targets) {
  std::string marks;
  const auto any = [&day](bool DayChoice::*flag) {
    return std::any_of(day.choices.begin(), day.choices.end(),
                       [flag](const DayChoice& choice) { return choice.*flag; });
  };
  if (any(&DayChoice::fails)) {
    marks += " <span class=\"mark\" title=\"the swap run would fail\">fails</span>";
  }
  if (any(&DayChoice::falls_back)) {
    marks +=
        " <span class=\"mark\" title=\"a screen is missing and another stands in\">"
        "falls back</span>";
  }
  if (HasFindings(day, targets)) {
    marks += " <span class=\"mark\" title=\"a screen has findings\">findings</span>";
  }
  return marks;
}

std::string Label(const PreviewDay& day) {
  return day.code.empty() ? std::string("pick") : EscapedCp437(day.code);
}

// One table per month that the days touch, weeks from Monday.
std::string Calendar(const std::vector<PreviewDay>& days, const std::vector<DrawnTarget>& targets) {
  std::string html;
  std::size_t at = 0;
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
    // WeekdayOf counts from Friday (1); the columns from Monday.
    const int first = (WeekdayOf(year, month, 1) + 3) % 7;
    for (int blank = 0; blank < first; ++blank) html += "<td class=\"out\"></td>";
    const int length = DaysInMonth(year, month);
    for (int d = 1; d <= length; ++d) {
      if (d > 1 && (first + d - 1) % 7 == 0) html += "</tr>\n<tr>";
      const bool listed = at < days.size() && days[at].date.year == year &&
                          days[at].date.month == month && days[at].date.day == d;
      if (!listed) {
        html += "<td class=\"out\">" + std::to_string(d) + "</td>";
        continue;
      }
      const PreviewDay& day = days[at++];
      html += "<td><a href=\"#" + DayId(day) + "\">" + std::to_string(d) + "</a><br>" + Label(day) +
              Marks(day, targets) + "</td>";
    }
    html += "</tr>\n</table>\n";
  }
  return html;
}

std::string TargetLink(const DayChoice& choice, Target target,
                       const std::vector<DrawnTarget>& targets) {
  const WouldBeTarget* written = choice.Written(target);
  if (written == nullptr) return "left out";
  if (written->bytes.empty()) return "empty";
  const std::size_t i = TargetIndex(targets, written->Name());
  return "<a href=\"#screen-" + std::to_string(i + 1) + "\">" + EscapedCp437(written->Name()) +
         "</a>";
}

std::string DayEntries(const std::vector<PreviewDay>& days,
                       const std::vector<DrawnTarget>& targets) {
  std::string html = "<dl>\n";
  for (const PreviewDay& day : days) {
    html += "<dt id=\"" + DayId(day) + "\">" + IsoDate(day.date) + " " + Label(day) +
            Marks(day, targets) + "</dt>\n";
    for (const DayChoice& choice : day.choices) {
      html += "<dd>.BBS target: " + TargetLink(choice, Target::kBbs, targets) +
              "; .SCR target: " + TargetLink(choice, Target::kScr, targets) +
              (choice.fails ? " (the run would fail and change nothing)" : "") + "</dd>\n";
    }
  }
  return html + "</dl>\n";
}

}  // namespace

std::string DrawingHtml(const Drawing& drawing) {
  std::string html;
  for (const DrawnRow& row : drawing.rows) {
    std::size_t at = 0;
    while (at < row.size()) {
      const Cell& first = row[at];
      html += "<span class=\"f" + std::to_string(first.foreground) + " b" +
              std::to_string(first.background) + "\">";
      std::string glyphs;
      for (; at < row.size() && row[at].foreground == first.foreground &&
             row[at].background == first.background;
           ++at) {
        AppendUtf8(glyphs, Cp437Glyph(row[at].byte));
      }
      html += Escaped(glyphs) + "</span>";
    }
    html += "\n";
  }
  return html;
}

std::string PreviewPage(const std::vector<PreviewDay>& days,
                        const std::vector<DrawnTarget>& targets) {
  const std::string range = days.empty() ? std::string()
                            : days.size() == 1
                                ? IsoDate(days.front().date)
                                : IsoDate(days.front().date) + " to " + IsoDate(days.back().date);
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
  html += "<h2>Calendar</h2>\n" + Calendar(days, targets) + "<h2>Days</h2>\n" +
          DayEntries(days, targets) + "<h2>Screens</h2>\n";
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const DrawnTarget& drawn = targets[i];
    html += "<section id=\"screen-" + std::to_string(i + 1) + "\">\n<h3>" +
            EscapedCp437(drawn.target.Name()) + "</h3>\n<p>From " +
            EscapedCp437(drawn.target.screen_path) + " as " +
            EscapedCp437(drawn.target.board_path) + "</p>\n";
    if (!drawn.drawing.findings.empty()) {
      html += "<ul class=\"findings\">\n";
      for (const DrawingFinding& finding : drawn.drawing.findings) {
        html += "<li>" + EscapedCp437(DescribeFinding(finding)) + "</li>\n";
      }
      html += "</ul>\n";
    }
    html += "<pre class=\"screen\">" + DrawingHtml(drawn.drawing) + "</pre>\n</section>\n";
  }
  return html + "</body>\n</html>\n";
}

}  // namespace talact
