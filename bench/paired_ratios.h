// bench::Median and bench::SetRatioCounters: the ratios of two measures taken pair by pair, one
// pair an iteration, as the benchmarks report them. Medians, because a busy machine adds slow
// samples and never fast ones.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace bench {

// The middle sample, the mean of the two middle ones for an even count; 0 for none.
inline double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t m = values.size() / 2;
    return values.size() % 2 != 0 ? values[m] : (values[m - 1] + values[m]) / 2;
}

// The counter `name` is the ratios' median, `lowest` and `highest` their spread.
inline void SetRatioCounters(benchmark::State& state, const std::string& name,
                             const std::vector<double>& ratios) {
    state.counters[name] = Median(ratios);
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    state.counters["lowest"] = ratios.empty() ? 0 : *lowest;
    state.counters["highest"] = ratios.empty() ? 0 : *highest;
}

} // namespace bench
