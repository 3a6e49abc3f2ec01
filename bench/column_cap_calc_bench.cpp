// The column caps' bar generation as the column calculation runs it: every capped column
// makes its cap's bars (the five kinds in turn on a 600x600 column, defaults otherwise) in the
// transaction, on floors of 100 columns each at a 6 m grid, 1 000 and 10 000 columns in all.
// A cap looks for the slab and beams over it among its own floor's members, so with floors of
// one size the time grows about linearly (the ratio printed after the rows is about 10).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace {

constexpr int kFewColumns = 1000;
constexpr int kManyColumns = 10000;
constexpr int kPerFloor = 100;
constexpr std::uint64_t kFirstFloor = 0x200;
constexpr std::uint64_t kFirstColumn = 0x10000000; // above the handles the transaction hands out
constexpr double kPitch = 6000;

struct Site {
    explicit Site(int n) : project(L"/tmp") {
        auto& database = project.document.database;
        database.transaction = &transaction;
        project.document.laeFactor = 40;
        pellimor::InitProjectColumnDefaults(pellimor::CurrentColumnSettings());
        database.buildings[0]->floors.clear();
        for (int f = 0; f * kPerFloor < n; ++f) {
            floors.push_back(std::make_unique<pellimor::testing::ProjectFloor>());
            const std::uint64_t floorId = kFirstFloor + static_cast<std::uint64_t>(f);
            floors.back()->bottomElevation = 3000 * f;
            database.Store(floorId, floors.back().get());
            database.buildings[0]->floors.push_back(floorId);
        }
        for (int i = 0; i < n; ++i) {
            auto column = std::make_unique<pellimor::CZhuGouJian>();
            column->section.name = L"KZ1";
            const sys::PolyVertex outline[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
            column->sectionOutlines.emplace_back(outline, 4);
            const int onFloor = i % kPerFloor;
            column->placement = sys::Matrix44::Translation((onFloor % 10) * kPitch, (onFloor / 10) * kPitch, 0);
            const std::uint64_t floorId = kFirstFloor + static_cast<std::uint64_t>(i / kPerFloor);
            column->SetBlockHandle(floorId);
            const std::uint64_t handle = kFirstColumn + static_cast<std::uint64_t>(i);
            database.Store(handle, column.get());
            floors[static_cast<std::size_t>(i / kPerFloor)]->entities.push_back(handle);
            pellimor::ZhuMao_Data data;
            data.kind = static_cast<std::uint8_t>(i % 5);
            column->cap = pellimor::CZhuMao_ZuJian(data, column.get());
            columns.push_back(std::move(column));
        }
    }

    pellimor::testing::OpenProject project;
    std::vector<std::unique_ptr<pellimor::testing::ProjectFloor>> floors;
    pellimor::testing::InPlaceTransaction transaction{project.document.database};
    std::vector<std::unique_ptr<pellimor::CZhuGouJian>> columns;
};

void BM_CapGeneration(benchmark::State& state) {
    std::size_t capped = 0, expected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto site = std::make_unique<Site>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        for (const auto& column : site->columns) {
            site->project.document.database.currentFloor = column->BlockId();
            column->cap.GenerateRebar(&site->transaction);
        }
        state.PauseTiming();
        for (const auto& column : site->columns) capped += column->cap.rebarIds.empty() ? 0 : 1;
        expected += site->columns.size();
        site.reset();
        state.ResumeTiming();
    }
    if (capped != expected) state.SkipWithError("a cap got no bars");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_CapGeneration)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"column cap generation, 10 000 columns / 1 000",
                                  "BM_CapGeneration/" + std::to_string(kManyColumns),
                                  "BM_CapGeneration/" + std::to_string(kFewColumns)}});
}
