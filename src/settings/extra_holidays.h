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
  int ignored = 0;                  // holidays after the 100th

  friend bool operator==(const ExtraHolidayList&, const ExtraHolidayList&) = default;
};

// Returns the fields of the text of an ADDHOL.LST, up to its end: the first 100 kept, an empty
// last field dropped (a file that ends with an empty line), the rest counted as ignored. Throws
// ServiceError 62 when only blanks follow a field; `origin` names the text in it.
[[nodiscard]] ExtraHolidayList ReadExtraHolidays(std::string_view text,
                                                 std::string_view origin = kExtraHolidayListName);

// Returns the fields of ADDHOL.LST in the current directory; none when it is absent (missing, or
// empty and removed), which is no error. Ignored holidays are one line on standard error.
std::vector<std::string> LoadExtraHolidays(FileSystem& files, FileChannel& channel,
                                           Diagnostics& diagnostics);

}  // namespace talact
