// TALACT.CFG, ONOFF.LST, ADDHOL.LST and SEASONS.LST from any bytes: the first byte chooses the
// file. Whatever the bytes, the same file saved with other line ends, or with a byte-order mark
// in front, must read the same; every season read has the form of a good line.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "settings/config_file.h"
#include "settings/extra_holidays.h"
#include "settings/season_list.h"
#include "settings/switch_list.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Check(bool condition) {
  if (!condition) std::abort();
}

// What a reader makes of a text: its value, or the number of the error it raised (62 and 6 are
// the ones a reader may raise; anything else escapes and is a fault).
template <typename T>
struct Outcome {
  std::optional<T> value;
  int error = 0;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

template <typename Reader>
auto Read(Reader read, std::string_view text) {
  Outcome<decltype(read(text))> outcome;
  try {
    outcome.value = read(text);
  } catch (const talact::ServiceError& error) {
    Check(error.number() == talact::kReadPastEnd || error.number() == talact::kOverflow);
    outcome.error = error.number();
  }
  return outcome;
}

// `text` with every line end (CR LF, CR or LF) made `line_end`.
std::string WithLineEnds(std::string_view text, std::string_view line_end) {
  std::string out;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\r' || text[at] == '\n') {
      if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
      out += line_end;
    } else {
      out += text[at];
    }
  }
  return out;
}

template <typename Reader>
void ReadsAlike(Reader read, std::string_view text) {
  const auto outcome = Read(read, text);
  for (const std::string_view line_end : {"\r\n", "\n", "\r"}) {
    Check(Read(read, WithLineEnds(text, line_end)) == outcome);
  }
  if (!text.starts_with(kByteOrderMark)) {
    Check(Read(read, std::string(kByteOrderMark) + std::string(text)) == outcome);
  }
}

bool IsCodeCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
         c == '-';
}

void CheckSeasons(const talact::SeasonList& list) {
  int line = 0;
  for (const talact::Season& season : list.seasons) {
    Check(season.line > line);
    line = season.line;
    Check(season.range.size() == 9 && season.range[4] == '-');
    for (const talact::MonthDay& day : {season.first, season.last}) {
      Check(day.month >= 1 && day.month <= 12 && day.day >= 1 && day.day <= 31);
    }
    Check(!season.codes.empty() && season.codes.size() <= talact::kMaxSeasonCodes);
    for (const std::string& code : season.codes) {
      Check(!code.empty() && code.size() <= talact::kMaxSeasonCodeLength);
      for (const char c : code) Check(IsCodeCharacter(c));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 4) {
    case 0:
      ReadsAlike([](std::string_view t) { return talact::ReadSettings(t); }, text);
      break;
    case 1:
      ReadsAlike([](std::string_view t) { return talact::ReadSwitchList(t); }, text);
      break;
    case 2:
      ReadsAlike([](std::string_view t) { return talact::ReadExtraHolidays(t); }, text);
      break;
    default:
      ReadsAlike([](std::string_view t) { return talact::ReadSeasonList(t); }, text);
      CheckSeasons(talact::ReadSeasonList(text));
      break;
  }
  return 0;
}
