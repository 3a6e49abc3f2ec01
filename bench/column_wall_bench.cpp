// A floor of column-walls drawn at project scale: 1 000 and 10 000 column-walls of 400 x 600 on
// a grid at 3 m, a sloped roof over every hundredth, each drawn in the plan and in 3D, where its
// top follows the roofs over it; the frame's growth from 1 000 to 10 000 walls is taken pair by
// pair (`growth`, about 10), each frame the first after an edit, so that it makes the floor's
// index of the roofs anew.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/member_drawing.h"
#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cggqiang_gj.h"
#include "tolvek/sys/app/app_instance.h"

namespace {

using durvane::CGGQiangGj;
using durvane::testing::WallHost;

constexpr double kPitch = 3000;
constexpr int kAcross = 100;

struct ColumnWallFloor {
    WallHost host;
    std::vector<sys::Entity*> walls;

    explicit ColumnWallFloor(int count) {
        for (int i = 0; i < count; ++i) {
            const double x = (i % kAcross) * kPitch, y = (i / kAcross) * kPitch;
            auto wall = std::make_unique<CGGQiangGj>(durvane::testing::Rectangle(x, y, x + 400, y + 600));
            walls.push_back(wall.get());
            host.database.Put(std::move(wall), WallHost::kFloor);
            if (i % 100 == 0)
                host.database.Put(std::make_unique<durvane::testing::NamedMember>(
                                      "ZrdRoof", durvane::testing::TestOutlineList{
                                                     durvane::testing::Rectangle(x - 500, y - 500, x + 900, y + 1100)}),
                                  WallHost::kFloor);
        }
    }

    bench::DrawnFloor Drawn() {
        return {[this] {
                    sys::SetAppInstance(&host.app);
                    ++host.database.undoRecords;
                },
                walls};
    }
};

void BM_ColumnWallFrameGrowth(benchmark::State& state) {
    ColumnWallFloor few(1000);
    ColumnWallFloor many(10000);
    bench::TimeFrameGrowth(state, few.Drawn(), many.Drawn());
}
BENCHMARK(BM_ColumnWallFrameGrowth)->ArgName("mode")->Arg(bench::kPlanMode)->Arg(bench::kSolidMode)->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
