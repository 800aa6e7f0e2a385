// The plan for a calendar program: an iCalendar file (RFC 5545) with an all-day event for each
// holiday of the range.
#include <chrono>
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

// "20261225-xmas": the date and the code, any byte of the code but a letter or a digit as %XX,
// so that a day keeps its UID across runs and ranges.
std::string Uid(const DayDecision& day) {
  std::string date = DateText(day.date);
  std::erase(date, '-');
  std::string uid = date + "-";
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
    if (day.kind != DayDecision::Kind::kHoliday) return;
    std::string date = DateText(day.date);
    std::erase(date, '-');
    std::string description = EntryText(day.holiday);
    for (const DayOption& choice : day.choices) {
      for (const std::string& line : ChoiceLines(choice, names_)) description += "\n" + line;
    }
    const std::string code = Cp437AsUtf8(day.holiday.code);
    out_.Write(Folded("BEGIN:VEVENT") + Folded("UID:" + Escaped(Uid(day))) +
               Folded("DTSTAMP:" + stamp_) + Folded("DTSTART;VALUE=DATE:" + date) +
               Folded("DURATION:P1D") + Folded("SUMMARY:" + Escaped(code)) +
               Folded("DESCRIPTION:" + Escaped(HostAsUtf8(description))) +
               Folded("TRANSP:TRANSPARENT") + Folded("END:VEVENT"));
  }

  void End(const RangePlan& /*plan*/) override { out_.Write(Folded("END:VCALENDAR")); }

 private:
  TextOutput& out_;
  std::string stamp_;
  PerTarget<std::string> names_;
};

}  // namespace

std::unique_ptr<PlanWriter> MakeIcsWriter(TextOutput& out, const Settings& settings,
                                          std::chrono::sys_seconds now) {
  return std::make_unique<IcsWriter>(out, settings, now);
}

}  // namespace talact
