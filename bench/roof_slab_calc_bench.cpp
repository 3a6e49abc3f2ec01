// Roof slabs computing their top bars as the host's batch runs them: n flat slabs 3 m square
// side by side on the current floor, each batch (a new start tick) building the floor's roof
// caches once and every slab laying its bars into entities of the floor. Run at 1 000 and
// 10 000 slabs the time per slab should stay about the same; the ratio of the two rows is
// printed after the table.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/floor_bench.h"
#include "bench/ratio_reporter.h"
#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/zrd_roof_ban.h"

namespace {

constexpr double kSide = 3000;
constexpr int kAcross = 100;

struct FloorOfSlabs {
    korvath::drawtest::DrawHost host;
    std::vector<std::unique_ptr<korvath::ZrdRoofBan>> slabs;
    int tick = 0;

    explicit FloorOfSlabs(int count) {
        host.database.hasUpper = false;
        for (int i = 0; i < count; ++i) {
            const double x = (i % kAcross) * kSide;
            const double y = (i / kAcross) * kSide;
            const std::vector<sys::Point3d> outline = {
                {x, y, 3000}, {x + kSide, y, 3000}, {x + kSide, y + kSide, 3000}, {x, y + kSide, 3000}};
            slabs.push_back(std::make_unique<korvath::ZrdRoofBan>(korvath::RoofSlabBarSet{}, outline));
            host.database.Place(slabs.back().get(), host.database.floor);
        }
    }

    std::size_t ComputeAll() {
        ++tick;
        std::size_t entities = 0;
        for (auto& slab : slabs) {
            slab->ComputeRebar(&host.database, nullptr, nullptr, tick);
            entities += slab->rebarIds.size();
        }
        return entities;
    }

    // The commit's part, outside the timing: the erased bar entities leave the database and
    // the floor, so that every batch starts from the same model.
    void DropErased() {
        std::vector<std::uint64_t> kept;
        for (const std::uint64_t id : host.database.floor.entities) {
            const auto it = host.database.objects.find(id);
            if (it != host.database.objects.end() && it->second->IsErased()) {
                host.database.objects.erase(it);
                continue;
            }
            kept.push_back(id);
        }
        host.database.floor.entities = std::move(kept);
    }
};

void BM_RoofSlabCalculation(benchmark::State& state) {
    FloorOfSlabs floor(static_cast<int>(state.range(0)));
    bench::TimeRecomputedBatch(state, floor, "slabs/s", "no bar entities were stored");
    korvath::ClearRoofMemberCache();
}
BENCHMARK(BM_RoofSlabCalculation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(
        argc, argv,
        {{"10 000 over 1 000 slabs", "BM_RoofSlabCalculation/10000", "BM_RoofSlabCalculation/1000"}});
}
