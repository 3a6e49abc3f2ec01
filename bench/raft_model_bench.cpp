// The foundation model of a floor ("计算模型", and the first step of every raft calculation)
// over 1 000 and 10 000 members: rafts 3 m square, 1 m apart, each holding a sump pit and a
// column pier. Every raft is its own group, so the solids cost the same per member at both
// sizes; what the collection, the outline clean-up and the grouping add over the whole floor
// shows in the ratio of the two rows. In members per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/ratio_reporter.h"
#include "plugins/nostrel/calc/raft_model.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace {

using nostrel::testing::Rectangle;

struct Floor {
    nostrel::testing::StoringHost host;
    std::vector<std::unique_ptr<sys::HandledObject>> owned;
    nostrel::ZrdBase* first = nullptr;

    void Put(std::unique_ptr<sys::HandledObject> member) {
        host.floor.entities.push_back(host.database.Store(member.get()));
        owned.push_back(std::move(member));
    }
    explicit Floor(int members) {
        const int rafts = members / 3;
        const int across = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(rafts))));
        for (int i = 0; i < rafts; ++i) {
            const double x = (i % across) * 4000.0, y = (i / across) * 4000.0;
            Put(nostrel::testing::MakeRaft(Rectangle(x, y, x + 3000, y + 3000), 1000));
            if (first == nullptr) first = static_cast<nostrel::ZrdBase*>(owned.back().get());
            auto pit = std::make_unique<nostrel::ZrdCatch>();
            pit->AppendVertices(Rectangle(x + 1000, y + 1200, x + 1600, y + 1800));
            pit->slopeAngle = 45;
            pit->depth = 600;
            Put(std::move(pit));
            auto pier = std::make_unique<nostrel::ZrdZD>();
            pier->insertPoint = {x + 2300, y + 1500};
            pier->length = pier->width = 600;
            Put(std::move(pier));
        }
    }
};

void BM_RaftModel(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    std::size_t faces = 0;
    for (auto _ : state) {
        state.PauseTiming();
        nostrel::ModuleRaftModelStore().clear();
        Floor floor(members);
        state.ResumeTiming();
        nostrel::RebuildFloorModel(nullptr, -5, 0);
        state.PauseTiming();
        faces = floor.first->model != nullptr ? floor.first->model->size() : 0;
        nostrel::ModuleRaftModelStore().clear();
        state.ResumeTiming();
    }
    if (faces == 0) state.SkipWithError("the first raft got no faces");
    state.counters["members/s"] =
        benchmark::Counter(static_cast<double>(members), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RaftModel)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter({{"10 000 over 1 000 members", "BM_RaftModel/10000", "BM_RaftModel/1000"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
