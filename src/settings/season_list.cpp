/*
 * Parses the season list line by line and keeps going past lines it cannot use. ReadSeasonList
 * cuts off the comment, splits the rest into words and gives them to ReadSeason, which returns
 * either a season or the reason for refusing it. Both kinds of result carry their line number,
 * which LoadSeasonList puts into its warnings. The words are views into the line being read, so
 * whatever outlives that line is copied.
 */
#include "settings/season_list.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/errors.h"
#include "settings/setup_file.h"

namespace talact {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A code names two files of the screen directory, on DOS and on the host alike.
bool IsCodeCharacter(char c) {
  return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (true) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size()) return words;
    std::size_t end = at;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    words.push_back(text.substr(at, end - at));
    at = end;
  }
}

std::string Quoted(std::string_view text) { return "'" + Abridged(text) + "'"; }

// "MMDD", four digits already; nothing when no year has the day.
std::optional<MonthDay> DayOf(std::string_view digits) {
  // Reads the digits by place: "1215" gives month 1 * 10 + 2 = 12 and day 1 * 10 + 5 = 15. The
  // caller must have checked that there are four digits.
  const MonthDay day{(digits[0] - '0') * 10 + (digits[1] - '0'),
                     (digits[2] - '0') * 10 + (digits[3] - '0')};
  // A month_day without a year allows 29 February, so "0229" passes, while "0230", "1301" and
  // "0010" do not.
  const std::chrono::month_day some_year{std::chrono::month(static_cast<unsigned>(day.month)),
                                         std::chrono::day(static_cast<unsigned>(day.day))};
  if (!some_year.ok()) return std::nullopt;
  return day;
}

// The season of one line's fields, or why it cannot be read.
struct LineOutcome {
  std::optional<Season> season;
  std::string reason;
};

LineOutcome ReadSeason(const std::vector<std::string_view>& words) {
  const std::string_view range = words.front();
  // The length test comes first, so the index and the iterator offsets after it stay inside the
  // word: four digits, the dash at 4, four more from 5.
  const bool formed = range.size() == 9 && range[4] == '-' &&
                      std::all_of(range.begin(), range.begin() + 4, IsDigit) &&
                      std::all_of(range.begin() + 5, range.end(), IsDigit);
  if (!formed) return {std::nullopt, "the range " + Quoted(range) + " is not MMDD-MMDD"};
  Season season;
  season.range = std::string(range);
  // Each half is checked on its own and the two are not compared, so "1215-0106" is accepted as a
  // season over the year end.
  for (const auto& [day, digits] :
       {std::pair{&season.first, range.substr(0, 4)}, std::pair{&season.last, range.substr(5)}}) {
    const std::optional<MonthDay> read = DayOf(digits);
    if (!read) return {std::nullopt, std::string(digits) + " is no day of any year"};
    *day = *read;
  }
  const std::size_t codes = words.size() - 1;
  if (codes == 0) return {std::nullopt, "no code follows the range"};
  if (codes > kMaxSeasonCodes) {
    return {std::nullopt, std::to_string(codes) + " codes, more than nine"};
  }
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string_view code = words[i];
    // Words never yields an empty word, so only the upper length needs a test.
    if (code.size() > kMaxSeasonCodeLength ||
        !std::all_of(code.begin(), code.end(), IsCodeCharacter)) {
      return {std::nullopt, "the code " + Quoted(code) + " is not 1 to 8 letters, digits, _ or -"};
    }
    season.codes.emplace_back(code);
  }
  return {std::move(season), {}};
}

}  // namespace

SeasonList ReadSeasonList(std::string_view text) {
  FieldReader file = SetupReader(text, kSeasonListName);
  SeasonList list;
  while (!file.AtEnd()) {
    const int line = file.Line();
    const std::string read = file.ReadLine();
    // Without a ";" find gives npos, and substr then takes the whole line.
    const std::string_view fields = std::string_view(read).substr(0, read.find(';'));
    const std::vector<std::string_view> words = Words(fields);
    if (words.empty()) continue;
    // ReadSeason takes the front of the words unchecked, so the empty case has to be passed over
    // before this call.
    LineOutcome outcome = ReadSeason(words);
    if (outcome.season) {
      outcome.season->line = line;
      list.seasons.push_back(std::move(*outcome.season));
    } else {
      list.bad_lines.push_back({line, std::move(outcome.reason)});
    }
  }
  return list;
}

std::vector<Season> LoadSeasonList(FileSystem& files, FileChannel& channel,
                                   Diagnostics& diagnostics) {
  const auto file = ReadSetupFile(files, channel, kSeasonListName);
  if (!file) return {};
  SeasonList list = ReadSeasonList(*file);
  for (const SeasonList::BadLine& bad : list.bad_lines) {
    diagnostics.Line(Severity::kWarning, "warning: " + Abridged(file.path) + ":" +
                                             std::to_string(bad.line) + ": " + bad.reason +
                                             "; the line is skipped");
  }
  // A member of a local is not moved by a plain return, so the move spares a copy of the seasons.
  return std::move(list.seasons);
}

}  // namespace talact
