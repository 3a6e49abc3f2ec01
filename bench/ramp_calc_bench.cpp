// Ramp slab bar calculation speed: straight ramps of varied length, width and rise (one or
// two pieces), each computing its bar sets, ties and chairs into a transaction that keeps a
// copy of every entity as the database would; reported per ramp. Run at 1 000 and 10 000
// ramps, the time per ramp should stay about the same. A floor of 1 000 or 10 000 ramps drawn in a
// frame, in the plan and in 3D, grows about tenfold (`growth`, pair by pair).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/floor_bench.h"
#include "bench/member_drawing.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/app/app_instance.h"

namespace {

// Ramp i with its first corner at (x, y).
haldric::CPaoDao_GouJian Ramp(int i, double x = 0, double y = 0) {
    haldric::CPaoDao_GouJian ramp;
    const double length = 4000 + (i % 9) * 500;
    const double width = 2400 + (i % 5) * 300;
    ramp.outline = {sys::PolyVertex(x, y), sys::PolyVertex(x + length, y), sys::PolyVertex(x + length, y + width),
                    sys::PolyVertex(x, y + width)};
    const bool twoPieces = i % 2 == 1;
    ramp.centreLine = {sys::PolyVertex(x, y + width / 2)};
    if (twoPieces) ramp.centreLine.emplace_back(x + length / 2, y + width / 2);
    ramp.centreLine.emplace_back(x + length, y + width / 2);
    ramp.trackPoints.resize(ramp.centreLine.size());
    for (std::size_t k = 0; k < ramp.trackPoints.size(); ++k) {
        ramp.trackPoints[k].position = static_cast<double>(k);
        ramp.trackPoints[k].elevation = -static_cast<int>((ramp.trackPoints.size() - 1 - k) * (600 + (i % 4) * 100));
    }
    return ramp;
}

void BM_RampCalculation(benchmark::State& state) {
    korvath::testing::HostFixture host;
    const int count = static_cast<int>(state.range(0));
    std::size_t entities = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            bench::KeepingTransaction t(nullptr, bench::CopyBy::Record);
            haldric::CPaoDao_GouJian ramp = Ramp(i);
            ramp.ComputeRebar(&t, nullptr, nullptr, 0);
            entities += t.kept.size();
        }
    }
    benchmark::DoNotOptimize(entities);
    state.SetItemsProcessed(state.iterations() * count);
}

// 1 000 or 10 000 ramps on one floor, 10 m apart in rows of 100.
struct FloorOfRamps {
    korvath::testing::HostFixture host;
    std::vector<std::unique_ptr<haldric::CPaoDao_GouJian>> ramps;

    explicit FloorOfRamps(int count) {
        for (int i = 0; i < count; ++i) {
            ramps.push_back(std::make_unique<haldric::CPaoDao_GouJian>(Ramp(i, (i % 100) * 10000.0, (i / 100) * 10000.0)));
            bench::StoreOnFloor(host.database, ramps.back().get(), host.floor);
        }
    }

    bench::DrawnFloor Drawn() {
        bench::DrawnFloor out{[this] { sys::SetAppInstance(&host.app); }, {}};
        for (auto& ramp : ramps) out.members.push_back(ramp.get());
        return out;
    }
};

void BM_RampFrameGrowth(benchmark::State& state) {
    FloorOfRamps few(1000);
    FloorOfRamps many(10000);
    bench::TimeFrameGrowth(state, few.Drawn(), many.Drawn());
}

} // namespace

BENCHMARK(BM_RampCalculation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RampFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);
