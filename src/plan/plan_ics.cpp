// The plan for a calendar program: an iCalendar file (RFC 5545) with an all-day event for each
// holiday of the range and one for each stretch of a season's days.
#include <chrono>
#include <optional>
#include <string>

#include "plan/plan_words.h"
#include "plan/plan_writer.h"

namespace talact {
namespace {

constexpr std::size_t kLineOctets = 75;

// `text` as an iCalendar TEXT value.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\' || c == ';' || c == ',') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      out += ' ';  // no control character may stand in a value
    } else {
      out += c;
    }
  }
  return out;
}

// A content line, folded after 75 octets (never inside a UTF-8 character) and ended by CR LF.
std::string Folded(std::string_view line) {
  std::string out;
  std::size_t room = kLineOctets;
  while (line.size() > room) {
    std::size_t cut = room;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    out.append(line.substr(0, cut));
    out += "\r\n ";
    line.remove_prefix(cut);
    room = kLineOctets - 1;  // the blank that starts the next line is one of its octets
  }
  out.append(line);
  return out + "\r\n";
}

// "20261225": the date as DTSTART gives it.
std::string DateValue(const CalendarDate& date) {
  std::string text = DateText(date);
  std::erase(text, '-');
  return text;
}

// "20261225-xmas@talact": the date and the code, any byte of the code but a letter or a digit as
// %XX, so that a day keeps its UID across runs and ranges.
std::string HolidayUid(const DayDecision& day) {
  std::string uid = DateValue(day.date) + "-";
  for (const char c : day.holiday.code) {
    const auto byte = static_cast<unsigned char>(c);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      uid += c;
    } else {
      constexpr std::string_view kHex = "0123456789ABCDEF";
      uid += '%';
      uid += kHex[byte >> 4];
      uid += kHex[byte & 0x0F];
    }
  }
  return uid + "@talact";
}

// "20261202-season-1201-0229@talact": the first day of the stretch, also where it began before
// the range, and the season's range as written (digits and a "-"), so that a range that starts
// inside a stretch gives the UID of the whole stretch, which the word "season" keeps apart from
// any holiday's.
std::string SeasonUid(const DayDecision& day) {
  return DateValue(day.season_since) + "-season-" + day.season_range + "@talact";
}

std::string Stamp(std::chrono::sys_seconds now) {
  const auto days = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::hh_mm_ss time{now - days};
  const std::chrono::year_month_day date{days};
  const auto two = [](long value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  return std::to_string(static_cast<int>(date.year())) + two(static_cast<unsigned>(date.month())) +
         two(static_cast<unsigned>(date.day())) + "T" + two(time.hours().count()) +
         two(time.minutes().count()) + two(time.seconds().count()) + "Z";
}

class IcsWriter final : public PlanWriter {
 public:
  IcsWriter(TextOutput& out, const Settings& settings, std::chrono::sys_seconds now)
      : out_(out), stamp_(Stamp(now)) {
    names_[Target::kBbs] = settings.TargetBbs;
    names_[Target::kScr] = settings.TargetScr;
    out_.Write(Folded("BEGIN:VCALENDAR") + Folded("VERSION:2.0") +
               Folded("PRODID:-//TALACT//talact " TALACT_VERSION "//EN") +
               Folded("CALSCALE:GREGORIAN"));
  }

  void Day(const DayDecision& day) override {
    if (day.kind == DayDecision::Kind::kSeason && stretch_ &&
        stretch_->day.season_since == day.season_since &&
        stretch_->day.season_line == day.season_line) {
      stretch_->last = day.date;
      ++stretch_->days;
      return;
    }
    EndStretch();
    if (day.kind == DayDecision::Kind::kSeason) {
      stretch_ = Stretch{day, day.date, 1};
      return;
    }
    if (day.kind != DayDecision::Kind::kHoliday) return;
    std::string description = EntryText(day.holiday);
    for (const DayOption& choice : day.choices) {
      for (const std::string& line : ChoiceLines(choice, names_)) description += "\n" + line;
    }
    Event(HolidayUid(day), DateValue(day.date), "DURATION:P1D", Cp437AsUtf8(day.holiday.code),
          description);
  }

  void End(const RangePlan& /*plan*/) override {
    EndStretch();
    out_.Write(Folded("END:VCALENDAR"));
  }

 private:
  // The season's days so far of a stretch: the first of them, which says what each of them
  // gets, the last and their count.
  struct Stretch {
    DayDecision day;
    CalendarDate last;
    int days = 0;
  };

  void EndStretch() {
    if (!stretch_) return;
    const DayDecision& day = stretch_->day;
    std::string summary = "season";
    std::string description = "season " + day.season_range + ", from SEASONS.LST line " +
                              std::to_string(day.season_line) + ":";
    for (const std::string& code : day.season_codes) {
      summary += (summary == "season" ? " " : " or ") + code;
      description += " " + code;
    }
    description += "\nit draws one of " + std::to_string(day.choices.size()) +
                   (day.choices.size() == 1 ? " code" : " codes") + " each day";
    for (const DayOption& choice : day.choices) {
      description += "\ncode " + choice.season_code;
      for (const std::string& line : ChoiceLines(choice, names_)) description += "\n" + line;
    }
    // DTEND is the day after the last; the calendar's last day has none, so its stretch
    // counts its days instead.
    const std::optional<CalendarDate> after = LastPlanDay(stretch_->last, 2);
    const std::string until = after ? "DTEND;VALUE=DATE:" + DateValue(*after)
                                    : "DURATION:P" + std::to_string(stretch_->days) + "D";
    Event(SeasonUid(day), DateValue(day.date), until, Cp437AsUtf8(summary), description);
    stretch_.reset();
  }

  void Event(const std::string& uid, const std::string& start, const std::string& until,
             const std::string& summary, const std::string& description) {
    out_.Write(Folded("BEGIN:VEVENT") + Folded("UID:" + Escaped(uid)) +
               Folded("DTSTAMP:" + stamp_) + Folded("DTSTART;VALUE=DATE:" + start) + Folded(until) +
               Folded("SUMMARY:" + Escaped(summary)) +
               Folded("DESCRIPTION:" + Escaped(HostAsUtf8(description))) +
               Folded("TRANSP:TRANSPARENT") + Folded("END:VEVENT"));
  }

  TextOutput& out_;
  std::string stamp_;
  PerTarget<std::string> names_;
  std::optional<Stretch> stretch_;
};

}  // namespace

std::unique_ptr<PlanWriter> MakeIcsWriter(TextOutput& out, const Settings& settings,
                                          std::chrono::sys_seconds now) {
  return std::make_unique<IcsWriter>(out, settings, now);
}

}  // namespace talact
