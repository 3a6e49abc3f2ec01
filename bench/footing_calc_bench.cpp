// Isolated footing and pile cap bar calculation on a floor as a model holds them: n footings
// or caps in a row, each with a column standing on it and another on the floor above, all
// stored on their floors. Sloped members that have no second tier placed ask for the
// columns standing on them, as the batch's first calculation of such a member does. Run at
// 1 000 and 10 000 members inside a calculation batch, the time per member should stay about
// the same; "walked" runs the same members outside a batch, where each one walks its floor
// and the floor above (the baseline the batch's column index is measured against). The floors'
// drawing, a frame in the plan and one in 3D, grows from 1 000 to 10 000 members about tenfold
// (`growth`, pair by pair), and so does that of the beam and cage pile caps and, in the plan
// (the 3D views draw none), of free-drawn bars.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "bench/floor_bench.h"
#include "bench/member_drawing.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/freebar/zrd_alone.h"
#include "plugins/korvath/footingcalc/register_footing_calculations.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "tolvek/sys/app/app_instance.h"

namespace {

// The footings' ComputeRebar reaches the calculation handed over as the module does.
[[maybe_unused]] const bool footingCalcBenchCalculationRegistered = (korvath::RegisterFootingCalculations(), true);

const sys::ClassDescriptor kColumn{"CZhuGouJian", &sys::Entity::ClassDesc, nullptr};

template <typename Member, typename Params>
struct FloorOfMembers {
    korvath::testing::HostFixture host;
    korvath::testing::FakeFloor above;
    std::vector<std::unique_ptr<Member>> members;
    std::vector<std::unique_ptr<korvath::testing::FakeMember>> columns;

    explicit FloorOfMembers(int count) {
        host.database.AddFloor(20, &above);
        for (int i = 0; i < count; ++i) {
            const double x = (i % 100) * 4000.0;
            const double y = (i / 100) * 4000.0;
            Params params;
            params.flags = korvath::FootingBlock::kSloped | korvath::FootingBlock::kSecondTierUnplaced;
            params.tiers[0] = korvath::FootingTier{x, y, 2400, 2400, 300};
            params.tiers[1] = korvath::FootingTier{0, 0, 0, 0, 300};
            auto member = std::make_unique<Member>(params);
            bench::StoreOnFloor(host.database, member.get(), host.floor);
            members.push_back(std::move(member));
            for (korvath::testing::FakeFloor* floor : {&host.floor, &above}) {
                columns.push_back(std::make_unique<korvath::testing::FakeMember>(
                    &kColumn, sys::Bound2d(sys::Point2d{x + 1000, y + 1000}, sys::Point2d{x + 1400, y + 1400})));
                bench::StoreOnFloor(host.database, columns.back().get(), *floor);
            }
        }
    }

    std::size_t ComputeAll(bool inBatch) {
        return bench::InColumnIndexBatch(inBatch, [&] {
            bench::KeepingTransaction transaction(&host.database);
            for (auto& member : members)
                member->ComputeRebar(&transaction, nullptr, nullptr, 0);
            return transaction.kept.size();
        });
    }
};

template <typename Member, typename Params>
void Run(benchmark::State& state, bool inBatch) {
    FloorOfMembers<Member, Params> floor(static_cast<int>(state.range(0)));
    std::size_t bars = 0;
    for (auto _ : state) bars += floor.ComputeAll(inBatch);
    benchmark::DoNotOptimize(bars);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <typename Member, typename Params>
void FrameGrowth(benchmark::State& state) {
    FloorOfMembers<Member, Params> few(1000);
    FloorOfMembers<Member, Params> many(10000);
    const auto drawn = [](FloorOfMembers<Member, Params>& floor) {
        bench::DrawnFloor out{[&floor] { sys::SetAppInstance(&floor.host.app); }, {}};
        for (auto& member : floor.members) out.members.push_back(member.get());
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(few), drawn(many));
}

// A floor of members of one kind, each made by `make` at its point of a grid at 4 m.
struct FloorOfKind {
    using Make = std::function<std::unique_ptr<sys::Entity>(double x, double y)>;
    korvath::testing::HostFixture host;
    std::vector<std::unique_ptr<sys::Entity>> members;

    FloorOfKind(int count, const Make& make) {
        for (int i = 0; i < count; ++i) {
            members.push_back(make((i % 100) * 4000.0, (i / 100) * 4000.0));
            bench::StoreOnFloor(host.database, members.back().get(), host.floor);
        }
    }
};

void KindFrameGrowth(benchmark::State& state, const FloorOfKind::Make& make) {
    FloorOfKind few(1000, make);
    FloorOfKind many(10000, make);
    const auto drawn = [](FloorOfKind& floor) {
        bench::DrawnFloor out{[&floor] { sys::SetAppInstance(&floor.host.app); }, {}};
        for (auto& member : floor.members) out.members.push_back(member.get());
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(few), drawn(many));
}

// A beam cap 3 m along x.
void BM_PileBeamFrameGrowth(benchmark::State& state) {
    KindFrameGrowth(state, [](double x, double y) {
        auto beam = std::make_unique<korvath::ZrdPileBeam>();
        beam->start = {x, y};
        beam->end = {x + 3000, y};
        return beam;
    });
}

// A cage of the default 1400 mm cube.
void BM_PileCageFrameGrowth(benchmark::State& state) {
    KindFrameGrowth(state, [](double x, double y) {
        korvath::PileCageSettings params;
        params.x = x;
        params.y = y;
        return std::make_unique<korvath::ZrdPileCage>(params);
    });
}

// A bar of 6C25, 3 m along x.
void BM_FreeBarFrameGrowth(benchmark::State& state) {
    KindFrameGrowth(state, [](double x, double y) {
        auto bar = std::make_unique<korvath::ZrdAlone>();
        bar->base = sys::Point3d(x, y, 0);
        bar->vector = sys::Point2d(3000, 0);
        bar->SetSpec(L"6C25", true);
        return bar;
    });
}

void BM_FootingFrameGrowth(benchmark::State& state) { FrameGrowth<korvath::ZrdFoot, korvath::FootingParams>(state); }
void BM_PileCapFrameGrowth(benchmark::State& state) { FrameGrowth<korvath::ZrdPile, korvath::PileCapParams>(state); }

void BM_FootingsInBatch(benchmark::State& state) { Run<korvath::ZrdFoot, korvath::FootingParams>(state, true); }
void BM_FootingsWalked(benchmark::State& state) { Run<korvath::ZrdFoot, korvath::FootingParams>(state, false); }
void BM_PileCapsInBatch(benchmark::State& state) { Run<korvath::ZrdPile, korvath::PileCapParams>(state, true); }
void BM_PileCapsWalked(benchmark::State& state) { Run<korvath::ZrdPile, korvath::PileCapParams>(state, false); }

} // namespace

BENCHMARK(BM_FootingFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PileBeamFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PileCageFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeBarFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PileCapFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FootingsInBatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PileCapsInBatch)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
// The walk grows with the square of the count: 10 000 takes minutes, so only 1 000 and 3 000.
BENCHMARK(BM_FootingsWalked)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PileCapsWalked)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
