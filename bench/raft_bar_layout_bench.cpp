// The raft calculation of one raft group as the batch runs it: the group's solid, then the top
// and bottom bars in X and Y laid out, cut, grouped and made into raft rebar objects. The raft
// is 6 m long and as wide as 1 000 or 10 000 bars at 200 mm need; each position cuts one flat
// face, so the time grows linearly with the number of bars. In bars per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "plugins/nostrel/calc/bar_layout_walk.h"
#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace {

using nostrel::ZrdRaft;

void BM_LayRaftBars(benchmark::State& state) {
    const int bars = static_cast<int>(state.range(0));
    const double width = bars * 200.0;
    ZrdRaft raft;
    raft.SetOutline({{0, 0}, {6000, 0}, {6000, width}, {0, width}});
    raft.thickness = 1000;
    for (auto* spec : {&raft.topBarsX, &raft.topBarsY, &raft.bottomBarsX, &raft.bottomBarsY})
        spec->AssignText(L"C12@200");
    std::size_t made = 0, laid = 0;
    for (auto _ : state) {
        std::vector<nostrel::FoundationShape> shapes{nostrel::FoundationShape(&raft)};
        std::vector<nostrel::RaftGroup> groups;
        nostrel::BuildRaftGroups(true, shapes, groups);
        nostrel::RaftCalcContext context;
        nostrel::BuildCalculationSolids(groups.front(), context);
        for (int code : {0, 1, 2, 3})
            nostrel::LayoutLayer(context, code, nullptr, nullptr);
        made = context.addRebars.size();
        laid = 0;
        for (const auto& object : context.addRebars)
            laid += static_cast<std::size_t>(object->BarCount());
        benchmark::DoNotOptimize(laid);
    }
    if (made == 0) state.SkipWithError("no bars were laid");
    state.counters["objects"] = static_cast<double>(made);
    state.counters["bars/s"] =
        benchmark::Counter(static_cast<double>(laid), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_LayRaftBars)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
