// Strip footings computing their bars as the host's batch runs them, on a floor as a model
// holds them: a grid of strips 6 m long between grid points, each meeting the others at its
// ends, all stored on the floor, with the bars each one stores appended to the floor as the
// batch goes. Every footing asks for the beams, strip footings, footings and pile caps that
// meet it. Run at 1 000 and 10 000 footings inside a calculation batch the time per footing
// should stay about the same; "walked" runs the same footings outside a batch, where each one
// walks its floor (the baseline the batch's index is measured against). The ratios of the
// rows are printed after the table. The floor's drawing, a frame in the plan and one in 3D,
// grows about tenfold from 1 000 to 10 000 footings (`growth`, pair by pair).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/floor_bench.h"
#include "bench/member_drawing.h"
#include "bench/ratio_reporter.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"
#include "tolvek/sys/app/app_instance.h"

namespace {

constexpr double kPitch = 6000;

struct FloorOfStrips {
    korvath::testing::HostFixture host;
    std::vector<std::unique_ptr<korvath::ZrdShapeBasic>> footings;

    explicit FloorOfStrips(int count) {
        // k grid lines each way carry 2 k (k - 1) strips.
        const int k = static_cast<int>(std::ceil(0.5 + std::sqrt(0.25 + count / 2.0)));
        for (int line = 0; line < k && static_cast<int>(footings.size()) < count; ++line)
            for (int bay = 0; bay + 1 < k && static_cast<int>(footings.size()) < count; ++bay) {
                Add(bay * kPitch, line * kPitch, (bay + 1) * kPitch, line * kPitch);
                if (static_cast<int>(footings.size()) < count)
                    Add(line * kPitch, bay * kPitch, line * kPitch, (bay + 1) * kPitch);
            }
    }

    void Add(double x0, double y0, double x1, double y1) {
        auto footing = std::make_unique<korvath::ZrdShapeBasic>();
        footing->start = sys::Point3d(x0, y0, 0);
        footing->end = sys::Point3d(x1, y1, 0);
        bench::StoreOnFloor(host.database, footing.get(), host.floor);
        footings.push_back(std::move(footing));
    }

    std::size_t ComputeAll(bool inBatch) {
        const std::size_t stored = bench::InColumnIndexBatch(inBatch, [&] {
            bench::KeepingTransaction transaction(&host.database);
            for (auto& footing : footings) {
                footing->rebarIds.clear(); // the bars of the run before are gone with its transaction
                footing->ComputeRebar(&transaction, nullptr, nullptr, 1);
            }
            return transaction.kept.size();
        });
        host.floor.entities.resize(footings.size());
        return stored;
    }
};

void Run(benchmark::State& state, bool inBatch) {
    FloorOfStrips floor(static_cast<int>(state.range(0)));
    std::size_t bars = 0;
    for (auto _ : state)
        bars += floor.ComputeAll(inBatch);
    if (bars == 0) state.SkipWithError("no bars were stored");
    // The same in and out of a batch: the index finds what the walk finds.
    state.counters["bars"] = static_cast<double>(bars) / static_cast<double>(state.iterations());
    state.counters["footings/s"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                      benchmark::Counter::kIsIterationInvariantRate);
}

void BM_StripFootingsInBatch(benchmark::State& state) {
    Run(state, true);
}
void BM_StripFootingsWalked(benchmark::State& state) {
    Run(state, false);
}

// The floor's strip footings drawn in a frame, plan and 3D (each meets the strips at its ends),
// from 1 000 to 10 000 pair by pair.
void BM_StripFootingFrameGrowth(benchmark::State& state) {
    FloorOfStrips few(1000);
    FloorOfStrips many(10000);
    const auto drawn = [](FloorOfStrips& floor) {
        bench::DrawnFloor out{[&floor] { sys::SetAppInstance(&floor.host.app); }, {}};
        for (auto& footing : floor.footings) out.members.push_back(footing.get());
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(few), drawn(many));
}

} // namespace

BENCHMARK(BM_StripFootingFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripFootingsInBatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// The walk grows with the square of the count: 10 000 takes minutes, so only 1 000 and 3 000.
BENCHMARK(BM_StripFootingsWalked)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"in a batch, 10 000 over 1 000", "BM_StripFootingsInBatch/10000", "BM_StripFootingsInBatch/1000"},
         {"walked, 3 000 over 1 000", "BM_StripFootingsWalked/3000", "BM_StripFootingsWalked/1000"}});
}
