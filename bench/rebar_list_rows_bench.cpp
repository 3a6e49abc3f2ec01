// Rebar list print speed: the print rows of 1 000 and 10 000 picked members (beams of 8 bars,
// a tenth of them with couplers, labels repeating so that equal members merge into groups),
// and the cover's joint table over those rows. Both should grow about linearly; the rows' growth
// is also taken pair by pair (`growth`, about 10).
//   rebar_list_rows_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/paired_ratios.h"
#include "host/print/print_joint_rows.h"
#include "host/print/print_rows.h"
#include "host/quantity/tests/list_test_members.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace {

using listtest::ListBar;
using listtest::ListMember;

// n beams; member m is labelled KL(m % 200 + 1) and every fifth label's bars differ, so the
// groups are neither all alike nor all distinct.
std::vector<std::uint64_t> Beams(sys::InDatabase& db, int n) {
    std::vector<std::uint64_t> ids;
    ids.reserve(static_cast<std::size_t>(n));
    for (int m = 0; m < n; ++m) {
        auto member = std::make_unique<ListMember>((L"KL" + std::to_wstring(m % 200 + 1)).c_str(), L"梁");
        for (int b = 0; b < 8; ++b) {
            auto bar = std::make_unique<ListBar>(0, b % 2 ? L"C25" : L"A8", 4 + b, 3000 + 100 * b, L"");
            if (m % 5 == 0) bar->length += static_cast<std::uint32_t>(m);
            if (m % 10 == 0 && b == 0) {
                sys::RebarShapeVertex ends[2] = {};
                ends[0].flags = static_cast<std::uint16_t>(ui::kEndCoupler << 3);
                ends[0].length = 6000;
                bar->shape.assign(ends, ends + 2);
            }
            member->bars.push_back(db.AllocHandle(std::move(bar)));
        }
        ids.push_back(db.AllocHandle(std::move(member)));
    }
    return ids;
}

void BM_PrintRowsOfPickedMembers(benchmark::State& state) {
    sys::InDatabase db(nullptr);
    const std::vector<std::uint64_t> ids = Beams(db, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        host::print::PrintRowSet set;
        set.memberIds = ids;
        set.CollectMembers(&db);
        benchmark::DoNotOptimize(set.rows.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PrintRowsOfPickedMembers)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_PrintRowsGrowth(benchmark::State& state) {
    sys::InDatabase fewDb(nullptr);
    sys::InDatabase manyDb(nullptr);
    const std::vector<std::uint64_t> few = Beams(fewDb, 1000);
    const std::vector<std::uint64_t> many = Beams(manyDb, 10000);
    const auto pass = [](sys::InDatabase& db, const std::vector<std::uint64_t>& ids) {
        return [&db, &ids] {
            host::print::PrintRowSet set;
            set.memberIds = ids;
            set.CollectMembers(&db);
            return set.rows.size();
        };
    };
    bench::TimeGrowth(state, {nullptr, pass(fewDb, few)}, {nullptr, pass(manyDb, many)});
}
BENCHMARK(BM_PrintRowsGrowth)->Iterations(7)->Unit(benchmark::kMillisecond);

void BM_CoverJointTable(benchmark::State& state) {
    sys::InDatabase db(nullptr);
    host::print::PrintRowSet set;
    set.memberIds = Beams(db, static_cast<int>(state.range(0)));
    set.CollectMembers(&db);
    for (auto _ : state) {
        const host::print::CoverService::Rows joints = host::print::PrintJointRows(set.rows, nullptr);
        benchmark::DoNotOptimize(joints.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CoverJointTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

