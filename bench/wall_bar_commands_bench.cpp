// 墙封顶 and 墙拉通 as the user runs them, over 1 000 and 10 000 computed walls of 30 vertical
// bars each on one floor: the closing with its dialog answered, and running the joints through.
// The walls are laid anew before every run (outside the timing), so each run finds open tops
// and lapped bars.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/durvane/barcommands/wall_bar_commands.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/top_closing_values.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace durvane {
namespace {

using testing::WallHost;

class AnsweringEditor final : public korvath::testing::NullEditor {
public:
    std::vector<std::uint64_t> selection;
    LRESULT ShowDialog(ui::Control*) override { return 1; }
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t*, sys::PromptFilter) override {
        return out = sys::PromptEntitysResult(1, L"", 0, selection, {});
    }
};

constexpr int kBarsPerWall = 30;

// Walls side by side, 4000 apart, each with its bars 100 apart along it, lapped.
std::vector<std::uint64_t> LayWalls(WallHost& host, int count) {
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < count; ++i) {
        auto wall = std::make_unique<CQiangGouJian>();
        const double y = 4000.0 * i;
        wall->thickness = 200;
        wall->SetRowCount(2);
        wall->path = {WallPathVertex(sys::PolyVertex(0, y), 0, 0), WallPathVertex(sys::PolyVertex(3600, y), 0, 0)};
        wall->RebuildSegments(false, false);
        CQiangGouJian* raw = wall.get();
        const std::uint64_t id = host.database.Put(std::move(wall), WallHost::kFloor);
        for (int k = 0; k < kBarsPerWall; ++k) {
            auto bar = std::make_unique<CQiang_LiJin>();
            bar->SetOwnerId(id);
            bar->spec = sys::GradeDiameter(3, 16);
            bar->jointKind = 3;
            bar->jointLength = 560;
            bar->topLeg = 0;
            bar->points.resize(1);
            bar->points[0].bottom = sys::Point3d(100.0 + 100.0 * k, y, 0);
            bar->points[0].top = sys::Point3d(100.0 + 100.0 * k, y, 0);
            raw->verticalBars.push_back(host.database.Put(std::move(bar), WallHost::kFloor));
        }
        ids.push_back(id);
    }
    return ids;
}

template <void (*Command)()> void RunOverWalls(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<WallHost>();
        AnsweringEditor editor;
        host->document.editor = &editor;
        editor.selection = LayWalls(*host, count);
        ModuleFengDingValues() = FengDingValues{};
        state.ResumeTiming();
        Command();
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
    state.counters["walls/s"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_WallTopClosingCommand(benchmark::State& state) { RunOverWalls<&CmdQiangFengDing>(state); }
void BM_WallRunThroughCommand(benchmark::State& state) { RunOverWalls<&CmdQiangLaTong>(state); }

BENCHMARK(BM_WallTopClosingCommand)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WallRunThroughCommand)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace durvane
