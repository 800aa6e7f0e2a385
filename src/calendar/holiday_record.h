// One holiday of this year's table, and the table itself.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/switch_flags.h"

namespace talact {

// A code as a table of the program writes it, "NewY": cut after 4 characters or filled up with
// blanks by the compiler, so that the table holds the four bytes themselves and no pointer to
// them for the loader to relocate at every start.
struct StoredCode {
  template <std::size_t kSize>
  consteval StoredCode(const char (&text)[kSize]) {  // implicit: a row reads as its literal
    bytes.fill(' ');
    std::copy_n(text, std::min(kSize - 1, bytes.size()), bytes.begin());
  }
  std::array<char, 4> bytes{};
};

struct HolidayRecord {
  std::int16_t month = 0;  // 0: no date this year
  std::int16_t day = 0;
  std::array<char, 4> code{};  // four NULs until a code is stored

  // Stores `text` cut after 4 characters or filled up with blanks.
  void SetCode(std::string_view text) {
    code.fill(' ');
    std::copy_n(text.begin(), std::min(text.size(), code.size()), code.begin());
  }
  [[nodiscard]] std::string Code() const { return {code.data(), code.size()}; }
};

// Entries 1 to 202; slot 0 holds nothing.
using HolidayTable = std::array<HolidayRecord, kTableEntries + 1>;

}  // namespace talact
