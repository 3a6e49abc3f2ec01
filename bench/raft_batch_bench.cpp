// One raft calculation batch as the host's code 10 runs it, over a floor of 1 000 or 10 000
// members: rafts 3 m square, 1 m apart, each holding a sump pit and a column pier. Every
// raft is its own group, so the groups' solids and bars cost the same per member at both
// sizes. The vertex snapping finds its clusters through a grid, the grouping offers a new
// group only the pending rafts whose boxes meet its rafts' and each raft asks a plan index of
// the floor's shapes for its pits and piers, and each pit and pier finds its raft by its id:
// the rows should stand about 1 : 10. In members per second. The floor's rafts, pits and piers,
// 1 000 or 10 000 of each, drawn in a frame in the plan and in 3D grow about tenfold (`growth`,
// pair by pair).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/member_drawing.h"
#include "bench/ratio_reporter.h"
#include "plugins/nostrel/calc/compute_raft_quantities.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/raft/raft_owner_list.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "plugins/nostrel/raft/zrd_base_solid.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/plugin/calculation_batch_record.h"
#include "tolvek/sys/solid/solid2.h"

namespace {

using nostrel::testing::Rectangle;

// The frames ask the pits and solids for their outlines ahead, as the module has the host do.
[[maybe_unused]] const bool raftBatchBenchPrefetchRegistered =
    (sys::RegisterDrawPrefetch(&nostrel::ZrdCatch::ClassDesc, &nostrel::ZrdCatch::PrefetchDrawing),
     sys::RegisterDrawPrefetch(&nostrel::ZrdBaseSolid::ClassDesc, &nostrel::ZrdBaseSolid::PrefetchDrawing),
     true);

struct Floor {
    nostrel::testing::StoringHost host;
    std::vector<std::unique_ptr<sys::HandledObject>> owned;
    std::vector<std::uint64_t> ids;

    std::uint64_t Put(std::unique_ptr<sys::HandledObject> member) {
        const std::uint64_t id = host.database.Store(member.get());
        host.floor.entities.push_back(id);
        owned.push_back(std::move(member));
        return id;
    }
    explicit Floor(int members) {
        const int rafts = members / 3;
        const int across = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(rafts))));
        for (int i = 0; i < rafts; ++i) {
            const double x = (i % across) * 4000.0, y = (i / across) * 4000.0;
            // Bars at 500 mm keep the bar work small beside the members' own.
            ids.push_back(
                Put(nostrel::testing::MakeRaft(Rectangle(x, y, x + 3000, y + 3000), 1000, L"C12@500")));
            auto pit = std::make_unique<nostrel::ZrdCatch>();
            pit->AppendVertices(Rectangle(x + 1000, y + 1200, x + 1600, y + 1800));
            pit->slopeAngle = 45;
            pit->depth = 600;
            ids.push_back(Put(std::move(pit)));
            auto pier = std::make_unique<nostrel::ZrdZD>();
            pier->insertPoint = {x + 2300, y + 1500};
            pier->length = pier->width = 600;
            ids.push_back(Put(std::move(pier)));
        }
    }
};

void BM_RaftBatch(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    std::size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Floor floor(members);
        std::vector<std::uint64_t> ids = floor.ids;
        sys::CalculationBatchRecord batch;
        batch.transaction = &floor.host.database;
        batch.members = &ids;
        state.ResumeTiming();
        nostrel::ComputeRaftQuantities(&batch);
        state.PauseTiming();
        added = floor.host.database.Added<nostrel::ZrdAddRebar>().size();
        nostrel::RaftOwnerList().clear();
        nostrel::ForgetKorvathVariables();
        state.ResumeTiming();
    }
    if (added == 0) state.SkipWithError("no bars were added");
    state.counters["bar objects"] = static_cast<double>(added);
    state.counters["members/s"] =
        benchmark::Counter(static_cast<double>(members), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RaftBatch)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// 1 000 or 10 000 members of one kind (rafts, pits or piers: the first argument) on a floor of
// all three, drawn in a frame in the render mode (the second), pair by pair.
void BM_RaftMemberFrameGrowth(benchmark::State& state) {
    const char* names[] = {"ZrdRaft", "ZrdCatch", "ZrdZD"};
    const std::string kind = names[state.range(0)];
    Floor few(3000);
    Floor many(30000);
    const auto drawn = [&kind](Floor& floor) {
        bench::DrawnFloor out{[&floor] { sys::SetAppInstance(&floor.host.app); }, {}};
        for (const auto& member : floor.owned)
            if (kind == member->ClassName()) out.members.push_back(static_cast<sys::Entity*>(member.get()));
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(few), drawn(many), static_cast<int>(state.range(1)));
    nostrel::RaftOwnerList().clear();
    nostrel::ForgetKorvathVariables();
}
BENCHMARK(BM_RaftMemberFrameGrowth)
    ->ArgNames({"kind", "mode"})
    ->ArgsProduct({{0, 1, 2}, {bench::kPlanMode, bench::kSolidMode}})
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

// A floor of n slope edges (kind 0: 2 m long, 300 wide, a 45° slope 600 high) or stored concrete
// solids (kind 1: a 1 m cube each) at a grid of 4 m.
struct EdgeOrSolidFloor {
    nostrel::testing::StoringHost host;
    std::vector<std::unique_ptr<sys::HandledObject>> owned;

    EdgeOrSolidFloor(int kind, int members) {
        for (int i = 0; i < members; ++i) {
            const double x = (i % 100) * 4000.0, y = (i / 100) * 4000.0;
            if (kind == 0) {
                owned.push_back(std::make_unique<nostrel::ZrdDJ>(sys::Point2d{x, y}, sys::Point2d{x + 2000, y}, 300, 0,
                                                                 45, 600));
            } else {
                const std::vector<sys::Point2d> square = {{x, y}, {x + 1000, y}, {x + 1000, y + 1000}, {x, y + 1000}};
                sys::Solid2 prism;
                prism.BuildPrism(square.data(), square.data(), 4, -1000, 1000, 0);
                owned.push_back(std::make_unique<nostrel::ZrdBaseSolid>(L"JCTong1", prism.Faces(),
                                                                        nostrel::PlanPolygons{square}));
            }
            host.floor.entities.push_back(host.database.Store(owned.back().get()));
        }
    }
};

void BM_EdgeAndSolidFrameGrowth(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    EdgeOrSolidFloor few(kind, 1000);
    EdgeOrSolidFloor many(kind, 10000);
    const auto drawn = [](EdgeOrSolidFloor& floor) {
        bench::DrawnFloor out{[&floor] { sys::SetAppInstance(&floor.host.app); }, {}};
        for (const auto& member : floor.owned) out.members.push_back(static_cast<sys::Entity*>(member.get()));
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(few), drawn(many), static_cast<int>(state.range(1)));
}
// The slope edges draw in the plan only: the 3D views show the foundation through its solids.
BENCHMARK(BM_EdgeAndSolidFrameGrowth)
    ->ArgNames({"kind", "mode"})
    ->Args({0, bench::kPlanMode})
    ->Args({1, bench::kPlanMode})
    ->Args({1, bench::kSolidMode})
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter({{"10 000 over 1 000 members", "BM_RaftBatch/10000", "BM_RaftBatch/1000"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
