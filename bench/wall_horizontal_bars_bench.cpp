// The horizontal bars of walls as the wall's calculation lays them out: 1 000 and 10 000
// L-shaped walls, each two 12 m legs with two rows C12/10@200, in walls per second. Each wall
// gets its faces, its segment rows and end types and then its bars with hooks and stock-length
// joints; a wall reads nothing of the others, so the time grows linearly with their number.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/horzbars/horizontal_bar_generation.h"
#include "plugins/durvane/horzbars/wall_faces.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace {

using durvane::CQiangGouJian;
using durvane::testing::WallHost;

CQiangGouJian* PutWall(WallHost& host, double x, double y) {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 200;
    wall->innerCover = wall->outerCover = 15;
    wall->rowCount = 2;
    for (int r = 0; r < 2; ++r)
        wall->rows[static_cast<std::size_t>(r)].horizontal =
            sys::RebarAltSpacingSpec::FromText(L"C12/10@200");
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(x, y)), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(x + 12000, y)), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(sys::Point2d(x + 12000, y + 12000)), 0, 0);
    wall->RebuildSegments(false, false);
    return static_cast<CQiangGouJian*>(
        host.database.GetObject(host.database.Put(std::move(wall), WallHost::kFloor)));
}

void BM_HorizontalBarsOfWalls(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    WallHost host;
    std::vector<CQiangGouJian*> walls;
    for (int k = 0; k < count; ++k)
        walls.push_back(PutWall(host, (k % 100) * 15000.0, (k / 100) * 15000.0));
    std::size_t made = 0;
    for (auto _ : state) {
        for (CQiangGouJian* wall : walls) {
            durvane::WallBarFaceSet top, bottom;
            durvane::WallTopVertices(*wall, top, -1);
            durvane::WallBottomVertices(*wall, bottom, 1, -1);
            std::vector<durvane::WallEndInfo> starts(2), ends(2);
            starts[1].kind = durvane::kEndKindCorner;
            ends[0].kind = durvane::kEndKindCorner;
            std::vector<durvane::WallRowTable> rows;
            durvane::PrepareSegmentRows(*wall, starts, ends, rows);
            std::vector<durvane::RowBarList> out;
            durvane::GenerateHorizontalBars(*wall, {durvane::SegmentBarRange(), durvane::SegmentBarRange()},
                                            starts, ends, rows, top, bottom, out);
            for (const durvane::RowBarList& list : out)
                made += list.size();
        }
    }
    benchmark::DoNotOptimize(made);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * count);
}

} // namespace

BENCHMARK(BM_HorizontalBarsOfWalls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
