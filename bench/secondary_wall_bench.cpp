// Secondary walls at project scale, with 1 000 and 10 000 walls of a floor, each 3 m long
// with two bar rows (horizontal and vertical, both faces), a pair of corner bars, an opening
// and a tie grid:
//  - the layout: every item's bars and the ties counted, as the rebar list asks for them;
//  - the drawing: every wall in the plan and in the rebar view (bars and ties as tubes);
//  - the drawing's growth, pair by pair: a frame of the floor in the plan, in 3D (each wall's
//    body cut by its opening with the library's Boolean) and in the rebar view, the first frame
//    after an edit, so that each builds the floor's index of the roofs over the walls anew.
// Each wall is laid out and drawn on its own, so the time should grow about linearly: the ratios
// of the 10 000 rows to the 1 000 rows are printed at the end (about 10 expected), and the paired
// growth is the counter `growth`.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/paired_ratios.h"
#include "bench/ratio_reporter.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/testing/library_solids.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace {

using durvane::ErCiCGGQiangGj;
using durvane::ErCiXYJ;
using durvane::testing::WallHost;

constexpr int kFewWalls = 1000;
constexpr int kManyWalls = 10000;

std::vector<ErCiCGGQiangGj*> BuildFloor(WallHost& host, int walls) {
    std::vector<ErCiCGGQiangGj*> made;
    for (int i = 0; i < walls; ++i) {
        const double x = (i % 100) * 4000.0, y = (i / 100) * 1000.0;
        auto wall = std::make_unique<ErCiCGGQiangGj>(
            std::vector<sys::PolyVertex>{sys::PolyVertex(x, y), sys::PolyVertex(x + 3000, y)});
        ErCiCGGQiangGj& w = *wall;
        host.database.Put(std::move(wall), WallHost::kFloor);
        ErCiXYJ row, column, corner;
        for (ErCiXYJ* item : {&row, &column, &corner}) item->owner = &w;
        row.FromPoints({50, 1500}, {2950, 1500}, {0, 0}, {0, 3000}, 3);
        column.FromPoints({1500, 50}, {1500, 2950}, {0, 0}, {3000, 0}, 3);
        corner.FromPoints({50, 50}, {50, 2950}, {50, 50}, {50, 50}, 3);
        corner.count = 2;
        w.barItems = {row, column, corner};
        for (ErCiXYJ& item : w.barItems) item.owner = &w;
        w.path[0].openings = {{1000, 1900, 2100, 0}};
        w.ties.tie = sys::RebarTieSpec::FromText(L"C6@600x600矩");
        made.push_back(&w);
    }
    return made;
}

void BM_LayOutSecondaryWalls(benchmark::State& state) {
    WallHost host;
    const std::vector<ErCiCGGQiangGj*> walls = BuildFloor(host, static_cast<int>(state.range(0)));
    std::int64_t bars = 0;
    for (auto _ : state) {
        for (const ErCiCGGQiangGj* wall : walls) {
            std::uint16_t multiplier = 0;
            for (const ErCiXYJ& item : wall->barItems) bars += item.GetCount(&multiplier, 0);
            bars += wall->ties.GetCount(&multiplier, 0);
        }
    }
    benchmark::DoNotOptimize(bars);
    state.counters["walls/s"] =
        benchmark::Counter(static_cast<double>(walls.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LayOutSecondaryWalls)->Arg(kFewWalls)->Arg(kManyWalls)->Unit(benchmark::kMillisecond);

void BM_DrawSecondaryWalls(benchmark::State& state) {
    WallHost host;
    const std::vector<ErCiCGGQiangGj*> walls = BuildFloor(host, static_cast<int>(state.range(0)));
    drawtest::RecordingSink sink;
    std::size_t calls = 0;
    for (auto _ : state) {
        for (ErCiCGGQiangGj* wall : walls) {
            for (int mode : {0, 3}) {
                sink.mode = mode;
                wall->WorldDraw(&sink, 0);
                calls += sink.calls.size();
                sink.calls.clear();
                sink.lines.clear();
                sink.texts.clear();
                sink.strips.clear();
                sink.pen.clear();
            }
        }
    }
    benchmark::DoNotOptimize(calls);
    state.counters["walls/s"] =
        benchmark::Counter(static_cast<double>(walls.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DrawSecondaryWalls)->Arg(kFewWalls)->Arg(kManyWalls)->Unit(benchmark::kMillisecond);

// One floor of walls with its own host, the solid Boolean of the library.
struct WallFloor {
    explicit WallFloor(int count) : walls(BuildFloor(host, count)) { host.app.solids = &solids; }
    WallHost host;
    plugintest::LibrarySolids solids;
    std::vector<ErCiCGGQiangGj*> walls;
};

// A frame of the floor in one render mode, after an edit: the host's document counts one more
// change of the model.
bench::GrowthCase Frame(WallFloor& floor, drawtest::RecordingSink& sink, int mode) {
    return {[&floor] {
                sys::SetAppInstance(&floor.host.app);
                ++floor.host.database.undoRecords;
            },
            [&floor, &sink, mode] {
                sink.mode = mode;
                std::size_t calls = 0;
                for (ErCiCGGQiangGj* wall : floor.walls) {
                    wall->WorldDraw(&sink, 0);
                    calls += sink.calls.size();
                    sink.calls.clear();
                    sink.lines.clear();
                    sink.texts.clear();
                    sink.strips.clear();
                    sink.pen.clear();
                }
                return calls;
            }};
}

void BM_SecondaryWallFrameGrowth(benchmark::State& state) {
    WallFloor few(kFewWalls);
    WallFloor many(kManyWalls);
    drawtest::RecordingSink sink;
    const int mode = static_cast<int>(state.range(0));
    bench::TimeGrowth(state, Frame(few, sink, mode), Frame(many, sink, mode));
}
BENCHMARK(BM_SecondaryWallFrameGrowth)->ArgName("mode")->Arg(0)->Arg(1)->Arg(3)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    auto pair = [](const char* label, const std::string& name) {
        return bench::RatioReporter::Ratio{label, name + "/" + std::to_string(kManyWalls),
                                           name + "/" + std::to_string(kFewWalls)};
    };
    return bench::RunWithRatios(argc, argv,
                                {pair("layout, 10 000 walls / 1 000", "BM_LayOutSecondaryWalls"),
                                 pair("drawing, 10 000 walls / 1 000", "BM_DrawSecondaryWalls")});
}
