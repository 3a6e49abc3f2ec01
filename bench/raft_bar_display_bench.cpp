// The raft bar groups' plan annotation and shape sketches as the plan view and the rebar list
// ask for them: 1 000 and 10 000 bar groups of 21 bars, 20 m long with two laps and a square
// leg at each end, in groups per second. Each group is drawn and sketched alone, so the time
// grows linearly with the number of groups.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace {

using nostrel::RaftJoint;
using nostrel::ZrdAddRebar;

// The registrations and the row names built in main both use these two counts, so they change
// together; the labels in main spell the counts out as text and have to be edited by hand.
constexpr int kFewGroups = 1000;
constexpr int kManyGroups = 10000;

// Builds the groups before the timed loops start, so their construction is not measured. Each
// group is a separate heap object, and growth of the vector moves only the pointers.
std::vector<std::unique_ptr<ZrdAddRebar>> MakeBars(int count) {
    std::vector<std::unique_ptr<ZrdAddRebar>> out;
    for (int k = 0; k < count; ++k) {
        auto o = std::make_unique<ZrdAddRebar>();
        o->kindFlags = 2;
        o->label = L"DJ" + std::to_wstring(k + 1);
        o->spec = sys::RebarAltSpacingSpec::FromText(L"C16@200");
        o->barDir = {1, 0, 0};
        o->spreadDir = {0, 1, 0};
        // Groups lie 5000 apart along y and each spreads over 4000, so group 0 covers y 0 to 4000
        // and group 1 starts at 5000, leaving a gap of 1000.
        const double y = k * 5000.0;
        o->firstStart = {0, y, 0};
        // The spread of 4000 at the spacing of 200 in the spec makes 20 steps, hence 21 bars.
        o->lastStart = {0, y + 4000, 0};
        o->firstLength = 20000;
        // The last bar is 60 longer than the first, so the group's bars are not all of one length.
        o->lastLength = 20060;
        ZrdAddRebar::ChildRebar& g = o->defaultGroup;
        const float square = static_cast<float>(std::numbers::pi / 2);
        g.startLegs.segments = {{square, 300, 0}};
        g.endLegs.segments = {{square, 300, 400}};
        RaftJoint lap;
        lap.SetType(1);
        lap.length = 1200;
        lap.position = 9000;
        g.joints = {lap, lap};
        out.push_back(std::move(o));
    }
    return out;
}

class NullShapes final : public sys::ZrRebarBase::Perform {
public:
    // Runs on over all groups and iterations; its value only gives the optimiser a result it has
    // to keep.
    std::size_t vertices = 0;
    void FreeShape(const sys::RebarShapeVertex*, int count, int, int) override { vertices += count; }
    void Polyline(const sys::RebarShapeVertex*, int count, int, int) override { vertices += count; }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int[4], int) override {}
};

void BM_AnnotateRaftBarGroups(benchmark::State& state) {
    nostrel::ReadKorvathVariables(nullptr);
    const auto bars = MakeBars(static_cast<int>(state.range(0)));
    drawtest::RecordingSink sink;
    std::size_t texts = 0;
    for (auto _ : state) {
        for (const auto& o : bars) {
            std::vector<ZrdAddRebar::BarLine> lines;
            // BarLines comes first because DrawPlan takes the lines it fills. The vector is new
            // for each group, so its allocation is part of the measured time.
            o->BarLines(&lines, false);
            o->defaultGroup.DrawPlan(&sink, 0, lines, 0xFC82, 1, false);
            // Read before the clears below, which empty the sink after each group so that the
            // recording does not pile up over the iterations.
            texts += sink.texts.size();
            sink.calls.clear();
            sink.texts.clear();
        }
    }
    benchmark::DoNotOptimize(texts);
    // The benchmark library multiplies the count by the iterations and divides by the time: 1 000
    // groups, 50 iterations and 2 s give 25 000 groups/s.
    state.counters["groups/s"] =
        benchmark::Counter(static_cast<double>(bars.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AnnotateRaftBarGroups)->Arg(kFewGroups)->Arg(kManyGroups)->Unit(benchmark::kMillisecond);

void BM_SketchRaftBarGroups(benchmark::State& state) {
    nostrel::ReadKorvathVariables(nullptr);
    const auto bars = MakeBars(static_cast<int>(state.range(0)));
    NullShapes shapes;
    for (auto _ : state) {
        for (const auto& o : bars)
            o->defaultGroup.DescribeShape(&shapes, 300, 100);
    }
    benchmark::DoNotOptimize(shapes.vertices);
    state.counters["groups/s"] =
        benchmark::Counter(static_cast<double>(bars.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SketchRaftBarGroups)->Arg(kFewGroups)->Arg(kManyGroups)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Builds names such as BM_SketchRaftBarGroups/10000, which must equal the registered ones; an
    // ArgName added to a registration would change its row's name and break the match.
    auto pair = [](const char* label, const std::string& name) {
        return bench::RatioReporter::Ratio{label, name + "/" + std::to_string(kManyGroups),
                                           name + "/" + std::to_string(kFewGroups)};
    };
    return bench::RunWithRatios(argc, argv,
                                {pair("annotation, 10 000 groups / 1 000", "BM_AnnotateRaftBarGroups"),
                                 pair("sketches, 10 000 groups / 1 000", "BM_SketchRaftBarGroups")});
}
