// The raft's tie-bar and chair layout as the foundation calculation runs it: 1 000 and 10 000
// rafts of 6 m by 4 m in calculation groups of four, one of which clips the others where it
// overlaps them, tie bars at 400 by 400 and chairs at 1 000, in rafts per second. A raft looks
// only through its own group, so the time grows linearly with the number of rafts.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "plugins/nostrel/raft/foundation_calc_model.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace {

using nostrel::ZrdRaft;

constexpr double kWidth = 6000, kDepth = 4000;
constexpr int kGroup = 4;

std::unique_ptr<ZrdRaft> MakeRaft(double x, double y, bool clips) {
    auto raft = std::make_unique<ZrdRaft>();
    raft->SetOutline({{x, y}, {x + kWidth, y}, {x + kWidth, y + kDepth}, {x, y + kDepth}});
    raft->thickness = 800;
    raft->tieSpacingX = 400;
    raft->tieSpacingY = 400;
    raft->chairSpacing = 1000;
    if (clips) {
        raft->flags |= ZrdRaft::kClipOverlap;
        raft->topOffset = 200;
    }
    return raft;
}

void BM_ComputeTieBars(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<ZrdRaft>> rafts;
    std::vector<std::vector<ZrdRaft*>> groups;
    for (int g = 0; g * kGroup < count; ++g) {
        const double x = (g % 50) * 3 * kWidth, y = (g / 50) * 3 * kDepth;
        std::vector<ZrdRaft*> group;
        for (int k = 0; k < kGroup && g * kGroup + k < count; ++k) {
            // Three side by side, the fourth across the middle of the first two.
            const bool clips = k == 3;
            const double kx = clips ? x + kWidth / 2 : x + k * kWidth;
            const double ky = clips ? y + kDepth / 2 : y;
            rafts.push_back(MakeRaft(kx, ky, clips));
            group.push_back(rafts.back().get());
        }
        groups.push_back(std::move(group));
    }
    nostrel::FoundationCalcModel model;
    model.cover = 40;
    std::size_t bars = 0;
    for (auto _ : state) {
        bars = 0;
        for (const auto& group : groups)
            for (ZrdRaft* raft : group) {
                raft->ComputeTieBars(model, group, 0, nullptr, nullptr);
                std::uint16_t multiplier = 0;
                for (const auto& g : raft->tieBars) bars += static_cast<std::size_t>(g.GetCount(&multiplier, 0));
            }
        benchmark::DoNotOptimize(bars);
    }
    if (bars == 0) state.SkipWithError("no bars were laid");
    state.counters["bars"] = static_cast<double>(bars);
    state.counters["rafts/s"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ComputeTieBars)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
