// One holiday of this year's table, and the table itself.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace talact {

inline constexpr int kBuiltinHolidays = 102;
inline constexpr int kMaxExtraHolidays = 100;
inline constexpr int kTableEntries = kBuiltinHolidays + kMaxExtraHolidays;  // 202

struct HolidayRecord {
  std::int16_t month = 0;  // 0: no date this year
  std::int16_t day = 0;
  std::array<char, 4> code{};  // four NULs until a code is stored

  // Stores `text` cut after 4 characters or filled up with blanks.
  void SetCode(std::string_view text);
  [[nodiscard]] std::string Code() const { return {code.data(), code.size()}; }
};

// Entries 1 to 202; slot 0 holds nothing.
using HolidayTable = std::array<HolidayRecord, kTableEntries + 1>;
// Slots 0 to 202; 1 enables entry i of the table.
using SwitchFlags = std::array<std::int16_t, kTableEntries + 1>;

}  // namespace talact
