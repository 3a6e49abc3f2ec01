// Formwork quantities ("计算模板") of one storey at building scale: a grid of columns with KL
// 300×600 beams between them and a slab in every bay, the beams drawn and cut at their supports
// by the beam formwork module, then every member measured by the formwork collector and its
// formulas written, as the host's calculation does. 23 × 23 columns hold 1 012 beams, 72 × 72
// hold 10 224; the calculation must grow about linearly with the storey, so the ratio of the
// two stays near 10 (the goal is at most 11); BM_StoreyFormworkGrowth takes it pair by pair, and
// BM_StoreyBeamFrameGrowth the growth of a frame of the beams, in the plan and in 3D.
//   formwork_storey_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/member_drawing.h"
#include "bench/paired_ratios.h"
#include "bench/ratio_reporter.h"
#include "plugins/zelmont/beam/tests/grid_storey.h"
#include "tolvek/sys/app/app_instance.h"

namespace {

using zelmont::testing::GridStorey;

// One storey per size, built once: drawing it is measured on its own below.
GridStorey& Storey(int columnsPerSide) {
    static std::map<int, std::unique_ptr<GridStorey>> storeys;
    auto& storey = storeys[columnsPerSide];
    if (!storey) storey = std::make_unique<GridStorey>(columnsPerSide);
    return *storey;
}

// The calculation: collect every member's faces, compute the rows, write the formulas.
void BM_StoreyFormwork(benchmark::State& state) {
    GridStorey& storey = Storey(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string report = storey.Report();
        bytes += report.size();
        benchmark::DoNotOptimize(report.data());
    }
    state.counters["beams"] = static_cast<double>(storey.beams.size());
    state.counters["members"] = static_cast<double>(storey.members.size());
}
BENCHMARK(BM_StoreyFormwork)
    ->ArgName("columns")
    ->Arg(23)
    ->Arg(72)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The calculation's growth with the storey, measured pair by pair: each iteration calculates the
// 1 012-beam storey and then the 10 224-beam one, and `growth` is the median of the iterations'
// ratios of the second's time to the first's (`lowest`, `highest` their spread). A virtual
// machine's cores can run half as fast for seconds at a time, which moves the rows above, run
// seconds apart, by more than the growth sought. Each storey's measured calculation follows an
// unmeasured one of its own, so that it finds its storey in the caches, as the rows' runs do,
// not the other storey; the host's application is switched to the storey's own.
void BM_StoreyFormworkGrowth(benchmark::State& state) {
    const auto measured = [](GridStorey& storey) {
        sys::SetAppInstance(&storey.floor.host.app);
        benchmark::DoNotOptimize(storey.Report().data());
        const auto start = std::chrono::steady_clock::now();
        const std::string report = storey.Report();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(report.data());
        return std::chrono::duration<double, std::milli>(end - start).count();
    };
    GridStorey& few = Storey(23);
    GridStorey& many = Storey(72);
    std::vector<double> ratios;
    for (auto _ : state) {
        const double fewMs = measured(few);
        const double manyMs = measured(many);
        ratios.push_back(fewMs > 0 ? manyMs / fewMs : 0);
    }
    bench::SetRatioCounters(state, "growth", ratios);
}
BENCHMARK(BM_StoreyFormworkGrowth)->Iterations(7)->Unit(benchmark::kMillisecond);

// Drawing the storey: every beam finds its columns and neighbouring beams and is cut at them.
void BM_StoreyDrawing(benchmark::State& state) {
    for (auto _ : state) {
        GridStorey storey(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(storey.beams.data());
    }
}
BENCHMARK(BM_StoreyDrawing)
    ->ArgName("columns")
    ->Arg(23)
    ->Arg(72)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A frame of the storey's beams, in the plan and in 3D (their cut solids), at 1 012 and 10 224
// beams, pair by pair: `growth` about 10.1 for the 10.1 times the beams.
void BM_StoreyBeamFrameGrowth(benchmark::State& state) {
    const auto drawn = [](GridStorey& storey) {
        bench::DrawnFloor out{[&storey] { sys::SetAppInstance(&storey.floor.host.app); }, {}};
        for (zelmont::ZrdMBFouces* beam : storey.beams) out.members.push_back(beam);
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(Storey(23)), drawn(Storey(72)));
}
BENCHMARK(BM_StoreyBeamFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"formwork, 10 224 / 1 012 beams", "BM_StoreyFormwork/columns:72", "BM_StoreyFormwork/columns:23"},
         {"drawing, 10 224 / 1 012 beams", "BM_StoreyDrawing/columns:72", "BM_StoreyDrawing/columns:23"}});
}
