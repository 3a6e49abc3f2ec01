// Placing slab bars by batch as 单选布置 does it for each slab in turn: 1 000 and 10 000 slabs
// of 4 m in floors of 10 x 10, every other one with an opening so that its bars are scanned.
// Each slab is one transaction that first removes the slab's earlier groups (a walk over its
// own floor) and then creates a group per range in both directions, laying out its joints.
// The floors are of one size, so the time grows with their number, linearly; the growth from
// 1 000 to 10 000 slabs is also taken pair by pair (`growth`, about 10), each pass after one that
// laid the bars it removes. The host's database double is hashed, as the program's handle table.
// A floor of 1 000 or 10 000 slabs drawn in a frame, in the plan and in 3D, grows about tenfold
// (`growth`, pair by pair).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/member_drawing.h"
#include "bench/paired_ratios.h"
#include "plugins/gravik/commands/single_slab_bars.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/db/transaction.h"

namespace {

using gravik::testing::SlabHost;

constexpr double kPitch = 4200;
constexpr double kSide = 4000;
constexpr int kRow = 10;

struct Floor {
    std::uint64_t id = 0;
    std::vector<std::uint64_t> slabs;
};

// `count` slabs in rows of `row`.
Floor BuildFloor(SlabHost& host, std::uint64_t id, int count = kRow * kRow, int row = kRow) {
    if (id != SlabHost::kFloor) host.database.AddFloor(id, 3000);
    Floor floor{id, {}};
    for (int i = 0; i < count; ++i) {
        const double x = (i % row) * kPitch, y = (i / row) * kPitch;
        const sys::Point2d points[] = {{x, y}, {x + kSide, y}, {x + kSide, y + kSide}, {x, y + kSide}};
        auto slab = std::make_unique<gravik::Gravik>(points, 4, false);
        slab->SetThickness(120);
        slab->SetNumber(L"B1");
        if (i % 2 == 1)
            slab->Openings().push_back({sys::PolyVertex(x + 1500, y + 1500), sys::PolyVertex(x + 2500, y + 1500),
                                        sys::PolyVertex(x + 2500, y + 2500), sys::PolyVertex(x + 1500, y + 2500)});
        floor.slabs.push_back(host.database.Put(std::move(slab), id));
    }
    return floor;
}

void BM_PlaceSlabBarsBatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    SlabHost host;
    std::vector<Floor> floors;
    for (int made = 0; made < count; made += kRow * kRow)
        floors.push_back(BuildFloor(host, SlabHost::kFloor + floors.size()));
    for (auto _ : state) {
        for (const Floor& floor : floors) {
            host.database.currentFloor = floor.id;
            sys::BlockTable* table = gravik::FloorObject(0);
            for (const std::uint64_t id : floor.slabs) {
                sys::Transaction* transaction = host.database.BeginTransaction();
                auto* slab = static_cast<gravik::Gravik*>(transaction->GetObject(id, true));
                gravik::PlaceSlabBars(table, transaction, &host.database, *slab, false, slab->LabelPoint());
                transaction->Commit();
            }
        }
    }
    state.counters["slabs"] = count;
    state.counters["slabs/s"] = benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate);
}

// Every slab of the floors placed, as one pass of the batch does.
std::size_t PlaceAll(SlabHost& host, const std::vector<Floor>& floors) {
    std::size_t placed = 0;
    for (const Floor& floor : floors) {
        host.database.currentFloor = floor.id;
        sys::BlockTable* table = gravik::FloorObject(0);
        for (const std::uint64_t id : floor.slabs) {
            sys::Transaction* transaction = host.database.BeginTransaction();
            auto* slab = static_cast<gravik::Gravik*>(transaction->GetObject(id, true));
            gravik::PlaceSlabBars(table, transaction, &host.database, *slab, false, slab->LabelPoint());
            transaction->Commit();
            ++placed;
        }
    }
    return placed;
}

void BM_PlaceSlabBarsGrowth(benchmark::State& state) {
    const auto floorsOf = [](SlabHost& host, int count) {
        std::vector<Floor> floors;
        for (int made = 0; made < count; made += kRow * kRow)
            floors.push_back(BuildFloor(host, SlabHost::kFloor + floors.size()));
        return floors;
    };
    SlabHost fewHost;
    const std::vector<Floor> few = floorsOf(fewHost, 1000);
    SlabHost manyHost;
    const std::vector<Floor> many = floorsOf(manyHost, 10000);
    const auto batch = [&](SlabHost& host, const std::vector<Floor>& floors) {
        return bench::GrowthCase{[&host] { sys::SetAppInstance(&host.app); },
                                 [&host, &floors] { return PlaceAll(host, floors); }};
    };
    bench::TimeGrowth(state, batch(fewHost, few), batch(manyHost, many));
}

// One floor of 1 000 or 10 000 slabs in rows of 100 drawn in a frame, in the plan and in 3D.
void BM_SlabFrameGrowth(benchmark::State& state) {
    SlabHost fewHost;
    const Floor few = BuildFloor(fewHost, SlabHost::kFloor, 1000, 100);
    SlabHost manyHost;
    const Floor many = BuildFloor(manyHost, SlabHost::kFloor, 10000, 100);
    const auto drawn = [](SlabHost& host, const Floor& floor) {
        bench::DrawnFloor out{[&host] {
                                  sys::SetAppInstance(&host.app);
                                  ++host.database.undoRecords;
                              },
                              {}};
        for (std::uint64_t id : floor.slabs) out.members.push_back(static_cast<sys::Entity*>(host.database.GetObject(id)));
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(fewHost, few), drawn(manyHost, many));
}
BENCHMARK(BM_SlabFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK(BM_PlaceSlabBarsGrowth)->Iterations(3)->Unit(benchmark::kMillisecond);

// One pass: a second pass would first remove what the first one laid.
BENCHMARK(BM_PlaceSlabBarsBatch)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
