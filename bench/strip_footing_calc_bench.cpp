// Strip footing bar layout speed: footings of varied length and width, flat and stepped,
// each laid out into its main and distribution bar sets and grouped into bar entities, as
// the calculation batch does before storing them; reported per footing. Run at 1 000 and
// 10 000 footings, the time per footing should stay about the same.
#include <benchmark/benchmark.h>

#include <vector>

#include "plugins/korvath/stripfooting/strip_layout.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"

namespace {

void BM_StripFootingLayout(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::size_t entities = 0;
        for (int i = 0; i < count; ++i) {
            korvath::StripFootingParams params;
            params.W1 = static_cast<std::uint16_t>(500 + (i % 7) * 150);
            params.W3 = static_cast<std::uint16_t>(500 + (i % 5) * 200);
            const double length = 3000 + (i % 11) * 900;
            std::vector<sys::Point3d> profile;
            if (i % 4 == 0)
                profile = {{0, 0, 0}, {length / 2, 0, 0}, {length / 2, 0, -500}, {length, 0, -500}};
            korvath::StripLayout layout;
            if (!layout.InitFrom({0, 0, 0}, {length, 0, 0}, params, profile)) continue;
            layout.Layout();
            entities += layout.MakeRebar(0).size() + layout.MakeRebar(1).size();
        }
        benchmark::DoNotOptimize(entities);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_StripFootingLayout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
