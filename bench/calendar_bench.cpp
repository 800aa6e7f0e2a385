// Building the 102 built-in holidays: once, as a run does, and for every year 1990 to 2100 (the
// feasts of all but eight of them computed).
#include <benchmark/benchmark.h>

#include <vector>

#include "calendar/builtin_holidays.h"

namespace talact {
namespace {

void BM_BuiltinHolidaysOneYear(benchmark::State& bench) {
  const CalendarDate today = ReadNumericDate("07-04-2024");
  for (auto _ : bench) benchmark::DoNotOptimize(BuiltinHolidays(today));
}
BENCHMARK(BM_BuiltinHolidaysOneYear);

void BM_BuiltinHolidaysEveryYear1990To2100(benchmark::State& bench) {
  std::vector<CalendarDate> dates;
  for (std::int16_t year = 1990; year <= 2100; ++year) dates.push_back({year, 7, 4});
  for (auto _ : bench) {
    for (const CalendarDate& date : dates) benchmark::DoNotOptimize(BuiltinHolidays(date));
  }
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(dates.size()));
}
BENCHMARK(BM_BuiltinHolidaysEveryYear1990To2100);

}  // namespace
}  // namespace talact
