// The column calculation as a batch runs it: every column computes its bars, stirrup sets and
// links, the lower floor first, on two floors of 3 m with half the columns on each (a grid at
// 6 m, a 600x600 KZ with four corner bars and a hoop), 1 000 and 10 000 columns in all. Each
// column looks for the columns below and above it and for the members of the other modules
// around it; within a run these come from lists and plan cells built once per floor, so the
// time grows about linearly (the ratio printed after the rows is about 10). The lower floor's
// columns, 1 000 and 10 000 of them with a roof over every hundredth, drawn in a frame in the
// plan and in 3D grow about tenfold (`growth`, pair by pair), each frame the first after an
// edit, so that it makes the floor's index of the roofs anew.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/member_drawing.h"
#include "bench/ratio_reporter.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/columncalc/register_column_calculation.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/schematics/connection_schematic_file.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/draw_prefetch.h"

namespace {

// The columns' ComputeRebar reaches the calculation handed over as the module does.
[[maybe_unused]] const bool columnCalcBenchCalculationRegistered = (pellimor::RegisterColumnCalculation(), true);
// The frames ask the columns for their outlines ahead, as the module has the host do.
[[maybe_unused]] const bool columnCalcBenchPrefetchRegistered =
    (sys::RegisterDrawPrefetch(&pellimor::CZhuGouJian::ClassDesc, &pellimor::CZhuGouJian::PrefetchDrawing),
     true);

constexpr int kFewColumns = 1000;
constexpr int kManyColumns = 10000;
constexpr std::uint64_t kLower = 0x201, kUpper = 0x202;
constexpr std::uint64_t kFirstColumn = 0x10000000; // above the handles the transaction hands out
constexpr double kPitch = 6000;

std::unique_ptr<pellimor::CZhuGouJian> MakeColumn(std::uint64_t floor, double x, double y) {
    auto column = std::make_unique<pellimor::CZhuGouJian>();
    column->section.name = L"KZ1";
    column->columnType = 3;
    const sys::PolyVertex outline[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
    column->sectionOutlines.emplace_back(outline, 4);
    const sys::PolyVertex hoop[] = {{40, 40}, {560, 40}, {560, 560}, {40, 560}, {40, 40}};
    sys::RebarAltDenseSpacingSpec notation;
    notation.SetSpecs(3, 10, 0);
    notation.SetSpacings(100, 200);
    column->sectionStirrups.emplace_back(hoop, 5, notation, 3, 3, nullptr);
    column->section.stirrupSpec = notation;
    const float corners[4][2] = {{50, 50}, {550, 50}, {550, 550}, {50, 550}};
    for (int i = 0; i < 4; ++i)
        column->sectionBarDots.emplace_back(corners[i][0], corners[i][1], i % 2 == 0, sys::GradeDiameter(3, 25));
    column->placement = sys::Matrix44::Translation(x, y, 0);
    column->SetBlockHandle(floor);
    return column;
}

// Two floors with n / 2 columns each, every upper column over a lower one.
struct Site {
    explicit Site(int n) : project(L"/tmp") {
        auto& database = project.document.database;
        upper.bottomElevation = 3000;
        database.Store(kLower, &lower);
        database.Store(kUpper, &upper);
        database.buildings[0]->floors = {kLower, kUpper};
        database.transaction = &transaction;
        pellimor::InitProjectColumnDefaults(pellimor::CurrentColumnSettings());
        pellimor::ClearConnectionSchematics();
        const int perFloor = n / 2;
        for (int f = 0; f < 2; ++f)
            for (int i = 0; i < perFloor; ++i) {
                const std::uint64_t floor = f == 0 ? kLower : kUpper;
                columns.push_back(MakeColumn(floor, (i % 100) * kPitch, (i / 100) * kPitch));
                const std::uint64_t handle = kFirstColumn + columns.size();
                database.Store(handle, columns.back().get());
                (f == 0 ? lower : upper).entities.push_back(handle);
            }
    }

    // A roof at 2 800 over every hundredth column of the lower floor.
    void AddRoofs() {
        for (std::size_t i = 0; i < columns.size(); i += 100) {
            if (columns[i]->BlockId() != kLower) continue;
            const sys::Point2d at = columns[i]->placement.TransformPoint2d(sys::Point2d(0, 0));
            auto roof = std::make_unique<pellimor::testing::StubMember>("ZrdRoof");
            roof->outlines = {pellimor::testing::Square(at.x - 500, at.y - 500, 1600)};
            roof->elevations = sys::Point3d(0, 0, 2800);
            const std::uint64_t handle = kFirstColumn + columns.size() + 1 + roofs.size();
            project.document.database.Store(handle, roof.get());
            lower.entities.push_back(handle);
            roofs.push_back(std::move(roof));
        }
    }
    ~Site() {
        pellimor::ClearSupportCaches();
        pellimor::ClearConnectionSchematics();
    }

    pellimor::testing::OpenProject project;
    pellimor::testing::ProjectFloor lower, upper;
    pellimor::testing::InPlaceTransaction transaction{project.document.database};
    std::vector<std::unique_ptr<pellimor::CZhuGouJian>> columns;
    std::vector<std::unique_ptr<pellimor::testing::StubMember>> roofs;
};

void BM_ColumnCalculation(benchmark::State& state) {
    int stamp = 0;
    std::size_t linked = 0, expected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto site = std::make_unique<Site>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        ++stamp;
        for (const auto& column : site->columns) {
            site->project.document.database.currentFloor = column->BlockId();
            column->ComputeRebar(&site->transaction, nullptr, nullptr, stamp);
        }
        state.PauseTiming();
        for (const auto& column : site->columns) linked += column->barRebarIds.empty() ? 0 : 1;
        expected += site->columns.size();
        site.reset();
        state.ResumeTiming();
    }
    if (linked != expected) state.SkipWithError("a column got no bars");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The lower floor's columns drawn in a frame, in the plan and in 3D, pair by pair: sites of 2 000
// and 20 000 columns hold 1 000 and 10 000 on it.
void BM_ColumnFrameGrowth(benchmark::State& state) {
    Site few(2 * kFewColumns);
    Site many(2 * kManyColumns);
    const auto drawn = [](Site& site) {
        site.AddRoofs();
        bench::DrawnFloor out{[&site] {
                                  sys::SetAppInstance(&site.project.app);
                                  site.project.document.database.currentFloor = kLower;
                                  ++site.project.document.databaseChanges;
                              },
                              {}};
        for (const auto& column : site.columns)
            if (column->BlockId() == kLower) out.members.push_back(column.get());
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(few), drawn(many));
}
BENCHMARK(BM_ColumnFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK(BM_ColumnCalculation)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"column calculation, 10 000 columns / 1 000",
                                  "BM_ColumnCalculation/" + std::to_string(kManyColumns),
                                  "BM_ColumnCalculation/" + std::to_string(kFewColumns)}});
}
