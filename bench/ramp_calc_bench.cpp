// Ramp slab bar calculation speed: straight ramps of varied length, width and rise (one or
// two pieces), each computing its bar sets, ties and chairs into a transaction that keeps a
// copy of every entity as the database would; reported per ramp. Run at 1 000 and 10 000
// ramps, the time per ramp should stay about the same.
#include <benchmark/benchmark.h>

#include "bench/floor_bench.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace {

haldric::CPaoDao_GouJian Ramp(int i) {
    haldric::CPaoDao_GouJian ramp;
    const double length = 4000 + (i % 9) * 500;
    const double width = 2400 + (i % 5) * 300;
    ramp.outline = {sys::PolyVertex(0, 0), sys::PolyVertex(length, 0), sys::PolyVertex(length, width),
                    sys::PolyVertex(0, width)};
    const bool twoPieces = i % 2 == 1;
    ramp.centreLine = {sys::PolyVertex(0, width / 2)};
    if (twoPieces) ramp.centreLine.emplace_back(length / 2, width / 2);
    ramp.centreLine.emplace_back(length, width / 2);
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

} // namespace

BENCHMARK(BM_RampCalculation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
