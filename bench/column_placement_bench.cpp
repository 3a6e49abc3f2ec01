// The overlap test of automatic column placement, 1 000 and 10 000 columns placed one after
// another on a 6 m grid, each new column asking the plan index for the columns its box meets
// before it joins it. The index looks only at the columns in the new column's cells, so the
// run grows about linearly (the ratio printed after the rows is about 10 for ten times the
// columns), where a scan of the floor per new column would grow with the square.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>

#include "bench/ratio_reporter.h"
#include "plugins/pellimor/library/column_settling.h"

namespace {

constexpr int kFewColumns = 1000;
constexpr int kManyColumns = 10000;
constexpr double kPitch = 6000;

void BM_PlaceColumnsWithOverlapTest(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        pellimor::ColumnPlanIndex index;
        std::size_t refused = 0;
        for (int i = 0; i < n; ++i) {
            const double x = (i % 100) * kPitch;
            const double y = (i / 100) * kPitch;
            const sys::Bound2d box(sys::Point2d(x - 300, y - 300), sys::Point2d(x + 300, y + 300));
            if (!index.Candidates(box).empty()) {
                ++refused;
                continue;
            }
            index.Add(static_cast<std::size_t>(i), box);
        }
        benchmark::DoNotOptimize(refused);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlaceColumnsWithOverlapTest)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const std::string name = "BM_PlaceColumnsWithOverlapTest";
    return bench::RunWithRatios(argc, argv,
                                {{"overlap test, 10 000 columns / 1 000", name + "/" + std::to_string(kManyColumns),
                                  name + "/" + std::to_string(kFewColumns)}});
}
