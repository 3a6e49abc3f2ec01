// Pile-cap bar calculation speed: rectangular, sloped, beam-type and cage caps of varied
// sizes, each computing its bars into a transaction that takes every bar entity as the
// database would (a copy per entity); reported per cap. Run at 1 000 and 10 000 caps, the
// time per cap should stay about the same.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/floor_bench.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"

namespace {

void BM_PileCapCalculation(benchmark::State& state) {
    korvath::testing::HostFixture host;
    const int count = static_cast<int>(state.range(0));
    std::size_t bars = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            // Keeps a copy of each bar entity until the next cap, as a floor would hold it.
            bench::KeepingTransaction t;
            switch (i % 4) {
            case 0: {
                korvath::PileCapParams p;
                p.tiers[0].length = 1200 + (i % 9) * 200;
                p.tiers[0].width = 1200 + (i % 7) * 200;
                korvath::ZrdPile cap(p);
                cap.ComputeRebar(&t, nullptr, nullptr, 0);
                break;
            }
            case 1: {
                korvath::PileCapParams p = korvath::PileCapParams::ForKind(korvath::FootingBlock::kSloped);
                p.tiers[0].length = 2000 + (i % 5) * 300;
                p.tiers[0].width = 2000;
                p.tiers[1] = korvath::FootingTier{600, 600, 800, 800, 300};
                korvath::ZrdPile cap(p);
                cap.ComputeRebar(&t, nullptr, nullptr, 0);
                break;
            }
            case 2: {
                korvath::ZrdPileBeam cap;
                cap.end = {2000.0 + (i % 11) * 400, 0};
                cap.ComputeRebar(&t, nullptr, nullptr, 0);
                break;
            }
            default: {
                korvath::ZrdPileCage cage;
                cage.params.length = 1400 + (i % 6) * 250;
                cage.ComputeRebar(&t, nullptr, nullptr, 0);
                break;
            }
            }
            bars += t.kept.size();
        }
    }
    benchmark::DoNotOptimize(bars);
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_PileCapCalculation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
