// 墙封顶 and 墙拉通 over 1 000 and 10 000 computed walls of 30 vertical bars each, in walls per
// second: every bar record is copied, closed at the top with a "12d" hook (or run through) and
// the wall's list merged back, wall by wall, so the time grows linearly. The growth from 1 000
// to 10 000 walls is also taken pair by pair (bench::TimeGrowth: BM_WallTopClosingGrowth,
// BM_WallRunThroughGrowth).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/paired_ratios.h"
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

constexpr int kFewWalls = 1000;
constexpr int kManyWalls = 10000;

using Walls = std::vector<std::vector<std::unique_ptr<CQiang_LiJin>>>;

Walls MakeWalls(int count) {
    Walls walls;
    for (int w = 0; w < count; ++w) walls.push_back(WallBars());
    return walls;
}

// One pass of the command over every wall: the bars kept.
template <class Apply> std::size_t PassOverWalls(const Walls& walls, Apply apply) {
    std::size_t kept = 0;
    for (const auto& wall : walls) {
        std::vector<std::unique_ptr<CQiang_LiJin>> list;
        for (const auto& bar : wall) {
            auto copy = std::make_unique<CQiang_LiJin>(*bar);
            apply(*copy);
            list.push_back(std::move(copy));
        }
        MergeVerticalBars(list, 3000);
        kept += list.size();
    }
    return kept;
}

template <class Apply>
void RunOverWalls(benchmark::State& state, Apply apply) {
    const auto count = static_cast<int>(state.range(0));
    const Walls walls = MakeWalls(count);
    for (auto _ : state) {
        const std::size_t kept = PassOverWalls(walls, apply);
        benchmark::DoNotOptimize(kept);
    }
    state.counters["walls/s"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate);
}

template <class Apply> void WallGrowth(benchmark::State& state, Apply apply) {
    const Walls few = MakeWalls(kFewWalls);
    const Walls many = MakeWalls(kManyWalls);
    bench::TimeGrowth(state, bench::GrowthCase{{}, [&] { return PassOverWalls(few, apply); }},
                      bench::GrowthCase{{}, [&] { return PassOverWalls(many, apply); }});
}

void BM_WallTopClosing(benchmark::State& state) {
    const std::int32_t hook = EvalHookLength(16, L"12d");
    RunOverWalls(state, [hook](CQiang_LiJin& bar) { CloseBarTop(bar, {0, 50, hook}); });
}
BENCHMARK(BM_WallTopClosing)->Arg(kFewWalls)->Arg(kManyWalls)->Unit(benchmark::kMillisecond);

void BM_WallRunThrough(benchmark::State& state) {
    RunOverWalls(state, [](CQiang_LiJin& bar) { RunThrough(bar); });
}
BENCHMARK(BM_WallRunThrough)->Arg(kFewWalls)->Arg(kManyWalls)->Unit(benchmark::kMillisecond);

void BM_WallTopClosingGrowth(benchmark::State& state) {
    const std::int32_t hook = EvalHookLength(16, L"12d");
    WallGrowth(state, [hook](CQiang_LiJin& bar) { CloseBarTop(bar, {0, 50, hook}); });
}
BENCHMARK(BM_WallTopClosingGrowth)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_WallRunThroughGrowth(benchmark::State& state) {
    WallGrowth(state, [](CQiang_LiJin& bar) { RunThrough(bar); });
}
BENCHMARK(BM_WallRunThroughGrowth)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace
