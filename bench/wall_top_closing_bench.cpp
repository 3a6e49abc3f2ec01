// 墙封顶 and 墙拉通 over 1 000 and 10 000 computed walls of 30 vertical bars each, in walls per
// second: every bar record is copied, closed at the top with a "12d" hook (or run through) and
// the wall's list merged back, wall by wall, so the time grows linearly.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "plugins/durvane/barcommands/wall_bar_command_rules.h"
#include "plugins/durvane/writeback/vertical_write_back.h"

namespace {

using namespace durvane;

constexpr int kBarsPerWall = 30;

std::vector<std::unique_ptr<CQiang_LiJin>> WallBars() {
    std::vector<std::unique_ptr<CQiang_LiJin>> bars;
    for (int i = 0; i < kBarsPerWall; ++i) {
        auto bar = std::make_unique<CQiang_LiJin>();
        bar->spec = sys::GradeDiameter(3, 16);
        bar->jointKind = 3;
        bar->jointLength = 670;
        QiangBarPoint p;
        p.bottom = sys::Point3d(200.0 * i, 0, i % 2 == 0 ? 750 : 1500);
        p.top = sys::Point3d(200.0 * i, 0, 0);
        bar->points.push_back(p);
        bars.push_back(std::move(bar));
    }
    return bars;
}

template <class Apply>
void RunOverWalls(benchmark::State& state, Apply apply) {
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::vector<std::unique_ptr<CQiang_LiJin>>> walls;
    for (int w = 0; w < count; ++w) walls.push_back(WallBars());
    for (auto _ : state) {
        std::size_t kept = 0;
        for (auto& wall : walls) {
            std::vector<std::unique_ptr<CQiang_LiJin>> list;
            for (const auto& bar : wall) {
                auto copy = std::make_unique<CQiang_LiJin>(*bar);
                apply(*copy);
                list.push_back(std::move(copy));
            }
            MergeVerticalBars(list, 3000);
            kept += list.size();
        }
        benchmark::DoNotOptimize(kept);
    }
    state.counters["walls/s"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_WallTopClosing(benchmark::State& state) {
    const std::int32_t hook = EvalHookLength(16, L"12d");
    RunOverWalls(state, [hook](CQiang_LiJin& bar) { CloseBarTop(bar, {0, 50, hook}); });
}
BENCHMARK(BM_WallTopClosing)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_WallRunThrough(benchmark::State& state) {
    RunOverWalls(state, [](CQiang_LiJin& bar) { RunThrough(bar); });
}
BENCHMARK(BM_WallRunThrough)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
