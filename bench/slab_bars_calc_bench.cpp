// The slab rebar groups' calculation as the host's batch runs it, floor by floor: 1 000 and
// 10 000 bottom-bar groups, one over each slab of a 10 x 10 grid of 4 m slabs a floor, in
// groups per second. Each group finds the slab under its bars among the slabs of its own
// floor and lays out its runs, so the time grows with the number of floors, linearly.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/slab/gravik.h"

namespace {

using gravik::ZDJSteel;
using gravik::testing::SlabHost;

constexpr double kPitch = 4000;
constexpr int kSide = 10;

struct Floor {
    std::uint64_t id = 0;
    std::vector<ZDJSteel*> groups;
};

Floor BuildFloor(SlabHost& host, std::uint64_t id) {
    if (id != SlabHost::kFloor) host.database.AddFloor(id, 3000);
    Floor floor{id, {}};
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j) {
            const double x = i * kPitch, y = j * kPitch;
            const sys::Point2d points[] = {{x, y}, {x + kPitch, y}, {x + kPitch, y + kPitch}, {x, y + kPitch}};
            auto slab = std::make_unique<gravik::Gravik>(points, 4, false);
            slab->SetThickness(120);
            host.database.Put(std::move(slab), id);
            auto group = std::make_unique<ZDJSteel>(11, L"C10/8@150", sys::Point2d{x + 100, y + 100},
                                                    sys::Point2d{x + kPitch - 100, y + 100},
                                                    sys::Point2d{x + 100, y + kPitch - 100},
                                                    sys::Point2d{x + kPitch - 100, y + kPitch - 100}, 0.3f);
            group->leftEnd = group->rightEnd = L"15d";
            floor.groups.push_back(group.get());
            host.database.Put(std::move(group), id);
        }
    return floor;
}

void BM_ComputeSlabBarGroups(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    SlabHost host;
    std::vector<Floor> floors;
    for (int made = 0; made < count; made += kSide * kSide)
        floors.push_back(BuildFloor(host, SlabHost::kFloor + floors.size()));
    for (auto _ : state) {
        std::size_t runs = 0;
        for (const Floor& floor : floors) {
            host.database.currentFloor = floor.id;
            for (ZDJSteel* group : floor.groups) {
                group->ComputeRebar(&host.database, nullptr, nullptr, 0);
                runs += group->runs.size();
            }
        }
        benchmark::DoNotOptimize(runs);
    }
    const double groups = static_cast<double>(floors.size()) * kSide * kSide;
    state.counters["groups"] = groups;
    state.counters["groups/s"] = benchmark::Counter(groups, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(BM_ComputeSlabBarGroups)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
