// The door members' calculation as a batch runs it: every sill computes its diagonal bars, its
// stirrups and its horizontal bars, on one floor of 3 m, 1 000 and 10 000 sills in all (2 m
// long, a 400 x 300 section with two bar dots and an open stirrup reaching into the support,
// on a grid at 6 m), each between two columns that its bars run
// into. The ratio printed after the rows shows how the time grows with the member count: the
// support searches look only at the members in the plan cells of the run's index, so it
// should stay near 10. The floor's sills drawn in a frame in the plan and in 3D grow about
// tenfold (`growth`, pair by pair).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "bench/member_drawing.h"
#include "bench/ratio_reporter.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/node/node_support_index.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/door_member_drawing.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/draw_prefetch.h"

namespace {

// The frames ask the sills for their sections ahead, as the module has the host do.
[[maybe_unused]] const bool doorCalcBenchPrefetchRegistered =
    (sys::RegisterDrawPrefetch(&pellimor::CMenKanGouJian::ClassDesc, &pellimor::PrefetchDoorMemberDrawing),
     true);

constexpr int kFewSills = 1000;
constexpr int kManySills = 10000;
constexpr std::uint64_t kFloor = 0x201;
constexpr std::uint64_t kFirstMember = 0x10000000; // above the handles the transaction hands out
constexpr double kPitch = 6000;

struct Site {
    explicit Site(int n) : project(L"/tmp") {
        // The run's index of the last site names members that are gone.
        pellimor::ClearNodeSupportIndex();
        pellimor::ClearCalculationRun();
        pellimor::InitRenFangDefaults(pellimor::CurrentRenFangSettings());
        auto& database = project.document.database;
        database.Store(kFloor, &floor);
        database.buildings[0]->floors = {kFloor};
        database.currentFloor = kFloor;
        database.transaction = &transaction;
        const sys::PolyVertex box[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
        for (int i = 0; i < n; ++i) {
            const double x = (i % 100) * kPitch, y = (i / 100) * kPitch;
            auto sill = std::make_unique<pellimor::CMenKanGouJian>();
            sill->SetBlockHandle(kFloor);
            sill->fields.outline = pellimor::BianKuang_Base(box, 4);
            sill->fields.start = {x, y};
            sill->fields.end = {x + 2000, y};
            sill->fields.diagonalLength = 1100;
            sill->fields.diagonalSpec.count = 2;
            sill->fields.diagonalSpec.SetSpec(3, 16);
            sill->fields.barDots = {pellimor::DianJin_Base(100, 150, false, sys::GradeDiameter(3, 25)),
                                    pellimor::DianJin_Base(300, 150, false, sys::GradeDiameter(3, 25))};
            const sys::PolyVertex stirrup[] = {{100, -160}, {40, -160}, {40, 260}, {360, 260}, {360, -160}, {300, -160}};
            sill->fields.stirrups.emplace_back(stirrup, 6, sys::RebarAltDenseSpacingSpec::FromText(L"C10@100"), 3, 3,
                                               nullptr);
            Store(std::move(sill));
            for (const double from : {x - 600, x + 2000}) {
                auto column = std::make_unique<pellimor::testing::StubMember>("CZhuGouJian");
                column->topBottom = std::array<std::int32_t, 2>{3000, 0};
                column->outlines = {{{from, y - 400}, {from + 600, y - 400}, {from + 600, y + 400}, {from, y + 400}}};
                Store(std::move(column));
            }
        }
    }
    template <typename T> void Store(std::unique_ptr<T> object) {
        const std::uint64_t handle = kFirstMember + objects.size();
        project.document.database.Store(handle, object.get());
        floor.entities.push_back(handle);
        if constexpr (std::is_same_v<T, pellimor::CMenKanGouJian>) sills.push_back(object.get());
        objects.push_back(std::move(object));
    }

    pellimor::testing::OpenProject project;
    pellimor::testing::ProjectFloor floor;
    pellimor::testing::InPlaceTransaction transaction{project.document.database};
    std::vector<std::unique_ptr<sys::HandledObject>> objects;
    std::vector<pellimor::CMenKanGouJian*> sills;
};

void BM_DoorCalculation(benchmark::State& state) {
    std::size_t computed = 0, expected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto site = std::make_unique<Site>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        for (pellimor::CMenKanGouJian* sill : site->sills) sill->ComputeRebar(&site->transaction, nullptr, nullptr, 0);
        state.PauseTiming();
        for (const pellimor::CMenKanGouJian* sill : site->sills)
            computed += sill->fields.straightBarIds.size() == 2 && sill->fields.stirrupBarIds.size() == 1 ? 1 : 0;
        expected += site->sills.size();
        site.reset();
        state.ResumeTiming();
    }
    if (computed != expected) state.SkipWithError("a sill did not get its two bar entities and its stirrup");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor's sills drawn in a frame, in the plan and in 3D, pair by pair.
void BM_DoorFrameGrowth(benchmark::State& state) {
    Site few(kFewSills);
    Site many(kManySills);
    const auto drawn = [](Site& site) {
        bench::DrawnFloor out{[&site] { sys::SetAppInstance(&site.project.app); }, {}};
        for (pellimor::CMenKanGouJian* sill : site.sills) out.members.push_back(sill);
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(few), drawn(many));
}
BENCHMARK(BM_DoorFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK(BM_DoorCalculation)->Arg(kFewSills)->Arg(kManySills)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"door calculation, 10 000 sills / 1 000",
                                  "BM_DoorCalculation/" + std::to_string(kManySills),
                                  "BM_DoorCalculation/" + std::to_string(kFewSills)}});
}
