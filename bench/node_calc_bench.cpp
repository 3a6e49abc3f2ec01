// The shaped-node calculation as a batch runs it: every node computes its longitudinal bars,
// on one floor of 3 m, 1 000 and 10 000 L-shaped nodes in all (3 m by 3 m, four bar dots of
// one bar type, on a grid at 6 m), each with a column around its first vertex that its bars
// anchor into. Within a run the supports come from an index built once per floor, so the
// time grows about linearly (the ratio printed after the rows is about 10). The floor's nodes
// drawn in a frame, in the plan and in 3D, grow about tenfold too (`growth`, pair by pair).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <array>
#include <vector>

#include "bench/member_drawing.h"
#include "bench/ratio_reporter.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_support_index.h"
#include "tolvek/sys/app/app_instance.h"

namespace {

constexpr int kFewNodes = 1000;
constexpr int kManyNodes = 10000;
constexpr std::uint64_t kFloor = 0x201;
constexpr std::uint64_t kFirstMember = 0x10000000; // above the handles the transaction hands out
constexpr double kPitch = 6000;

struct Site {
    // withSection: each node sweeps a section of 300 x 500 along its path, as a drawn node does.
    explicit Site(int n, bool withSection = false) : project(L"/tmp") {
        auto& database = project.document.database;
        project.document.covers[6] = 25;
        project.document.laFactor = 15;
        database.Store(kFloor, &floor);
        database.buildings[0]->floors = {kFloor};
        database.currentFloor = kFloor;
        database.transaction = &transaction;
        for (int i = 0; i < n; ++i) {
            const double x = (i % 100) * kPitch, y = (i / 100) * kPitch;
            auto node = std::make_unique<pellimor::CZaoXingGouJian>();
            node->SetBlockHandle(kFloor);
            node->fields.elevationOffset = -300;
            node->fields.path = {sys::PolyVertex(x, y), sys::PolyVertex(x + 3000, y),
                                 sys::PolyVertex(x + 3000, y + 3000)};
            constexpr float kDots[4][2] = {{50, 50}, {250, 50}, {50, 250}, {250, 250}};
            for (const auto& dot : kDots) node->fields.barDots.emplace_back(dot[0], dot[1], true, sys::GradeDiameter(3, 20));
            if (withSection) {
                const sys::PolyVertex section[] = {{0, 0}, {300, 0}, {300, 500}, {0, 500}};
                node->fields.outline = pellimor::BianKuang_Base(section, 4);
            }
            Store(std::move(node));
            auto column = std::make_unique<pellimor::testing::StubMember>("CZhuGouJian");
            column->topBottom = std::array<std::int32_t, 2>{3000, 0};
            column->outlines = {pellimor::testing::Square(x - 600, y - 100, 600)};
            Store(std::move(column));
        }
    }
    template <typename T> void Store(std::unique_ptr<T> object) {
        const std::uint64_t handle = kFirstMember + objects.size();
        project.document.database.Store(handle, object.get());
        floor.entities.push_back(handle);
        if constexpr (std::is_same_v<T, pellimor::CZaoXingGouJian>) nodes.push_back(object.get());
        objects.push_back(std::move(object));
    }
    ~Site() {
        pellimor::ClearNodeSupportIndex();
        pellimor::ClearCalculationRun();
    }

    pellimor::testing::OpenProject project;
    pellimor::testing::ProjectFloor floor;
    pellimor::testing::InPlaceTransaction transaction{project.document.database};
    std::vector<std::unique_ptr<sys::HandledObject>> objects;
    std::vector<pellimor::CZaoXingGouJian*> nodes;
};

void BM_NodeCalculation(benchmark::State& state) {
    int stamp = 0;
    std::size_t computed = 0, expected = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto site = std::make_unique<Site>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        ++stamp;
        for (pellimor::CZaoXingGouJian* node : site->nodes) node->ComputeRebar(&site->transaction, nullptr, nullptr, stamp);
        state.PauseTiming();
        for (const pellimor::CZaoXingGouJian* node : site->nodes) computed += node->fields.barIds.size() == 2 ? 1 : 0;
        expected += site->nodes.size();
        site.reset();
        state.ResumeTiming();
    }
    if (computed != expected) state.SkipWithError("a node did not get its two bars");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The floor's nodes drawn in a frame, in the plan and in 3D, pair by pair.
void BM_NodeFrameGrowth(benchmark::State& state) {
    Site few(kFewNodes, true);
    Site many(kManyNodes, true);
    const auto drawn = [](Site& site) {
        bench::DrawnFloor out{[&site] { sys::SetAppInstance(&site.project.app); }, {}};
        for (pellimor::CZaoXingGouJian* node : site.nodes) out.members.push_back(node);
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(few), drawn(many));
}
BENCHMARK(BM_NodeFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK(BM_NodeCalculation)
    ->Arg(kFewNodes)
    ->Arg(kManyNodes)
    ->Repetitions(3)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"node calculation, 10 000 nodes / 1 000",
                                  "BM_NodeCalculation/" + std::to_string(kManyNodes),
                                  "BM_NodeCalculation/" + std::to_string(kFewNodes)}});
}
