// Raft foundation model speed: a floor of square raft slabs, every other one stepped down,
// with a sump pit in every tenth slab; the solid builder pairs the slabs that meet (through
// its plan grid) and places the pits, and the edge-bar calculation lays the pit-mouth bars and
// groups them into sets. Without a solid factory no faces exist, as with the host's. Run at
// 1 000 and 10 000 slabs, the time per slab should stay about the same; BM_RaftRebarGrowth takes
// the edge bars' growth pair by pair (`growth`, about 10).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/paired_ratios.h"
#include "plugins/korvath/basemodel/foundation_solid_builder.h"
#include "plugins/korvath/basemodel/raft_rebar_calculation.h"
#include "plugins/korvath/basemodel/zrd_basic_model_class.h"
#include "plugins/korvath/foundation/raft_params.h"
#include "plugins/korvath/foundation/sump_pit_params.h"

namespace {

constexpr int kColumns = 100;
constexpr double kSize = 4000.0;

// `depths` (when given) are taken by the pits in turn, so that their edges lay different
// numbers of mouth bars.
korvath::ZrdBasicModelClass Floor(int count, const std::vector<int>& depths = {}) {
    korvath::ZrdBasicModelClass model;
    const int rows = (count + kColumns - 1) / kColumns;
    model.outline = {{0, 0}, {kColumns * kSize, 0}, {kColumns * kSize, rows * kSize}, {0, rows * kSize}};
    for (int i = 0; i < count; ++i) {
        const double x = (i % kColumns) * kSize;
        const double y = (i / kColumns) * kSize;
        korvath::RaftParams slab;
        for (const auto& [px, py] : {std::pair{x, y}, {x + kSize, y}, {x + kSize, y + kSize}, {x, y + kSize}}) {
            korvath::RaftVertex v;
            v.x = px;
            v.y = py;
            slab.outline.push_back(v);
        }
        slab.levelOffset = ((i % kColumns) + (i / kColumns)) % 2 == 0 ? 0 : -200;
        slab.thickness = 600;
        model.slabs.push_back(slab);
        if (i % 10 == 0) {
            korvath::SumpPitParams pit;
            for (const auto& [px, py] : {std::pair{x + 1000, y + 1000}, {x + 2000, y + 1000}, {x + 2000, y + 2000},
                                         {x + 1000, y + 2000}}) {
                korvath::SumpPitVertex v;
                v.x = px;
                v.y = py;
                pit.outline.push_back(v);
            }
            pit.mouthBars.Set(3, 14, 200);
            if (!depths.empty()) pit.SetDepth(depths[model.pits.size() % depths.size()]);
            model.pits.push_back(pit);
        }
    }
    model.topCover = model.bottomCover = model.sideCover = 40;
    return model;
}

void BM_FoundationSolidBuilder(benchmark::State& state) {
    const korvath::ZrdBasicModelClass model = Floor(static_cast<int>(state.range(0)));
    const int covers[3] = {40, 40, 40};
    for (auto _ : state) {
        korvath::FoundationSolidBuilder builder(model, covers);
        benchmark::DoNotOptimize(builder.items.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_RaftRebarCalculation(benchmark::State& state) {
    const korvath::ZrdBasicModelClass model = Floor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        korvath::RaftRebarCalculation calculation(model, nullptr);
        calculation.Layout(L"0");
        benchmark::DoNotOptimize(calculation.Sets().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// One raft bar calculation over the floors of 1 000 and 10 000 members, timed in pairs.
void TimeRaftRebarGrowth(benchmark::State& state, const std::vector<int>& depths) {
    const korvath::ZrdBasicModelClass few = Floor(1000, depths);
    const korvath::ZrdBasicModelClass many = Floor(10000, depths);
    const auto pass = [](const korvath::ZrdBasicModelClass& model) {
        return [&model] {
            korvath::RaftRebarCalculation calculation(model, nullptr);
            calculation.Layout(L"0");
            return calculation.Sets().size();
        };
    };
    bench::TimeGrowth(state, {nullptr, pass(few)}, {nullptr, pass(many)});
}

void BM_RaftRebarGrowth(benchmark::State& state) {
    TimeRaftRebarGrowth(state, {});
}

// BM_RaftRebarGrowth over pits of three depths in turn (8, 6 and 4 mouth bars an edge at 200
// spacing), so that a deeper edge's bars pass the sequence numbers where shallower edges' runs
// ended.
void BM_RaftRebarMixedPitsGrowth(benchmark::State& state) {
    TimeRaftRebarGrowth(state, {1500, 1100, 700});
}

} // namespace

BENCHMARK(BM_FoundationSolidBuilder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaftRebarCalculation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaftRebarGrowth)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaftRebarMixedPitsGrowth)->Iterations(9)->Unit(benchmark::kMillisecond);
