// Merging the bar lines of picked columns into stacks and ordering the columns for writing
// back, at 1 000 and 10 000 columns in towers of ten floors with four corner bars each.
#include <benchmark/benchmark.h>

#include <vector>

#include "plugins/pellimor/layout/zjpbt_stack_list.h"

namespace {

std::vector<pellimor::ZjpbtSegmentList> PickedColumns(int columns) {
    constexpr int kFloors = 10;
    std::vector<pellimor::ZjpbtSegmentList> lists;
    for (int c = 0; c < columns; ++c) {
        const int tower = c / kFloors;
        for (int bar = 0; bar < 4; ++bar) {
            pellimor::ZjpbtSegmentList list;
            for (int f = 0; f < kFloors; ++f) {
                pellimor::Zjpbt_Segment s;
                s.bar = sys::GradeDiameter(3, 25);
                s.bottom = f * 3000;
                s.top = (f + 1) * 3000 + tower; // towers differ, so their lines stay apart
                s.columnBottom = s.bottom;
                s.columnTop = s.top;
                s.columnIds = {static_cast<std::uint64_t>(tower * kFloors + f + 1)};
                s.sectionPositions = {sys::Point2d{bar * 100.0, 0}};
                list.push_back(std::move(s));
            }
            lists.push_back(std::move(list));
        }
    }
    return lists;
}

void BM_MergeAndOrderLayout(benchmark::State& state) {
    const auto picked = PickedColumns(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The copy of the picked lists is the harness's, not the layout's: hundreds of thousands
        // of small vectors whose allocation (and, under the sanitizers, fresh pages) grew faster
        // than the merge itself and hid its linear cost.
        state.PauseTiming();
        auto lists = picked;
        state.ResumeTiming();
        pellimor::MergeEqualStacks(lists);
        benchmark::DoNotOptimize(pellimor::WriteBackOrder(lists));
        state.PauseTiming();
        lists = {};
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_MergeAndOrderLayout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
