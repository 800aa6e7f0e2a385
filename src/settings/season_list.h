// SEASONS.LST: stretches of days with screens of their own, for the days between the holidays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_channel.h"
#include "core/runtime.h"

namespace talact {

inline constexpr std::string_view kSeasonListName = "SEASONS.LST";
inline constexpr std::size_t kMaxSeasonCodes = 9;
inline constexpr std::size_t kMaxSeasonCodeLength = 8;

// A day of the year as a season's line writes it: a day some year has, 29 February included.
struct MonthDay {
  int month = 0;
  int day = 0;

  friend bool operator==(const MonthDay&, const MonthDay&) = default;
};

struct Season {
  std::string range;  // the first field as written, "1215-0106"
  MonthDay first;     // both days belong to the season; a first day after the last runs the
  MonthDay last;      // season over the year end
  std::vector<std::string> codes;  // one to nine, each the base name of a pair CODE.BBS, CODE.SCR
  int line = 0;                    // of the file, counted from 1

  friend bool operator==(const Season&, const Season&) = default;
};

struct SeasonList {
  struct BadLine {
    int line = 0;
    std::string reason;

    friend bool operator==(const BadLine&, const BadLine&) = default;
  };
  std::vector<Season> seasons;  // in file order
  std::vector<BadLine> bad_lines;

  friend bool operator==(const SeasonList&, const SeasonList&) = default;
};

// Returns the seasons of the text of a SEASONS.LST, one a line: "MMDD-MMDD CODE [CODE ...]",
// the fields apart by blanks or tabs, a ";" ending the fields of its line. Blank lines and lines
// of a comment alone are passed over; a line that cannot be read is left out, with why.
[[nodiscard]] SeasonList ReadSeasonList(std::string_view text);

// Returns the seasons of SEASONS.LST in the current directory; none when it is absent (missing,
// or empty), which is no error. Each line left out is a warning on standard error that names
// the file and the line.
std::vector<Season> LoadSeasonList(FileSystem& files, FileChannel& channel,
                                   Diagnostics& diagnostics);

}  // namespace talact
