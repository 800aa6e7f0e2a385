/*
 * Stores a holiday code over blanks, so a short text keeps trailing blanks.
 */
#include "calendar/holiday_record.h"

#include <algorithm>

namespace talact {

void HolidayRecord::SetCode(std::string_view text) {
  code.fill(' ');
  std::copy_n(text.begin(), std::min(text.size(), code.size()), code.begin());
}

}  // namespace talact
