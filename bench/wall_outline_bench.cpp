// Wall module speeds that grow with the size of a floor or a project:
//  - the outlines of every wall of a floor rebuilt as the calculation batch rebuilds them, cut
//    at the floor's columns and at the other walls: a square grid of walls 6 m long between
//    600 mm columns, reported in walls per second. Each wall looks at the columns and walls
//    near it through the floor's index, so the time per wall stays about the same; the growth
//    from 1 000 to 10 000 walls is also taken pair by pair (`growth`, about 10), each pass the
//    first after an edit, so that it makes the floor's index anew;
//  - the wall table file written and read back with 1 000 and 10 000 rows, in rows per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/paired_ratios.h"
#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/walltable/wall_table.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

using durvane::CQiangGouJian;
using durvane::WallPathVertex;
using durvane::testing::WallHost;

// The walls name their path and segments ahead, as the module has the host file.
[[maybe_unused]] const bool wallOutlineBenchPrefetchRegistered =
    (sys::RegisterDrawPrefetch(&CQiangGouJian::ClassDesc, &CQiangGouJian::PrefetchDrawing), true);

constexpr double kPitch = 6000;
constexpr double kHalfColumn = 300;

// About `walls` walls on a square grid of n x n bays: the columns at the grid points, one wall
// along each bay edge between two column faces. The walls stay owned by the host's database.
std::vector<CQiangGouJian*> BuildFloor(WallHost& host, int walls) {
    const int n = std::max(1, static_cast<int>(std::sqrt(walls / 2.0)));
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            const double x = i * kPitch, y = j * kPitch;
            host.database.Put(durvane::testing::Column(x - kHalfColumn, y - kHalfColumn, x + kHalfColumn, y + kHalfColumn),
                              WallHost::kFloor);
        }
    std::vector<CQiangGouJian*> made;
    auto add = [&](double x0, double y0, double x1, double y1) {
        auto wall = std::make_unique<CQiangGouJian>();
        wall->thickness = 250;
        wall->path = {WallPathVertex(sys::PolyVertex(x0, y0), 0, 0), WallPathVertex(sys::PolyVertex(x1, y1), 0, 0)};
        wall->RebuildSegments(false, false);
        made.push_back(wall.get());
        host.database.Put(std::move(wall), WallHost::kFloor);
    };
    // Each wall runs from the centre of one column past the next one's centre by a little,
    // so that it reaches into both columns and into the walls meeting it there.
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j < n; ++j) {
            add(i * kPitch, j * kPitch - 100, i * kPitch, (j + 1) * kPitch + 100);
            add(j * kPitch - 100, i * kPitch, (j + 1) * kPitch + 100, i * kPitch);
        }
    return made;
}

void BM_RebuildFloorOutlines(benchmark::State& state) {
    WallHost host;
    const std::vector<CQiangGouJian*> walls = BuildFloor(host, static_cast<int>(state.range(0)));
    std::size_t loops = 0;
    for (auto _ : state) {
        for (CQiangGouJian* wall : walls) {
            wall->RebuildSegments(true, true);
            loops += wall->segments.empty() ? 0 : wall->segments.front().loops.size();
        }
    }
    benchmark::DoNotOptimize(loops);
    state.counters["walls"] = static_cast<double>(walls.size());
    state.counters["walls/s"] =
        benchmark::Counter(static_cast<double>(walls.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RebuildFloorOutlines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RebuildFloorOutlinesGrowth(benchmark::State& state) {
    WallHost fewHost;
    const std::vector<CQiangGouJian*> few = BuildFloor(fewHost, 1000);
    WallHost manyHost;
    const std::vector<CQiangGouJian*> many = BuildFloor(manyHost, 10000);
    const auto rebuild = [](WallHost& host, const std::vector<CQiangGouJian*>& walls) {
        return bench::GrowthCase{[&host] {
                                     sys::SetAppInstance(&host.app);
                                     ++host.database.undoRecords;
                                 },
                                 [&walls] {
                                     std::size_t loops = 0;
                                     for (CQiangGouJian* wall : walls) {
                                         wall->RebuildSegments(true, true);
                                         loops += wall->segments.empty() ? 0 : wall->segments.front().loops.size();
                                     }
                                     return loops;
                                 }};
    };
    bench::TimeGrowth(state, rebuild(fewHost, few), rebuild(manyHost, many));
}
BENCHMARK(BM_RebuildFloorOutlinesGrowth)->Iterations(5)->Unit(benchmark::kMillisecond);

durvane::WallTable MakeTable(int rows) {
    durvane::WallTable table;
    const int buildings = 10;
    for (int i = 0; i < rows; ++i) {
        durvane::WallTableRow row;
        row.name = L"Q" + std::to_wstring(i + 1);
        row.thickness = 200 + 50 * (i % 4);
        durvane::ParseRebarLayers(row, false, i % 3 == 0 ? L"C12@200+C10@150" : L"C12@200");
        durvane::ParseRebarLayers(row, true, L"C14@150");
        row.tieSpec = sys::RebarTieSpec::FromText(L"C6@600x600");
        row.from = -1200 + 3000 * (i % 30);
        row.to = row.from + 3000;
        table[static_cast<std::uint64_t>(1 + i % buildings)].push_back(row);
    }
    return table;
}

void BM_WallTableWriteRead(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const durvane::WallTable table = MakeTable(rows);
    for (auto _ : state) {
        sys::FileStream s;
        durvane::WriteWallTable(table, s);
        s.Seek(0);
        durvane::WallTable back;
        durvane::ReadWallTable(back, s);
        if (back.size() != table.size()) state.SkipWithError("the table does not read back");
        benchmark::DoNotOptimize(back);
    }
    state.counters["rows/s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WallTableWriteRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
