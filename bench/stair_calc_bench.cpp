// The stair's calculation as the host's batch runs it, floor by floor: 1 000 and 10 000
// double-flight stairs of two assemblies, their flights of all nine types in turn, on floors
// of 100 (a grid of bays 4 m by 8 m, a wall along each long side of a stair), in stairs per
// second. Each stair lays its flight, beam and landing bars; the beams' ends find the walls
// through the floor's plan index, built once for the run, so a beam end looks at the outlines
// near it and not at the whole floor. A stair looks at its own floor only, so the time grows
// with the number of floors, linearly (the ratio printed after the rows is about 10 for ten
// times the stairs). A floor of 1 000 or 10 000 stairs of either kind drawn in a frame, in the
// plan and in 3D, grows about tenfold (`growth`, pair by pair).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/member_drawing.h"
#include "bench/ratio_reporter.h"
#include "plugins/mirvale/common/stair_supports.h"
#include "plugins/mirvale/common/support_plan_index.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/tests/stair_rebar_project.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace {

using mirvale::CMirvale_SP;
using mirvale::LT_ZZ;
using mirvale::testing::BarDatabase;
using mirvale::testing::BarFloor;
using mirvale::testing::BarProject;

constexpr int kPerFloor = 100;
constexpr double kPitchX = 4000, kPitchY = 8000;
constexpr std::array<int, 9> kFlightTypes{1, 2, 3, 4, 5, 21, 22, 23, 24};

// A wall of another module: its levels, its plan box and its outline.
class Wall final : public sys::HandledObject {
public:
    Wall(sys::Point2d lo, sys::Point2d hi) : lo_(lo), hi_(hi) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &desc_; }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case mirvale::support_query::kLevels:
            static_cast<std::int32_t*>(out)[0] = 3000;
            static_cast<std::int32_t*>(out)[1] = 0;
            return true;
        case 2:
            *static_cast<sys::Bound2d*>(out) = sys::Bound2d(lo_, hi_);
            return true;
        case mirvale::support_query::kOutlines:
            *static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out) = {
                {sys::PolyVertex({lo_.x, lo_.y}, 0), sys::PolyVertex({hi_.x, lo_.y}, 0),
                 sys::PolyVertex({hi_.x, hi_.y}, 0), sys::PolyVertex({lo_.x, hi_.y}, 0)}};
            return true;
        default:
            return false;
        }
    }

private:
    sys::ClassDescriptor desc_{"CQiangGouJian", &sys::HandledObject::ClassDesc, nullptr};
    sys::Point2d lo_, hi_;
};

struct Site {
    BarProject project;
    std::vector<std::unique_ptr<Wall>> walls;
    std::vector<std::pair<std::uint64_t, std::vector<CMirvale_SP*>>> floors;

    BarDatabase& database() { return project.database(); }

    BarFloor& FloorOf(std::uint64_t id) { return *static_cast<BarFloor*>(database().GetObject(id)); }

    // `perFloor` stairs a floor, `across` to a row; double-flight stairs, or scissor stairs.
    explicit Site(int stairs, int perFloor = kPerFloor, int across = 10, bool scissor = false) {
        const int floorCount = std::max(1, stairs / perFloor);
        for (int f = 0; f < floorCount; ++f) {
            const std::uint64_t id = f == 0 ? BarDatabase::kFloor : 100 + static_cast<std::uint64_t>(f);
            if (f != 0) database().floors[id] = std::make_unique<BarFloor>();
            floors.push_back({id, {}});
            for (int i = 0; i < perFloor; ++i) {
                const double x = (i % across) * kPitchX, y = (i / across) * kPitchY;
                for (const double wx : {x - 200, x + 2700}) {
                    walls.push_back(std::make_unique<Wall>(sys::Point2d{wx, y - 500}, sys::Point2d{wx + 200, y + 6500}));
                    const std::uint64_t h = database().next++;
                    walls.back()->SetHandle(h);
                    database().others[h] = walls.back().get();
                    FloorOf(id).entities.push_back(h);
                }
                const auto made = [&](auto stair) -> CMirvale_SP& {
                    stair.basePoint = {x, y};
                    stair.assemblies.resize(scissor ? 4 : 2);
                    // The nine flight types in turn, so that every layout and both bar bodies run.
                    for (std::size_t k = 0; k < stair.assemblies.size(); ++k)
                        stair.assemblies[k].flight =
                            mirvale::MakeFlight(kFlightTypes[(2 * i + k) % kFlightTypes.size()]);
                    stair.SetSize(2700, 6000);
                    stair.DistributeHeight(3000);
                    return database().Keep(stair);
                };
                floors.back().second.push_back(scissor ? &made(mirvale::CMirvale_JD()) : &made(CMirvale_SP()));
            }
        }
    }
    ~Site() { mirvale::ClearSupportIndex(); }

    // The bars a compute erased, dropped from the database and the floors' lists, as the host
    // drops them when the batch's transaction ends.
    void DropErased() {
        for (auto it = database().stored.begin(); it != database().stored.end();)
            it = it->second->IsErased() ? database().stored.erase(it) : std::next(it);
        for (auto& [id, stairs] : floors) {
            auto& list = FloorOf(id).entities;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [this](std::uint64_t h) {
                                          return database().others.count(h) == 0 && database().stored.count(h) == 0;
                                      }),
                       list.end());
        }
    }
};

void BM_ComputeStairs(benchmark::State& state) {
    Site site(static_cast<int>(state.range(0)));
    std::size_t stairs = 0;
    for (const auto& floor : site.floors) stairs += floor.second.size();
    int run = 0;
    std::size_t computed = 0;
    for (auto _ : state) {
        ++run; // each round is a run of its own and builds its indexes again
        for (const auto& [id, list] : site.floors) {
            site.database().current = id;
            for (CMirvale_SP* stair : list) {
                stair->ComputeRebar(&site.database(), nullptr, nullptr, run);
                computed += stair->rebarIds.size() == 2 && !stair->rebarIds[1].empty() ? 1 : 0;
            }
        }
        state.PauseTiming();
        site.DropErased();
        state.ResumeTiming();
    }
    if (computed != stairs * static_cast<std::size_t>(state.iterations())) state.SkipWithError("a stair was not computed");
    state.counters["stairs"] = static_cast<double>(stairs);
    state.counters["stairs/s"] =
        benchmark::Counter(static_cast<double>(stairs), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ComputeStairs)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One floor of 1 000 or 10 000 stairs, double-flight or scissor (the first argument), drawn in a
// frame in the render mode (the second), pair by pair.
void BM_StairFrameGrowth(benchmark::State& state) {
    const bool scissor = state.range(0) != 0;
    Site few(1000, 1000, 100, scissor);
    Site many(10000, 10000, 100, scissor);
    const auto drawn = [](Site& site) {
        bench::DrawnFloor out{[&site] { sys::SetAppInstance(&site.project.app); }, {}};
        for (CMirvale_SP* stair : site.floors.front().second) out.members.push_back(stair);
        return out;
    };
    bench::TimeFrameGrowth(state, drawn(few), drawn(many), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_StairFrameGrowth)
    ->ArgNames({"scissor", "mode"})
    ->ArgsProduct({{0, 1}, {bench::kPlanMode, bench::kSolidMode}})
    ->Iterations(7)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithRatios(argc, argv,
                                {{"stairs, 10 000 / 1 000", "BM_ComputeStairs/10000", "BM_ComputeStairs/1000"}});
}
