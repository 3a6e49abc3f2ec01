// The coping, tie and opening bars of 1 000 and 10 000 walls 6 m long, each with a coping
// beam with four-legged stirrups (its rows, bars and stirrups made into their entities as the
// wall's calculation makes them), its ties laid from its tie notation and thinned against a top
// and a bottom face and the opening, and one opening with its bar entities, in walls per second; each wall is laid on its own, so the
// time grows linearly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/wall_bar_generation.h"
#include "plugins/durvane/wallcalc/coping_bar_generation.h"
#include "plugins/durvane/wallcalc/opening_bar_layout.h"
#include "plugins/durvane/wallcalc/tie_bar_generation.h"
#include "plugins/durvane/wallcalc/wall_bar_engine.h"

namespace {

using namespace durvane;

durvane::QiangBarPath Face(double length, int mark) {
    return {QiangBarVertex(-100, -400, mark), QiangBarVertex(length + 100, -400, mark),
            QiangBarVertex(length + 100, 100, mark), QiangBarVertex(-100, 100, mark)};
}

void BM_WallCopingTiesOpenings(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    durvane::testing::WallHost host;
    // The coping's bars are laid by the module's calculation, which the module hands the
    // walls when it loads.
    SetModuleWallBarGeneration(&ModuleWallBarEngine());
    ModuleWallSettings() = MakeDefaultWallSettings();
    constexpr double kLength = 6000;
    std::vector<std::unique_ptr<CQiangGouJian>> walls;
    for (int i = 0; i < count; ++i) {
        auto wall = std::make_unique<CQiangGouJian>();
        wall->SetBlockHandle(durvane::testing::WallHost::kFloor);
        wall->thickness = 300;
        wall->SetRowCount(2);
        wall->coping = QiangCopingSpec(L"2C14;2C14;A8@200;300(4)");
        wall->path = {WallPathVertex(sys::PolyVertex(0, 0), 0, 0), WallPathVertex(sys::PolyVertex(kLength, 0), 0, 0)};
        wall->tieSpec = sys::RebarTieSpec::FromText(L"C6@600x600矩");
        wall->RebuildSegments(false, false);
        WallOpening opening;
        opening.from = 2000;
        opening.to = 3000;
        opening.bottom = 900;
        opening.height = 1200;
        opening.bars = sys::RebarCountSpec::FromText(L"2C16");
        wall->segments[0].openings.push_back(opening);
        walls.push_back(std::move(wall));
    }
    const WallProfileList top = {{Face(kLength, 3000)}};
    const WallProfileList bottom = {{Face(kLength, 0)}};
    for (auto _ : state) {
        std::size_t made = 0;
        for (auto& wall : walls) {
            std::vector<SegmentBarRange> ranges(1);
            std::vector<WallEndInfo> starts(1), ends(1);
            WallBarList bars, stirrups;
            GenerateCopingBars(*wall, ranges, starts, ends, bars, stirrups);
            CQiang_LaGou ties;
            const std::vector<WallSegmentLayout> firstEnds(1), farEnds(1);
            std::unique_ptr<CQiang_LaGou> dowels = GenerateTieBars(*wall, ties, firstEnds, farEnds, top, bottom);
            WallBarList openingBars;
            GenerateOpeningBars(*wall, openingBars);
            made += bars.size() + stirrups.size() + ties.PositionCount() + dowels->PositionCount() + openingBars.size();
        }
        benchmark::DoNotOptimize(made);
    }
    state.counters["walls/s"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WallCopingTiesOpenings)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
