// ADDHOL.LST: the operator's own holidays, one field each ("MMDDCODE").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_channel.h"
#include "core/runtime.h"

namespace talact {

inline constexpr std::string_view kExtraHolidayListName = "ADDHOL.LST";

struct ExtraHolidayList {
  std::vector<std::string> fields;  // at most 100, in file order
  std::vector<int> lines;           // the line each of them starts on, counted from 1
  int ignored = 0;                  // holidays after the 100th

  friend bool operator==(const ExtraHolidayList&, const ExtraHolidayList&) = default;
};

// Returns the fields of the text of an ADDHOL.LST, up to its end: the first 100 kept, an empty
// last field dropped (a file that ends with an empty line), the rest counted as ignored. Throws
// ServiceError 62 when only blanks follow a field; `origin` names the text in it.
[[nodiscard]] ExtraHolidayList ReadExtraHolidays(std::string_view text,
                                                 std::string_view origin = kExtraHolidayListName);

// Returns the holidays of ADDHOL.LST in the current directory; none when it is absent (missing,
// or empty), which is no error. Ignored holidays are one line on standard error.
ExtraHolidayList LoadExtraHolidays(FileSystem& files, FileChannel& channel,
                                   Diagnostics& diagnostics);

}  // namespace talact
