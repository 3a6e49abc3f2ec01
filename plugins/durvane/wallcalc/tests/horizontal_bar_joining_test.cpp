// The calculation's joining of a segment's horizontal bars before they are stored: the pieces of
// one run laid level by level come together as one bar with all their levels, bars elsewhere
// stay apart, and single-level bars falling by an even step become one graded bar. A computed
// wall stores no two horizontal bars that the joining would still take together.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/vertbars/tests/support_stub.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/wall_bar_generation.h"

namespace durvane {
namespace {

using testing::SupportStub;
using testing::WallHost;

// Builds a C12@200 bar with one run along x, from 0 to length at offset y, holding a single level.
// The joining tests therefore start from one bar per level, and y alone tells the rows apart.
std::unique_ptr<CQiang_SPGangJin> Bar(double length, std::int32_t level, double y) {
    auto bar = std::make_unique<CQiang_SPGangJin>(0, 200);
    bar->spec = sys::RebarSpacingSpec::FromText(L"C12@200");
    bar->runs.emplace_back(QiangBarPath{QiangBarVertex(0, y, 0), QiangBarVertex(length, y, 0)},
                           std::vector<std::int32_t>{level}, kRunSame);
    return bar;
}

// The two rows are fed in alternately, so the bars to be joined are never neighbours in the group:
// the first, third and fifth go together, as do the second and fourth. The checks also fix the
// order of the result: the row that came first stays first, and levels rise.
TEST(HorizontalBarJoining, TheModulesEngineJoinsTheLevelsOfOneRunAndKeepsOtherRunsApart) {
    WallHost host;
    HorizontalBarGroup group;
    group.push_back(Bar(3000, 100, -75));
    group.push_back(Bar(3000, 100, 75)); // the other row
    group.push_back(Bar(3000, 300, -75));
    group.push_back(Bar(3000, 300, 75));
    group.push_back(Bar(3000, 500, -75));
    ActiveWallBarGeneration().JoinHorizontalBars(group, WallHost::kFloor);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(group[0]->runs.front().path.front().point.y, -75);
    EXPECT_EQ(group[0]->runs.front().levels, (std::vector<std::int32_t>{100, 300, 500}));
    EXPECT_EQ(group[1]->runs.front().path.front().point.y, 75);
    EXPECT_EQ(group[1]->runs.front().levels, (std::vector<std::int32_t>{100, 300}));
}

// Each bar is 200 shorter and 200 higher than the one before: 3000 at 2500, 2800 at 2700, 2600 at
// 2900.
TEST(HorizontalBarJoining, BarsUnderASlopingTopBecomeOneGradedBar) {
    WallHost host;
    HorizontalBarGroup group;
    group.push_back(Bar(3000, 2500, 0));
    group.push_back(Bar(2800, 2700, 0));
    group.push_back(Bar(2600, 2900, 0));
    ActiveWallBarGeneration().JoinHorizontalBars(group, WallHost::kFloor);
    ASSERT_EQ(group.size(), 1u);
    // The lengths differ, so each piece keeps a run of its own, unlike equal pieces, which share
    // one run with several levels.
    EXPECT_EQ(group[0]->runs.size(), 3u);
    EXPECT_EQ(group[0]->name, L"△200,水平筋@200");
}

// A straight wall 3000 long and 200 thick with two default rows. The path and rows are filled in
// before the segments are rebuilt.
std::unique_ptr<CQiangGouJian> Wall() {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 200;
    wall->path.emplace_back(sys::PolyVertex(0, 0), 0, 0);
    wall->path.emplace_back(sys::PolyVertex(3000, 0), 0, 0);
    wall->SetRowCount(2);
    wall->rows[0] = QiangLayerSpec::Default();
    wall->rows[1] = QiangLayerSpec::Default();
    wall->RebuildSegments(false, false);
    return wall;
}

TEST(HorizontalBarJoining, AComputedWallStoresEachRunOnceWithAllItsLevels) {
    WallHost host;
    // The database takes over the wall, so this pointer only borrows it.
    auto* wall = static_cast<CQiangGouJian*>(host.database.GetObject(host.database.Put(Wall(), WallHost::kFloor)));
    auto raft = std::make_unique<SupportStub>("ZrdRaft", -1000, -1000, 4000, 1000);
    raft->levels = sys::Point3d(0, -600, -600);
    host.database.Put(std::move(raft), WallHost::kFloor);
    wall->ComputeRebar(&host.database, nullptr, nullptr, 77);

    std::vector<CQiang_SPGangJin*> bars;
    std::size_t levels = 0;
    for (const HorizontalBarEntry& entry : wall->horizontalBars) {
        auto* bar = dynamic_cast<CQiang_SPGangJin*>(host.database.GetObject(entry.barId));
        ASSERT_NE(bar, nullptr);
        bars.push_back(bar);
        for (const QiangBarRun& run : bar->runs) levels += run.levels.size();
    }
    ASSERT_FALSE(bars.empty());
    // One level per bar would make the counts equal, so the strict comparison needs at least one
    // bar holding several.
    EXPECT_GT(levels, bars.size()) << "a run's levels are held by one bar, not one bar each";
    for (std::size_t i = 0; i < bars.size(); ++i)
        for (std::size_t j = i + 1; j < bars.size(); ++j) {
            // Each pair is tried once, on copies owned here, so the stored bars stay out of the
            // trial.
            std::unique_ptr<CQiang_SPGangJin> a(static_cast<CQiang_SPGangJin*>(bars[i]->Clone(nullptr)));
            std::unique_ptr<CQiang_SPGangJin> b(static_cast<CQiang_SPGangJin*>(bars[j]->Clone(nullptr)));
            EXPECT_FALSE(a->CanJoinWith(*b, true)) << "bars " << i << " and " << j << " were left apart";
        }
}

} // namespace
} // namespace durvane
