// The wall's calculation as the host's batch runs it, floor by floor: 1 000 and 10 000 walls
// on floors of the same size (a grid of 112 walls 6 m long between 600 mm columns; 9 and 90
// floors, so 1 008 and 10 080 walls), in walls per second. The bar generation is the module's
// own, so this measures the driver: its guards, the rebuilt outlines, the profiles and the
// storing of the tie bars. A wall looks through the columns and walls of its own floor only,
// so the time grows with the number of floors, linearly; the ratio of the two rows is printed
// after the table. A floor of walls (1 012 and 9 940 on grids of 22 and 70 bays) drawn in a frame,
// in the plan and in 3D, and one of water-stop plates in the plan (where alone they draw) grow
// about tenfold (`growth`, pair by pair), each frame the first after an edit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/member_drawing.h"
#include "bench/ratio_reporter.h"
#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/entry/member_services.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/waterstop/cwastop_gou_jian.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/draw_prefetch.h"

namespace {

using durvane::CQiangGouJian;
using durvane::WallPathVertex;
using durvane::testing::WallHost;

// The frames ask the walls for their path and segments ahead, as the module has the host do.
[[maybe_unused]] const bool wallCalcBenchPrefetchRegistered =
    (sys::RegisterDrawPrefetch(&CQiangGouJian::ClassDesc, &CQiangGouJian::PrefetchDrawing), true);

constexpr double kPitch = 6000;
constexpr double kHalfColumn = 300;
constexpr int kBays = 7; // 2 x 8 x 7 = 112 walls a floor
constexpr int kFewBays = 22;  // 2 x 23 x 22 = 1 012 walls
constexpr int kManyBays = 70; // 2 x 71 x 70 = 9 940 walls

struct Floor {
    std::uint64_t id = 0;
    std::vector<CQiangGouJian*> walls;
};

// The grid of columns and walls on one floor; the objects stay owned by the host's database.
Floor BuildFloor(WallHost& host, std::uint64_t id, int bays = kBays) {
    if (id != WallHost::kFloor) host.database.AddFloor(id, 3000);
    Floor floor{id, {}};
    for (int i = 0; i <= bays; ++i)
        for (int j = 0; j <= bays; ++j) {
            const double x = i * kPitch, y = j * kPitch;
            host.database.Put(
                durvane::testing::Column(x - kHalfColumn, y - kHalfColumn, x + kHalfColumn, y + kHalfColumn),
                id);
        }
    auto add = [&](double x0, double y0, double x1, double y1) {
        auto wall = std::make_unique<CQiangGouJian>();
        wall->thickness = 250;
        wall->rowCount = 2;
        wall->outerCover = 25;
        wall->innerCover = 25;
        wall->tieSpec = sys::RebarTieSpec::FromText(L"C6@600x600");
        wall->path = {WallPathVertex(sys::PolyVertex(x0, y0), 0, 0),
                      WallPathVertex(sys::PolyVertex(x1, y1), 0, 0)};
        wall->RebuildSegments(false, false);
        floor.walls.push_back(wall.get());
        host.database.Put(std::move(wall), id);
    };
    for (int i = 0; i <= bays; ++i)
        for (int j = 0; j < bays; ++j) {
            add(i * kPitch, j * kPitch - 100, i * kPitch, (j + 1) * kPitch + 100);
            add(j * kPitch - 100, i * kPitch, (j + 1) * kPitch + 100, i * kPitch);
        }
    return floor;
}

void BM_ComputeWalls(benchmark::State& state) {
    durvane::InstallMemberServices();
    durvane::ModuleWallSettings() = durvane::MakeDefaultWallSettings();
    WallHost host;
    const int wanted = static_cast<int>(state.range(0));
    const int perFloor = 2 * (kBays + 1) * kBays;
    // Whole floors, rounded up, so that the two sizes hold walls in the ratio of the arguments.
    const int floorCount = std::max(1, (wanted + perFloor - 1) / perFloor);
    std::vector<Floor> floors;
    for (int f = 0; f < floorCount; ++f)
        floors.push_back(BuildFloor(host, WallHost::kFloor + static_cast<std::uint64_t>(f)));
    std::size_t walls = 0;
    for (const Floor& floor : floors)
        walls += floor.walls.size();

    std::size_t computed = 0;
    for (auto _ : state) {
        for (const Floor& floor : floors) {
            host.database.currentFloor = floor.id;
            for (CQiangGouJian* wall : floor.walls) {
                wall->ComputeRebar(&host.database, nullptr, nullptr, 0);
                computed += wall->tieBars.empty() ? 0 : 1;
            }
        }
    }
    if (computed != walls * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("a wall was not computed");
    state.counters["walls"] = static_cast<double>(walls);
    state.counters["walls/s"] =
        benchmark::Counter(static_cast<double>(walls), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ComputeWalls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One floor of kind 0 walls or kind 1 water-stop plates (as many, each 6 m along the walls' lines).
struct DrawnWallFloor {
    WallHost host;
    std::vector<sys::Entity*> members;

    DrawnWallFloor(int kind, int bays) {
        const Floor floor = BuildFloor(host, WallHost::kFloor, bays);
        if (kind == 0) {
            members.assign(floor.walls.begin(), floor.walls.end());
            return;
        }
        for (const CQiangGouJian* wall : floor.walls) {
            auto plate = std::make_unique<durvane::CWaStop_GouJian>();
            plate->points = {wall->path.front().point, wall->path.back().point};
            members.push_back(plate.get());
            host.database.Put(std::move(plate), WallHost::kFloor);
        }
    }

    bench::DrawnFloor Drawn() {
        return {[this] {
                    sys::SetAppInstance(&host.app);
                    ++host.database.undoRecords;
                },
                members};
    }
};

void BM_WallFrameGrowth(benchmark::State& state) {
    durvane::InstallMemberServices();
    durvane::ModuleWallSettings() = durvane::MakeDefaultWallSettings();
    const int kind = static_cast<int>(state.range(0));
    DrawnWallFloor few(kind, kFewBays);
    DrawnWallFloor many(kind, kManyBays);
    bench::TimeFrameGrowth(state, few.Drawn(), many.Drawn(), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_WallFrameGrowth)
    ->ArgNames({"kind", "mode"})
    ->Args({0, bench::kPlanMode})
    ->Args({0, bench::kSolidMode})
    ->Args({1, bench::kPlanMode})
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv, {{"10 000 over 1 000 walls", "BM_ComputeWalls/10000", "BM_ComputeWalls/1000"}});
}
