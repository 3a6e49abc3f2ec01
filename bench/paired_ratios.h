// bench::Median and bench::SetRatioCounters: the ratios of two measures taken pair by pair, one
// pair an iteration, as the benchmarks report them. Medians, because a busy machine adds slow
// samples and never fast ones. bench::TimeGrowth takes such pairs of one pass over a small case
// and a large one, with the caches warm and with them emptied.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstddef>
#include <functional>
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

// One case of a growth measure: `pass` runs what is measured once and answers something it made
// (kept from the optimiser); `prepare`, when given, runs unmeasured before each pass (switching
// the host to the case's own, or counting a change of the model so that the pass builds its
// indexes anew, as the first frame after an edit does).
struct GrowthCase {
    std::function<void()> prepare;
    std::function<std::size_t()> pass;
};

// Writes a buffer three times the last-level cache of the machines benched on (32 MB), so that
// the pass after it finds none of its data in the caches.
inline void EvictCaches() {
    static std::vector<std::uint8_t> buffer(96u << 20);
    for (std::size_t i = 0; i < buffer.size(); i += 64) ++buffer[i];
    benchmark::DoNotOptimize(buffer.data());
}

// The pass's growth from `few` to `many`, measured pair by pair: each iteration runs the few
// case's pass and then the many one's, each after an unmeasured pass of its own (so that it finds
// its own case in the caches, not the other's), and `growth` is the median of the iterations'
// ratios of the second's time to the first's (`lowest`, `highest` their spread); `few ms` and
// `many ms` are the medians of the times. A virtual machine's cores can run half as fast for
// seconds at a time: rows run seconds apart disagree by more than the growth sought.
// The few case's data fits in the last-level cache and the many one's does not, so a warm pass
// of the few case reads from the cache what the many one reads from memory. Each iteration also
// times both passes once more after the caches were emptied: `cold growth` is the median of
// those ratios, the growth of the work itself with both cases reading from memory.
inline void TimeGrowth(benchmark::State& state, const GrowthCase& few, const GrowthCase& many) {
    std::size_t made = 0;
    const auto timed = [&made](const GrowthCase& c) {
        const auto start = std::chrono::steady_clock::now();
        made += c.pass();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    const auto warm = [&made, &timed](const GrowthCase& c) {
        if (c.prepare) c.prepare();
        made += c.pass();
        if (c.prepare) c.prepare();
        return timed(c);
    };
    const auto cold = [&timed](const GrowthCase& c) {
        if (c.prepare) c.prepare();
        EvictCaches();
        return timed(c);
    };
    std::vector<double> ratios, coldRatios, fewTimes, manyTimes;
    for (auto _ : state) {
        const double fewMs = warm(few);
        const double manyMs = warm(many);
        fewTimes.push_back(fewMs);
        manyTimes.push_back(manyMs);
        ratios.push_back(fewMs > 0 ? manyMs / fewMs : 0);
        const double coldFewMs = cold(few);
        const double coldManyMs = cold(many);
        coldRatios.push_back(coldFewMs > 0 ? coldManyMs / coldFewMs : 0);
    }
    benchmark::DoNotOptimize(made);
    if (made == 0) state.SkipWithError("the passes made nothing");
    SetRatioCounters(state, "growth", ratios);
    state.counters["cold growth"] = Median(coldRatios);
    state.counters["few ms"] = Median(fewTimes);
    state.counters["many ms"] = Median(manyTimes);
}

} // namespace bench
