// How many holidays the operator's lists switch and add, and the switches themselves.
#pragma once

#include <array>
#include <cstdint>

namespace talact {

inline constexpr int kBuiltinHolidays = 102;   // one switch each in ONOFF.LST
inline constexpr int kMaxExtraHolidays = 100;  // kept from ADDHOL.LST
inline constexpr int kTableEntries = kBuiltinHolidays + kMaxExtraHolidays;  // 202

// Slots 0 to 202; 1 enables entry i of the holiday table. Slot 0 is never used.
using SwitchFlags = std::array<std::int16_t, kTableEntries + 1>;

}  // namespace talact
