// The column's support lookup as a calculation run uses it: every column of a floor asks what
// it stands on, 1 000 and 10 000 columns over as many footings (a grid at 6 m, a 1.2 m
// footing under each column). The cached lookup builds its candidate list and their plan
// cells once per run and then looks only at the candidates in the column's cell: it grows
// about linearly (the ratio printed after the rows is about 10 for ten times the columns).
// The direct lookup walks the floor on each call, as it is meant to for single questions,
// and so grows with the square of the columns (about 100): it asks every member for its
// outlines on every call and is measured at 100 and 1 000 columns, since at 10 000 one run
// takes minutes.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace {

using pellimor::testing::Square;
using pellimor::testing::StubMember;

constexpr int kFewColumns = 1000;
constexpr int kManyColumns = 10000;
constexpr int kDirectFewColumns = 100;
constexpr std::uint64_t kFloor = 0x201;
constexpr double kPitch = 6000;

// One floor with n footings and n columns over them, the column points at the centres.
struct Site {
    explicit Site(int n) : project(L"/tmp") {
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        pellimor::InitProjectColumnDefaults(pellimor::CurrentColumnSettings());
        const int side = 100;
        for (int i = 0; i < n; ++i) {
            const double x = (i % side) * kPitch, y = (i / side) * kPitch;
            auto footing = std::make_unique<StubMember>("ZrdFoot");
            footing->outlines = {Square(x - 600, y - 600, 1200)};
            footing->topBottom = std::array<std::int32_t, 2>{0, -800};
            const std::uint64_t handle = 0x10000 + static_cast<std::uint64_t>(i);
            project.document.database.Store(handle, footing.get());
            floor.entities.push_back(handle);
            footings.push_back(std::move(footing));
            auto column = std::make_unique<pellimor::CZhuGouJian>();
            column->SetBlockHandle(kFloor);
            columns.push_back(std::move(column));
            points.push_back({x, y});
        }
    }
    ~Site() { pellimor::ClearSupportCaches(); }

    pellimor::testing::OpenProject project;
    pellimor::testing::ProjectFloor floor;
    std::vector<std::unique_ptr<StubMember>> footings;
    std::vector<std::unique_ptr<pellimor::CZhuGouJian>> columns;
    std::vector<sys::Point2d> points;
};

void BM_CachedSupportBelow(benchmark::State& state) {
    Site site(static_cast<int>(state.range(0)));
    int stamp = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        ++stamp; // a new run rebuilds the candidate list once
        for (std::size_t i = 0; i < site.columns.size(); ++i) {
            int depth = 0;
            if (pellimor::FindSupportBelow(stamp, *site.columns[i], kFloor, site.points[i], {}, &depth, 0) != nullptr)
                ++found;
        }
    }
    if (found != site.columns.size() * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("a column missed its footing");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_DirectSupportInFloor(benchmark::State& state) {
    Site site(static_cast<int>(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < site.columns.size(); ++i) {
            int depth = 0;
            if (pellimor::FindSupportInFloor(*site.columns[i], kFloor, site.points[i], {}, &depth) != nullptr)
                ++found;
        }
    }
    if (found != site.columns.size() * static_cast<std::size_t>(state.iterations()))
        state.SkipWithError("a column missed its footing");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_CachedSupportBelow)
    ->Arg(kFewColumns)
    ->Arg(kManyColumns)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectSupportInFloor)
    ->Arg(kDirectFewColumns)
    ->Arg(kFewColumns)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    auto pair = [](const char* label, const std::string& name) {
        return bench::RatioReporter::Ratio{label, name + "/" + std::to_string(kManyColumns),
                                           name + "/" + std::to_string(kFewColumns)};
    };
    return bench::RunWithRatios(argc, argv,
                                {pair("cached lookup, 10 000 columns / 1 000", "BM_CachedSupportBelow"),
                                 {"direct lookup, 1 000 columns / 100",
                                  "BM_DirectSupportInFloor/" + std::to_string(kFewColumns),
                                  "BM_DirectSupportInFloor/" + std::to_string(kDirectFewColumns)}});
}
