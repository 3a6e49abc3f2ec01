// Roof slabs computing their top bars as the host's batch runs them: n flat slabs 3 m square
// side by side on the current floor, each batch (a new start tick) building the floor's roof
// caches once and every slab laying its bars into entities of the floor. Run at 1 000 and
// 10 000 slabs the time per slab should stay about the same; the ratio of the two rows is
// printed after the table. The floor's roof slabs, and a floor of sloped roofs, drawn in a frame
// in the plan and in 3D grow about tenfold from 1 000 to 10 000 (`growth`, pair by pair).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/floor_bench.h"
#include "bench/member_drawing.h"
#include "bench/ratio_reporter.h"
#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "plugins/korvath/roof/zrd_roof_ban.h"
#include "plugins/korvath/roof/zrd_roof_jig.h"
#include "tolvek/sys/app/app_instance.h"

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

// A floor of sloped roofs 3 m square side by side, each drawn through the jig as a user picks its
// corners, rising 300 across.
struct FloorOfRoofs {
    korvath::drawtest::DrawHost host;
    std::vector<std::unique_ptr<korvath::ZrdRoof>> roofs;

    explicit FloorOfRoofs(int count) {
        for (int i = 0; i < count; ++i) {
            const double x = (i % kAcross) * kSide;
            const double y = (i / kAcross) * kSide;
            auto roof = std::make_unique<korvath::ZrdRoof>();
            korvath::ZrdRoof::ZrdRoofJig jig(*roof);
            jig.AddPoint(sys::Point2d(x, y), 3000);
            jig.AddPoint(sys::Point2d(x + kSide, y), 3000);
            jig.AddPoint(sys::Point2d(x + kSide, y + kSide), 3300);
            jig.AddPoint(sys::Point2d(x, y + kSide), 3300);
            jig.Finish();
            host.database.Place(roof.get(), host.database.floor);
            roofs.push_back(std::move(roof));
        }
    }
};

// Frames of roof slabs and of roofs, in the plan and in 3D, at 1 000 and 10 000 members.
template <typename Floor, typename Members>
bench::DrawnFloor Drawn(Floor& floor, const Members& members) {
    bench::DrawnFloor out{[&floor] { sys::SetAppInstance(&floor.host.app); }, {}};
    for (const auto& member : members) out.members.push_back(member.get());
    return out;
}

void BM_RoofSlabFrameGrowth(benchmark::State& state) {
    FloorOfSlabs few(1000);
    FloorOfSlabs many(10000);
    bench::TimeFrameGrowth(state, Drawn(few, few.slabs), Drawn(many, many.slabs));
}
BENCHMARK(BM_RoofSlabFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_RoofFrameGrowth(benchmark::State& state) {
    FloorOfRoofs few(1000);
    FloorOfRoofs many(10000);
    bench::TimeFrameGrowth(state, Drawn(few, few.roofs), Drawn(many, many.roofs));
}
BENCHMARK(BM_RoofFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);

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
