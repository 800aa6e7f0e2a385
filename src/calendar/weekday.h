// Weekday numbers of the holiday rules: 1 Friday, 2 Saturday, 3 Sunday, 4 Monday, 5 Tuesday,
// 6 Wednesday, 7 Thursday.
#pragma once

namespace talact {

inline constexpr int kFriday = 1;
inline constexpr int kSaturday = 2;
inline constexpr int kSunday = 3;
inline constexpr int kMonday = 4;
inline constexpr int kTuesday = 5;
inline constexpr int kWednesday = 6;
inline constexpr int kThursday = 7;

// Returns the weekday number (1 Friday .. 7 Thursday) of the proleptic Gregorian date.
// Preconditions: year in -32000..32000. A month outside 1..12 counts on into the neighbouring
// years and a day outside the month into the neighbouring months (day 0 is the last of the month
// before), so rules may pass an anchor day without checking it.
[[nodiscard]] int WeekdayOf(int year, int month, int day);

// Returns (a - b) mod 7 in 0..6: how many days from weekday b forward to weekday a.
[[nodiscard]] constexpr int WeekdayDifference(int a, int b) { return ((a - b) % 7 + 7) % 7; }

}  // namespace talact
