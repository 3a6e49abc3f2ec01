// Working out where a batch of slabs takes its bars: 1 000 and 10 000 slabs of 4 m, every
// other one with an opening so that its bars are scanned, each planned in both directions with
// its distribution and temperature bars from top bars on its four edges, in slabs per second.
// Each slab is planned on its own, so the time grows linearly with the number of slabs.
#include <benchmark/benchmark.h>

#include <vector>

#include "plugins/gravik/placement/distribution_bars.h"
#include "plugins/gravik/placement/slab_bar_ranges.h"

namespace {

constexpr double kPitch = 4200;
constexpr double kSide = 4000;

void BM_PlanSlabBatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    gravik::DistributionInputs inputs;
    inputs.distributionNotation = L"C6@250";
    inputs.temperatureNotation = L"C8@200";
    inputs.distributionLap = 150;
    inputs.temperatureLap = 240;
    for (auto _ : state) {
        std::size_t groups = 0;
        for (int i = 0; i < count; ++i) {
            const double x = (i % 100) * kPitch, y = (i / 100) * kPitch;
            const std::vector<sys::Point2d> outline{{x, y}, {x + kSide, y}, {x + kSide, y + kSide}, {x, y + kSide}};
            const bool opening = i % 2 == 1;
            std::vector<gravik::OpeningRing> openings;
            if (opening)
                openings.push_back({{x + 1500, y + 1500}, {x + 2500, y + 1500}, {x + 2500, y + 2500}, {x + 1500, y + 2500}});
            const auto analysis = gravik::AnalyseSlabOutline(outline, opening, {x + kSide / 2, y + 100});
            const auto plan = gravik::PlanSlabBars(analysis, 200, 100, 200, 100, openings);
            const std::vector<sys::Segment2d> top{{{x + 2000, y - 300}, {x + 2000, y + 1000}},
                                                  {{x + kSide + 300, y + 2000}, {x + kSide - 1000, y + 2000}},
                                                  {{x + 2000, y + kSide + 300}, {x + 2000, y + kSide - 1000}},
                                                  {{x - 300, y + 2000}, {x + 1000, y + 2000}}};
            const auto holds = [&](const sys::Point2d& p) {
                return p.x >= x && p.x <= x + kSide && p.y >= y && p.y <= y + kSide;
            };
            const auto extra = gravik::PlanDistributionBars(outline, top, holds, inputs);
            groups += plan.rangesA.size() + plan.rangesB.size() + extra.size();
        }
        benchmark::DoNotOptimize(groups);
    }
    state.counters["slabs"] = count;
    state.counters["slabs/s"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_PlanSlabBatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
