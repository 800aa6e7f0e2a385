// Building the 102 built-in holidays: once, as a run does, and for every year 1990 to 2100 (the
// feasts of all but eight of them computed).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "calendar/builtin_holidays.h"

namespace talact {
namespace {

void BM_BuildBuiltinHolidaysOneYear(benchmark::State& bench) {
  RunState state;
  state.TodayTextCache = "07-04-2024";
  for (auto _ : bench) {
    BuildBuiltinHolidays(state);
    benchmark::DoNotOptimize(state.HolidayTable);
  }
}
BENCHMARK(BM_BuildBuiltinHolidaysOneYear);

void BM_BuildBuiltinHolidaysEveryYear1990To2100(benchmark::State& bench) {
  std::vector<std::string> dates;
  for (int year = 1990; year <= 2100; ++year) dates.push_back("07-04-" + std::to_string(year));
  RunState state;
  for (auto _ : bench) {
    for (const std::string& date : dates) {
      state.TodayTextCache = date;
      BuildBuiltinHolidays(state);
      benchmark::DoNotOptimize(state.HolidayTable);
    }
  }
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(dates.size()));
}
BENCHMARK(BM_BuildBuiltinHolidaysEveryYear1990To2100);

}  // namespace
}  // namespace talact
