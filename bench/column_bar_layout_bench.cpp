// The bar layout at 1 000 and 10 000 picked columns: merging the bar lines into stacks and
// ordering the columns for writing back, and the whole build and write-back through the canvas;
// the growth of both from 1 000 to 10 000 columns pair by pair (`growth`, about 10).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/paired_ratios.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/layout/czong_jin_pai_bu_tu.h"
#include "plugins/pellimor/layout/zjpbt_stack_list.h"
#include "plugins/pellimor/layout/zjpbt_write_back.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/app/app_instance.h"

namespace {

std::vector<pellimor::ZjpbtSegmentList> PickedColumns(int columns) {
    constexpr int kFloors = 10;
    std::vector<pellimor::ZjpbtSegmentList> lists;
    for (int c = 0; c < columns; ++c) {
        const int tower = c / kFloors;
        for (int bar = 0; bar < 4; ++bar) {
            pellimor::ZjpbtSegmentList list;
            for (int f = 0; f < kFloors; ++f) {
                pellimor::Zjpbt_Segment s;
                s.bar = sys::GradeDiameter(3, 25);
                s.bottom = f * 3000;
                s.top = (f + 1) * 3000 + tower; // towers differ, so their lines stay apart
                s.columnBottom = s.bottom;
                s.columnTop = s.top;
                s.columnIds = {static_cast<std::uint64_t>(tower * kFloors + f + 1)};
                s.sectionPositions = {sys::Point2d{bar * 100.0, 0}};
                list.push_back(std::move(s));
            }
            lists.push_back(std::move(list));
        }
    }
    return lists;
}

void BM_MergeAndOrderLayout(benchmark::State& state) {
    const auto picked = PickedColumns(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // The copy of the picked lists is the harness's, not the layout's: hundreds of thousands
        // of small vectors whose allocation (and, under the sanitizers, fresh pages) grew faster
        // than the merge itself and hid its linear cost.
        state.PauseTiming();
        auto lists = picked;
        state.ResumeTiming();
        pellimor::MergeEqualStacks(lists);
        benchmark::DoNotOptimize(pellimor::WriteBackOrder(lists));
        state.PauseTiming();
        lists = {};
        state.ResumeTiming();
    }
}

// One floor of n columns, each with a body bar of four corner points: the layout of all of
// them picked is built on a canvas and written back into every column.
struct PickedSite {
    explicit PickedSite(int n) : project(L"/tmp") {
        constexpr std::uint64_t kFloor = 0x201;
        auto& db = project.document.database;
        db.Store(kFloor, &floor);
        db.buildings[0]->floors = {kFloor};
        db.currentFloor = kFloor;
        db.transaction = &transaction;
        pellimor::InitProjectColumnDefaults(pellimor::CurrentColumnSettings());
        for (int i = 0; i < n; ++i) {
            auto column = std::make_unique<pellimor::CZhuGouJian>();
            column->SetBlockHandle(kFloor);
            column->placement = sys::Matrix44::Translation((i % 100) * 6000.0, (i / 100) * 6000.0, 0);
            auto bar = std::make_unique<pellimor::CZhuJin_GangJin>();
            const std::uint64_t columnId = 0x100000 + 2 * static_cast<std::uint64_t>(i);
            bar->SetOwnerId(columnId);
            bar->barSet.isDowel = false;
            bar->barSet.gradeDiameter = sys::GradeDiameter(3, 25);
            for (const sys::Point2d& p : {sys::Point2d{50, 50}, {550, 50}, {550, 550}, {50, 550}}) {
                pellimor::ZhuJinRun run;
                run.position = p;
                run.bottom = 500;
                run.top = 500;
                bar->runs.push_back(run);
            }
            db.Store(columnId, column.get());
            db.Store(columnId + 1, bar.get());
            column->barRebarIds = {columnId + 1};
            picked.push_back(column.get());
            columns.push_back(std::move(column));
            bars.push_back(std::move(bar));
        }
    }

    // The commit's part, outside the timing: the bars a write-back erased leave the database, so
    // that every pass finds the model as the first did.
    void DropErased() {
        std::vector<std::unique_ptr<sys::HandledObject>> live;
        for (auto& object : transaction.added) {
            if (object->IsErased())
                project.document.database.objects.erase(object->Handle());
            else
                live.push_back(std::move(object));
        }
        transaction.added = std::move(live);
    }

    pellimor::testing::OpenProject project;
    pellimor::testing::ProjectFloor floor;
    pellimor::testing::InPlaceTransaction transaction{project.document.database};
    std::vector<std::unique_ptr<pellimor::CZhuGouJian>> columns;
    std::vector<std::unique_ptr<pellimor::CZhuJin_GangJin>> bars;
    std::vector<const pellimor::CZhuGouJian*> picked;
};

void BM_BuildAndWriteBackLayout(benchmark::State& state) {
    PickedSite site(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        pellimor::CZongJinPaiBuTu canvas;
        canvas.BuildLayout(site.picked);
        pellimor::WriteLayoutToColumns(canvas.StackSegments(), site.project.document.database);
    }
}

void BM_MergeAndOrderGrowth(benchmark::State& state) {
    const auto fewPicked = PickedColumns(1000);
    const auto manyPicked = PickedColumns(10000);
    std::vector<pellimor::ZjpbtSegmentList> lists;
    // The copy of the picked lists is the harness's, made before each pass.
    const auto layout = [&lists](const std::vector<pellimor::ZjpbtSegmentList>& picked) {
        return bench::GrowthCase{[&lists, &picked] { lists = picked; },
                                 [&lists] {
                                     pellimor::MergeEqualStacks(lists);
                                     return pellimor::WriteBackOrder(lists).size();
                                 }};
    };
    bench::TimeGrowth(state, layout(fewPicked), layout(manyPicked));
}

void BM_BuildAndWriteBackGrowth(benchmark::State& state) {
    PickedSite few(1000);
    PickedSite many(10000);
    const auto build = [](PickedSite& site) {
        return bench::GrowthCase{[&site] {
                                     sys::SetAppInstance(&site.project.app);
                                     site.DropErased();
                                 },
                                 [&site] {
                                     pellimor::CZongJinPaiBuTu canvas;
                                     canvas.BuildLayout(site.picked);
                                     pellimor::WriteLayoutToColumns(canvas.StackSegments(),
                                                                    site.project.document.database);
                                     return canvas.StackSegments().size();
                                 }};
    };
    bench::TimeGrowth(state, build(few), build(many));
}

} // namespace

BENCHMARK(BM_MergeAndOrderGrowth)->Iterations(9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndWriteBackGrowth)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MergeAndOrderLayout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndWriteBackLayout)->Arg(1000)->Arg(10000)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
