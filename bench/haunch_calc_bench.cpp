// Horizontal haunch calculation speed: a floor of haunches, each beside its column, with slabs
// and the columns of the floor above, every haunch computed into its bars by one calculation
// batch; reported per haunch. At 1 000 and 10 000 haunches the time per haunch should stay
// about the same now that a haunch looks up only the members near it. The walk of the whole
// floor and cache that the index replaced is timed for comparison on the support search alone,
// at 100 and 300 haunches, where it grows faster than the square (haunches x floor members x
// cache size): about 16 s at 1 000 haunches against 60 ms through the index. The batch's growth
// from 1 000 to 10 000 haunches is taken pair by pair (BM_HaunchBatchGrowth), and so are the
// indexed search's (BM_IndexedSupportSearchGrowth) and that of a frame of the floor's haunches,
// in the plan and in 3D (BM_HaunchFrameGrowth).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/member_drawing.h"
#include "bench/paired_ratios.h"
#include "bench/ratio_reporter.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/haunch_support_scan.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/supports/tests/support_member_double.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/draw_prefetch.h"

namespace {

// The frames ask the haunches for what their plans read ahead, as the module has the host do.
[[maybe_unused]] const bool haunchCalcBenchPrefetchRegistered =
    (sys::RegisterDrawPrefetch(&korvath::ZrdSPJY::ClassDesc, &korvath::ZrdSPJY::PrefetchDrawing), true);

constexpr int kFew = 1000;
constexpr int kMany = 10000;
constexpr int kDirectFew = 100;
constexpr int kDirectMany = 300;
constexpr int kPerRow = 100;
constexpr double kPitch = 3000;

using korvath::testing::SupportMemberDouble;

// Haunch i is a 1 m square whose left side lies on a 600 mm column; every fourth cell has a
// slab clear of its haunch, and every cell a column on the floor above.
struct HaunchPlan {
    korvath::testing::HostFixture host;
    korvath::testing::FakeFloor above;
    std::vector<std::unique_ptr<SupportMemberDouble>> members;
    std::vector<std::unique_ptr<korvath::ZrdSPJY>> haunches;

    explicit HaunchPlan(int count) {
        host.database.AddFloor(20, &above);
        for (int i = 0; i < count; ++i) {
            const double x = (i % kPerRow) * kPitch, y = (i / kPerRow) * kPitch;
            Add("CZhuGouJian", x - 600, y, x, y + 600, host.floor);
            if (i % 4 == 0) Add("Gravik", x + 1200, y + 1200, x + 2800, y + 2800, host.floor);
            Add("CZhuGouJian", x + 1500, y - 300, x + 2100, y + 300, above);
            auto haunch = std::make_unique<korvath::ZrdSPJY>();
            haunch->SetOutline({{x, y}, {x + 1000, y}, {x + 1000, y + 1000}, {x, y + 1000}});
            haunch->height = 500;
            haunch->anchorage = L"0";
            haunch->SetMainBarsText(L"4C20");
            host.floor.entities.push_back(host.database.AddObject(haunch.get()));
            haunches.push_back(std::move(haunch));
        }
    }

    void Add(const char* name, double x0, double y0, double x1, double y1,
             korvath::testing::FakeFloor& floor) {
        auto member = std::make_unique<SupportMemberDouble>(name);
        member->outlines = korvath::MemberOutlineList{korvath::testing::Rectangle(x0, y0, x1, y1)};
        member->solid = sys::Bound3d(sys::Point3d{x0, y0, 0}, sys::Point3d{x1, y1, 3000});
        member->grade = 30;
        floor.entities.push_back(host.database.AddObject(member.get()));
        members.push_back(std::move(member));
    }
};

// Each pass is one calculation batch with a stamp of its own, as the batch command runs it.
void BM_HaunchBatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HaunchPlan plan(count);
    int stamp = 0;
    std::size_t bars = 0;
    for (auto _ : state) {
        ++stamp;
        for (const std::unique_ptr<korvath::ZrdSPJY>& haunch : plan.haunches) {
            haunch->ComputeRebar(nullptr, nullptr, nullptr, stamp);
            bars += haunch->bars.size();
        }
    }
    korvath::ResetSupportCache();
    benchmark::DoNotOptimize(bars);
    if (bars == 0) state.SkipWithError("no haunch got its bars");
    state.SetItemsProcessed(state.iterations() * count);
}

// The batch's growth with its floor, measured pair by pair (bench::TimeGrowth): each iteration
// runs the 1 000-haunch floor's batch and then the 10 000-haunch floor's, each after an
// unmeasured batch of its own, with the caches warm and with them emptied; `growth` is the
// median of the iterations' ratios of the second's time to the first's. The two BM_HaunchBatch
// rows run seconds apart, and a virtual machine's cores can run half as fast for seconds at a
// time: their ratio disagrees with this one by more than the growth sought, and is not printed. Both floors live
// side by side, the host's application switched between them.
void BM_HaunchBatchGrowth(benchmark::State& state) {
    HaunchPlan few(kFew);
    HaunchPlan many(kMany);
    int stamp = 0;
    const auto batch = [&stamp](HaunchPlan& plan) {
        return bench::GrowthCase{[&plan] {
                                     sys::SetAppInstance(&plan.host.app);
                                     // The support index is the module's: each floor's batch
                                     // builds its own.
                                     korvath::ResetSupportCache();
                                 },
                                 [&plan, &stamp] {
                                     // A stamp of its own, as the batch command runs it.
                                     ++stamp;
                                     std::size_t bars = 0;
                                     for (const std::unique_ptr<korvath::ZrdSPJY>& haunch : plan.haunches) {
                                         haunch->ComputeRebar(nullptr, nullptr, nullptr, stamp);
                                         bars += haunch->bars.size();
                                     }
                                     return bars;
                                 }};
    };
    bench::TimeGrowth(state, batch(few), batch(many));
    korvath::ResetSupportCache();
}

// The floor's haunches drawn in a frame, in the plan and in 3D, pair by pair, after a batch
// has laid out their bars.
void BM_HaunchFrameGrowth(benchmark::State& state) {
    HaunchPlan few(kFew);
    HaunchPlan many(kMany);
    const auto drawn = [](HaunchPlan& plan) {
        sys::SetAppInstance(&plan.host.app);
        korvath::ResetSupportCache();
        for (const std::unique_ptr<korvath::ZrdSPJY>& haunch : plan.haunches) haunch->ComputeRebar(nullptr, nullptr, nullptr, 1);
        bench::DrawnFloor out{[&plan] { sys::SetAppInstance(&plan.host.app); }, {}};
        for (const std::unique_ptr<korvath::ZrdSPJY>& haunch : plan.haunches) out.members.push_back(haunch.get());
        return out;
    };
    const bench::DrawnFloor fewFloor = drawn(few);
    const bench::DrawnFloor manyFloor = drawn(many);
    bench::TimeFrameGrowth(state, fewFloor, manyFloor);
    korvath::ResetSupportCache();
}

// The support search of every haunch of a batch, through the index or by walks.
void SupportSearch(benchmark::State& state, bool direct) {
    const int count = static_cast<int>(state.range(0));
    HaunchPlan plan(count);
    std::size_t found = 0;
    std::vector<korvath::HaunchSupport*> supports;
    for (auto _ : state) {
        korvath::ResetSupportCache();
        for (const std::unique_ptr<korvath::ZrdSPJY>& haunch : plan.haunches) {
            sys::Bound2d box;
            for (const sys::Point2d& p : haunch->outline)
                box.Extend(p);
            box = box.Inflate(50, 50);
            if (direct)
                korvath::CollectHaunchSupportsDirect(box, &supports);
            else
                korvath::CollectHaunchSupports(*haunch, box, &supports);
            found += supports.size();
        }
    }
    korvath::ResetSupportCache();
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_IndexedSupportSearch(benchmark::State& state) {
    SupportSearch(state, false);
}

// The indexed search's growth pair by pair: each pass a new batch's, its index filed anew.
void BM_IndexedSupportSearchGrowth(benchmark::State& state) {
    HaunchPlan few(kFew);
    HaunchPlan many(kMany);
    std::vector<korvath::HaunchSupport*> supports;
    const auto search = [&supports](HaunchPlan& plan) {
        return bench::GrowthCase{[&plan] {
                                     sys::SetAppInstance(&plan.host.app);
                                     korvath::ResetSupportCache();
                                 },
                                 [&plan, &supports] {
                                     std::size_t found = 0;
                                     for (const std::unique_ptr<korvath::ZrdSPJY>& haunch : plan.haunches) {
                                         sys::Bound2d box;
                                         for (const sys::Point2d& p : haunch->outline)
                                             box.Extend(p);
                                         korvath::CollectHaunchSupports(*haunch, box.Inflate(50, 50), &supports);
                                         found += supports.size();
                                     }
                                     return found;
                                 }};
    };
    bench::TimeGrowth(state, search(few), search(many));
    korvath::ResetSupportCache();
}

void BM_DirectSupportSearch(benchmark::State& state) {
    SupportSearch(state, true);
}

} // namespace

BENCHMARK(BM_HaunchBatch)->Arg(kFew)->Arg(kMany)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HaunchBatchGrowth)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedSupportSearch)->Arg(kFew)->Arg(kMany)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HaunchFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexedSupportSearchGrowth)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectSupportSearch)
    ->Arg(kDirectFew)
    ->Arg(kDirectMany)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    auto pair = [](const char* label, const std::string& name, int many, int few) {
        return bench::RatioReporter::Ratio{label, name + "/" + std::to_string(many),
                                           name + "/" + std::to_string(few)};
    };
    return bench::RunWithRatios(
        argc, argv,
        // The batch's growth is BM_HaunchBatchGrowth's, taken pair by pair: its rows, run
        // seconds apart, are no pair.
        {pair("indexed support search, 10 000 / 1 000", "BM_IndexedSupportSearch", kMany, kFew),
         pair("direct support search, 300 / 100", "BM_DirectSupportSearch", kDirectMany, kDirectFew)});
}
